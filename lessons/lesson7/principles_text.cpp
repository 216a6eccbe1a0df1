/*
 * Writes the left half at fixed pixel positions: the sampling theorem at the top, the telephone
 * example and quantisation below. The paragraphs are static arrays that the accessors hand out and
 * the drawing uses too, so both see the same lines. Single lines with practical values are written
 * directly between them and are not part of the accessors' text. The line counts and the y values
 * depend on each other, so they have to be changed together.
 */
#include "lessons/lesson7/principles_text.h"

#include "screens/text_block.h"

namespace lesson7 {

namespace {

// Seven lines from y 45 end at 129, just above the labels at 132. A line starts at x 4 and has to
// end before the divider at x 317.
constexpr std::string_view kSamplingTheorem[] = {
    "Die Impulsfrequenz, mit der das Analogsignal abgetastet wird,"_cp,
    "ist die Abtastfrequenz f(sample) = fs. Sie richtet sich nach der"_cp,
    "höchsten zu übertragenden Frequenz, z. B. 20kHz beim CD-Ton."_cp,
    "Damit jede Halbwelle mindestens einmal abgetastet wird, gilt das"_cp,
    "Abtasttheorem (Nyquist 1928, Shannon 1949): fs > 2 * fmax."_cp,
    "Der Rauschabstand S/N hängt nicht von fs ab, sondern von der"_cp,
    "Zahl der Bits (rund 6dB je Bit); in der Praxis ist fs = ca. 2,2 * fmax."_cp,
};

// At 8 kHz the samples are 1 / 8000 s = 125 us apart, which is exactly one half-wave of a 4 kHz
// signal.
constexpr std::string_view kTelephone[] = {
    "Am Beispiel der Abtastung eines Fernsprechsignals sieht man,"_cp,
    "dass bei einem Tastpulsabstand von 125us (fs = 8kHz) ein Signal"_cp,
    "von 4kHz nur noch einen Abtastwert je Halbwelle erhält: Das ist"_cp,
    "die Grenze, darum reicht das Fernsprechband nur bis 3,4kHz."_cp,
};

constexpr std::string_view kQuantisation[] = {
    "Quantisieren bedeutet, dass die übertragenen Amplituden-"_cp,
    "änderungen in Stufen (Pegeln) erfolgen. Wie viele Stufen es"_cp,
    "gibt, hängt von der Anzahl der verfügbaren Bits ab."_cp,
};

}  // namespace

std::span<const std::string_view> samplingTheoremParagraph() { return kSamplingTheorem; }
std::span<const std::string_view> telephoneParagraph() { return kTelephone; }
std::span<const std::string_view> quantisationParagraph() { return kQuantisation; }

void drawPrinciplesText(screens::App& app) {
    gfx::Machine& m = app.m;
    const int white = app.c.colWhite;
    m.drawText(19, 4, white, 31, 0, "Grundsätze bei der Digitalisierung von Analogsignalen:"_cp);
    m.drawText(32, 4, white, 35, 0, "1. Nyquist- und Shannon-Theorem:");
    m.line(12, 43, 165, 43, white);
    screens::drawParagraph(app, 4, 45, kSamplingTheorem);

    // These three labels share one row; from there down to the telephone paragraph at y 290 no
    // text is written here.
    m.drawText(132, 40, app.c.colYellow, 32, 0, "ca. 600Hz");
    m.drawText(132, 115, app.c.colRed, 32, 0, "z.B. das Fernsprechsignal");
    m.drawText(132, 270, app.c.colYellow, 32, 0, "ca. 4kHz");

    // Four lines of 12 pixels end at 338, exactly where the next text starts.
    screens::drawParagraph(app, 4, 290, kTelephone);
    m.drawText(338, 4, white, 35, 0,
               "Samplingraten in der Praxis: Telefon => fmax=3,4kHz => fs=8kHz");
    m.drawText(350, 4, white, 35, 0,
               "=> tp=125us  ;  CD => fmax=20kHz => fs=44,1kHz => tp=22,7us ");

    m.drawText(363, 4, white, 35, 0, "2. Quantisierung");
    m.line(14, 375, 78, 375, white);
    // Three lines from y 377 end at 413, again with no room for another.
    screens::drawParagraph(app, 4, 377, kQuantisation);
    m.drawText(413, 4, white, 35, 0,
               "4Bit => 16 Stufen  ;  8Bit => 256 Stufen  ;  16Bit => 65536 Stufen.");
    m.drawText(425, 4, white, 35, 0, "Quantisierungsraten in der Praxis:");
    m.drawText(437, 4, white, 35, 0,
               "dig. Telefon => 8Bit  ;  CD => 16Bit  ;  Farbauflösung beim Computer"_cp);
    m.drawText(449, 4, white, 35, 0,
               "meist je 8Bit für R-G-B = 24Bit => 256*256*256 = 16,7Mio Farben"_cp);
}

}  // namespace lesson7
