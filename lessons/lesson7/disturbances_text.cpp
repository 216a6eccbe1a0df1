/*
 * Fills the right half from top to bottom with headings, paragraphs, formulas and sketches at
 * fixed pixel positions. The paragraphs are static arrays that the drawing and the accessors
 * share, so the accessors return exactly the lines shown, and their spans stay valid for the whole
 * run. Nothing is measured or wrapped at run time, so a longer text or an extra line means moving
 * what follows by hand.
 */
#include "lessons/lesson7/disturbances_text.h"

#include "lessons/lesson7/band_sketches.h"
#include "screens/lesson_ui.h"
#include "screens/text_block.h"

namespace lesson7 {

namespace {

// Seven lines from y 45 at 12 pixels each end at 129, just where the next text starts, so an
// eighth line would overwrite it.
constexpr std::string_view kQuantisationNoise[] = {
    "Digitale Signale sind amplitudendiskret und zeitdiskret."_cp,
    "Nach der Rückwandlung in Analogsignale im D/A-Wandler ergeben"_cp,
    "sie treppenförmige Amplitudenverläufe. Die Stufen sind je nach"_cp,
    "Abtastfrequenz breiter oder schmaler, je nach Bitzahl höher oder"_cp,
    "niedriger. Das Runden auf die Stufen verfälscht jeden Wert ein"_cp,
    "wenig; neben der NF-Grundwelle (der Mittellinie) entsteht so das"_cp,
    "sog. Quantisierungsrauschen (die Quantisierungsstörung)."_cp,
};

// Eight lines from y 300 take the space down to 396; the example below starts at 399.
constexpr std::string_view kAliasingNoise[] = {
    "Bedingung war : fs > 2*fmax ."_cp,
    "Die Abtastfrequenz ist wie ein Träger bei der Amplituden-"_cp,
    "modulation zu verstehen, denn wie bei der Zweiseitenband-AM"_cp,
    "entstehen Seitenbänder (uSB und oSB). Jedes Seitenband hat"_cp,
    "die Bandbreite des NF-Signals selbst. Ist fs nicht größer als"_cp,
    "2 * fmax, reicht das uSB (ab fs - fmax) in das NF-Band hinein:"_cp,
    "die sog. Aliasing-Verzerrung. Vermieden wird sie durch steile"_cp,
    "Bandbegrenzung des Signals und fs > 2 * fmax."_cp,
};

// The value follows from the formula on the screen: 6 * 16 + 2 = 98. Its row lies within the rows
// 130 to 295 that the staircase diagram clears from x 467 on, so a longer text would be cut off
// there.
constexpr std::string_view kCdNoiseExample = "z. B. CD mit 16 Bit: ar = 98 dB"_cp;

}  // namespace

std::span<const std::string_view> quantisationNoiseParagraph() { return kQuantisationNoise; }
std::span<const std::string_view> aliasingNoiseParagraph() { return kAliasingNoise; }
std::string_view cdNoiseExample() { return kCdNoiseExample; }

void drawNoiseSketch(screens::App& app) {
    gfx::Machine& m = app.m;
    const screens::ColourScheme& c = app.c;
    // The right edge at x 455 keeps the sketch clear of the area from x 467 that the staircase
    // diagram clears on each redraw.
    m.line(335, 210, 455, 270, c.colWhite, gfx::LineKind::Box);
    for (int y = 220; y <= 260; y += 10)
        m.line(336, y, 454, y, c.colX17, gfx::LineKind::Plain, gfx::kDottedLine);
    for (int x = 345; x <= 445; x += 10)
        m.line(x, 210, x, 269, c.colX17, gfx::LineKind::Plain, gfx::kDottedLine);
    // Both levels run midway between grid rows, so the dotted lines do not cover them.
    m.line(336, 215, 454, 215, c.colGreen);
    m.line(336, 265, 454, 265, c.colMagenta);

    m.drawText(217, 340, c.colGreen, 32, 0, "Nutzsignal");
    m.drawText(212, 328, c.colGreen, 32, 0, "N");
    m.drawText(223, 326, c.colWhite, 32, 0, screens::glyph::kFont32SmallArrowUp);
    m.drawText(233, 322, c.colWhite, 32, 0, "dB");
    m.drawText(240, 325, c.colWhite, 32, 0, "m");
    m.drawText(257, 340, c.colMagenta, 32, 0, "Rausch-(Stör-)Signal"_cp);
    m.drawText(262, 328, c.colMagenta, 32, 0, "S");
    m.drawText(215, 448, c.colBrown, 32, 0, screens::glyph::kFont32SmallArrowUp);
    // The shaft between the two arrow heads, at x 450, to the right of the last grid column at
    // 445.
    m.line(450, 220, 450, 262, c.colBrown);
    m.drawText(258, 448, c.colBrown, 32, 0, screens::glyph::kFont32SmallArrowDown);
    m.drawText(230, 339, c.colBrown, 35, 0, "Rausch-(Stör-)Abstand"_cp);
    m.drawText(242, 381, c.colBrown, 32, 0, "in dB");
}

void drawDisturbancesText(screens::App& app) {
    gfx::Machine& m = app.m;
    const screens::ColourScheme& c = app.c;
    // drawText takes the row before the column, while line takes x before y: this text is at x
    // 321, y 19.
    m.drawText(19, 321, c.colWhite, 31, 0, "Störungen bei der digitalen Signalübertragung:"_cp);
    m.drawText(32, 321, c.colWhite, 35, 0, "1. Das Quantisierungsrauschen");
    m.line(329, 43, 463, 43, c.colWhite);
    screens::drawParagraph(app, 321, 45, kQuantisationNoise);

    m.drawText(129, 321, c.colWhite, 35, 0, "Der Rauschabstand berechnet ");
    m.drawText(140, 321, c.colWhite, 35, 0, "sich zu : ");
    m.drawText(153, 345, c.colWhite, 35, 0, "ar = 6 * n + 2 in dB ");
    m.drawText(165, 345, c.colWhite, 35, 0, "n  = Anzahl der Bit");
    // Frames both formula lines, at y 153 and 165; the next box frames the single line at y 194.
    m.line(341, 151, 435, 177, c.colYellow, gfx::LineKind::Box);
    m.drawText(180, 321, c.colWhite, 35, 0, "Rausch-(Stör-)Abstand in dB :"_cp);
    m.drawText(194, 325, c.colWhite, 35, 0, "ar = 20 * log UNutz/URausch");
    m.line(321, 192, 461, 207, c.colYellow, gfx::LineKind::Box);

    drawNoiseSketch(app);
    m.drawText(273, 321, c.colWhite, 35, 0, kCdNoiseExample);

    m.drawText(286, 321, c.colWhite, 35, 0, "2. Die Aliasing-Verzerrung");
    m.line(331, 298, 442, 298, c.colWhite);
    screens::drawParagraph(app, 321, 300, kAliasingNoise);
    // With these values the lower sideband begins at 40 - 22 = 18 kHz, below the 22 kHz end of the
    // signal band. With 20 kHz and 44.1 kHz it begins at 24.1 kHz and stays clear.
    m.drawText(399, 321, c.colWhite, 35, 0, "z.B. fmax = 22kHz und fs = 40kHz");
    m.drawText(411, 321, c.colWhite, 35, 0, "Es ergibt sich eine Überschneidung."_cp);
    m.drawText(423, 321, c.colWhite, 35, 0, "Diese Aliasingstörung wird bei der"_cp);
    m.drawText(435, 321, c.colWhite, 35, 0, "CD vermieden durch steile NF-Be-");
    m.drawText(447, 321, c.colWhite, 35, 0, "grenzung (20kHz) und fs=44,1kHz .");

    drawSpectrumSketches(app);
}

}  // namespace lesson7
