#include "lessons/lesson9/resolution_panel.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "lessons/lesson9/quantisation.h"
#include "screens/decimal_text.h"
#include "screens/footer.h"
#include "screens/glyphs.h"
#include "screens/lesson_frame.h"
#include "screens/text_run.h"

namespace lesson9 {

namespace {

constexpr int kTermX = 5;
constexpr int kTextX = 84;
constexpr int kFirstLineY = 340;
constexpr int kLineHeight = 13;

// The steps are powers of two down to 1/16 V: as many decimals as they
// need to be exact, at least one.
std::string volts(double v) {
    // 1/16 V: 0.625, 6.25 and 62.5 still have a fraction, so places grows from 1 to 4 and 0.0625
    // is shown in full. 8 V stays at one decimal.
    int places = 1;
    for (double scaled = v * 10; places < 4 && std::fmod(scaled, 1.0) != 0; scaled *= 10) ++places;
    return screens::decimalText(v, places) + " V";
}

void drawValueCaption(screens::App& app, const PcmLesson& s) {
    gfx::Machine& m = app.m;
    // Both captions need the strip blanked, as they start at different x and differ in length.
    // Here x comes before y, while drawText takes y first.
    m.line(1, 311, 638, 321, app.c.colBackground, gfx::LineKind::FilledBox);
    if (s.bits == 5) {
        // With 1 V steps the value in steps is the voltage itself.
        m.drawText(311, 120, app.c.colLightBlue, 32, 1,
                   "Spannungswerte der quantisierten und digitalisierten Samples in V"_cp);
        return;
    }
    // 5 bits has already returned, so the first text serves fewer than 5 bits, the second only 6,
    // the third 7 and more.
    std::string caption = everyValuePrinted(s.bits)
                              ? "Codewerte der quantisierten Abtastwerte in Stufen"
                          : framesPerWord(s.bits) == 1
                              ? "Codewerte (jeder zweite) der quantisierten Abtastwerte in Stufen"
                              : "Jeder zweite Abtastwert als Codewort und als Codewert in Stufen";
    caption += ":  Spannung = Codewert ∙ "_cp;
    caption += volts(quantisationStep(s.bits));
    // Longer than the 5-bit caption: from where the diagram captions start.
    m.drawText(311, 40, app.c.colLightBlue, 32, 1, caption);
}

std::string snrText(const PcmLesson& s) {
    const QuantisationPowers p = quantisationPowers(s);
    // Samples that are all 0 also have no error, so the signal is tested first. The second test
    // keeps the division in signalToNoiseDb from having a zero divisor.
    if (!(p.signal > 0)) return "kein Signal";
    if (!(p.error > 0)) return "kein Fehler";
    return screens::decimalText(signalToNoiseDb(p), 1) + " dB";
}

// The colour is passed as a member of the scheme and looked up in app.c when the term is drawn.
void drawTerm(screens::App& app, int line, int screens::ColourScheme::*colour,
              std::string_view term) {
    app.m.drawText(kFirstLineY + line * kLineHeight, kTermX, app.c.*colour, 35, 0, term);
}

// The figures of the word length: n, 2^n, step, largest error, measured
// and expected S/N, bit rate.
void drawFigures(screens::App& app, const PcmLesson& s) {
    using screens::exponent;
    using screens::smallSign;
    gfx::Machine& m = app.m;
    const int white = app.c.colWhite;
    const int n = s.bits;
    const std::string bits = std::to_string(n);
    const std::string levels = std::to_string(1 << n);
    const std::string largest = std::to_string(screens::largestCodeValue(n));
    const double step = quantisationStep(n);
    const std::string stepText = volts(step);
    const std::string halfStepText = volts(step / 2);
    // The voltage of the largest code value, where clipping sets in: at 4 bits 7 * 2 V = 14 V, not
    // 16 V.
    const std::string limitText = volts(screens::largestCodeValue(n) * step);
    const std::string measured = snrText(s);
    const std::string rule = screens::decimalText(ruleOfThumbDb(n), 1) + " dB";
    // Worked out from the unrounded sampling frequency: at 8 bits 40.909 * 8 gives 327.3, although
    // the printed 40.9 * 8 would make 327.2.
    const std::string rate = screens::decimalText(bitRateKbits(n), 1) + " kbit/s";
    const std::string fs = screens::decimalText(kSamplingFrequencyKHz, 1) + " kHz";

    // The same sum as in drawTerm; the two must agree for a term and its text to stand on one
    // line.
    auto y = [](int line) { return kFirstLineY + line * kLineHeight; };
    drawTerm(app, 0, &screens::ColourScheme::colWhite, "Auflösung"_cp);
    // Lines with raised or small characters are put together from pieces by drawTextRun, which
    // takes x before y, unlike drawText.
    screens::drawTextRun(m, kTextX, y(0), white,
                         {{"n = " + bits + " Bit je Abtastwert:  2"},
                          exponent("n"),
                          {" = " + levels},
                          {" Codewörter,  Quantisierungsstufe 32 V / 2"_cp},
                          exponent("n"),
                          {" = " + stepText}});
    screens::drawTextRun(m, kTextX, y(1), white,
                         {{"größter Quantisierungsfehler = halbe Stufe = "_cp},
                          {halfStepText},
                          {";  Codewerte -" + largest + " bis +" + largest + ", begrenzt bei "},
                          smallSign("±"_cp),
                          {limitText}});
    // The text below spells out the 29 samples and the rule's constants, so it has to change
    // together with kSampleCount and ruleOfThumbDb.
    drawTerm(app, 2, &screens::ColourScheme::colRed, "S/N"_cp);
    // Font 35 has no multiplication dot: * as in the other lessons' sums.
    m.drawText(y(2), kTextX, white, 35, 0,
               "gemessen an den 29 Abtastwerten: " + measured +
                   ";  Faustregel bei Vollaussteuerung 6,02 * n + 1,76 dB = " + rule);
    drawTerm(app, 3, &screens::ColourScheme::colLightGreen, "Bitrate"_cp);
    m.drawText(y(3), kTextX, white, 35, 0, "fs * n = " + fs + " * " + bits + " Bit = " + rate);
}

// Why the measurement differs from the rule, and the keys.
void drawExplanation(screens::App& app, const PcmLesson& s) {
    using screens::exponent;
    using screens::smallSign;
    gfx::Machine& m = app.m;
    const int white = app.c.colWhite;
    const int n = s.bits;
    drawTerm(app, 4, &screens::ColourScheme::colMagenta, "Messung"_cp);
    // One decimal here, not the exact form of volts(): at 8 bits the peak is 127.5 * 0.125 =
    // 15.9375 V. At 4 bits it is 7.5 * 2 = 15 V, giving 25.3 dB against 25.8 dB by the rule.
    const std::string peak = screens::decimalText(largestUnclippedPeakVolts(n), 1);
    const std::string unclippedDb = screens::decimalText(largestUnclippedSineDb(n), 1);
    int y = kFirstLineY + 4 * kLineHeight;
    screens::drawTextRun(
        m, kTextX, y, white,
        {{"Die Faustregel gilt für einen Sinus über alle 2"_cp},
         exponent("n"),
         {" Stufen; so weit reicht keiner, ohne begrenzt zu werden. Der größte"_cp}});
    y += kLineHeight;
    screens::drawTextRun(
        m, kTextX, y, white,
        {{"unbegrenzte reicht bis "},
         smallSign("±"_cp),
         {"(2"},
         exponent("n-1"),
         {" - 0,5) Stufen = "},
         smallSign("±"_cp),
         {peak + std::string(" V und ergibt bei gleichmäßig verteiltem Fehler "_cp) + unclippedDb +
          " dB."}});
    y += kLineHeight;
    // quantisedCode limits to the same value on both sides: at 3 bits -3 to +3, which is 7 of the
    // 8 words.
    screens::drawTextRun(m, kTextX, y, white,
                         {{"Die Codewerte liegen symmetrisch um 0, das Wort für -2"_cp},
                          exponent("n-1"),
                          {" bleibt ungenutzt. Bei kleinerer Amplitude sinkt S/N"_cp}});
    y += kLineHeight;
    // Half the amplitude is a quarter of the power, 10 lg 4 = 6 dB, while the error stays about
    // the same. Once all codes are 0 the error is the negated sample, so both powers are equal and
    // the ratio is 1.
    m.drawText(y, kTextX, white, 35, 0,
               "je Halbierung der Amplitude um rund 6 dB; unter einer halben Stufe wird jeder "
               "Wert 0 und S/N = 0 dB."_cp);
    y += kLineHeight;
    drawTerm(app, 8, &screens::ColourScheme::colX44, "Tasten"_cp);
    m.drawText(y, kTextX, white, 35, 0,
               "+ und - ändern die Bitzahl (2 bis 8). Die Treppe im PAM-Bild zeigt die "
               "quantisierten Werte."_cp);
}

void drawResolutionFooter(screens::App& app) {
    using namespace screens::footer;
    // The numbers are x positions set by hand, with the separators between the groups; a longer
    // text means moving what follows it.
    screens::drawFooter(app, {
                                 text(5, "Verändern:"_cp),
                                 text(96, "Amplitude ="_cp),
                                 key(178, screens::glyph::kFont31ArrowUp),
                                 key(194, screens::glyph::kFont31ArrowDown),
                                 text(220, "Frequenz ="_cp),
                                 key(296, screens::glyph::kFont31ArrowLeft),
                                 key(312, screens::glyph::kFont31ArrowRight),
                                 text(338, "Bitzahl = + / -"_cp),
                                 text(466, "<┘ = Menü"_cp),
                                 separator(90),
                                 separator(214),
                                 separator(332),
                                 separator(460),
                                 separator(545),
                             });
}

}  // namespace

void drawResolutionPanel(screens::App& app, const PcmLesson& s) {
    drawValueCaption(app, s);
    // Has to come before the figures and the explanation, which write into this box. It starts
    // below the caption strip, so the caption just drawn survives.
    app.m.line(1, 338, 638, 462, app.c.colBackground, gfx::LineKind::FilledBox);
    drawFigures(app, s);
    drawExplanation(app, s);
    drawResolutionFooter(app);
}

}  // namespace lesson9
