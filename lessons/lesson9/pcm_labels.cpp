/*
 * Writes the captions of the four diagrams. Each group sets the current colour for its letters at
 * the left edge, which are placed by text row and column, while the caption beside them is given
 * its colour directly and is placed by pixel, y before x.
 */
#include "lessons/lesson9/pcm_diagram_parts.h"

#include <string>

namespace lesson9 {

namespace {

// The letters at the left edge are cell text, drawn in the current
// foreground colour; that is why every group sets it first.
void printLetter(gfx::Machine& m, int row, std::string_view letter) {
    m.locate(row, 2);
    m.printText(letter);
}

}  // namespace

void drawPcmLabels(gfx::Machine& m, const screens::ColourScheme& c, int bits) {
    m.setColour(c.colRed);
    m.drawText(23, 40, c.colRed, 32, 1,
               "analoges NF-Signal  -  wertkontinuierlich und zeitkontinuierlich"_cp);
    printLetter(m, 4, "N");
    printLetter(m, 5, "F");

    m.setColour(c.colLightGreen);
    printLetter(m, 8, "H");
    printLetter(m, 9, "F");
    m.drawText(102, 40, c.colLightGreen, 32, 1,
               "HF-Impulsrahmen = Sampling-Frequenz -> Shannon-Theorem: "
               "f(sample) > 2∙f(NF)max, z.B. 44,1kHz"_cp);

    m.setColour(c.colMagenta);
    m.drawText(155, 40, c.colMagenta, 32, 1,
               "Puls-Amplituden-Modulation = analoges Signal nach Sample & Hold  - "
               "wertkontinuierlich und zeitdiskret"_cp);
    printLetter(m, 11, "P");
    printLetter(m, 12, "A");
    printLetter(m, 13, "M");

    m.setColour(c.colWhite);
    // The word length stands in this title, one reason why drawPcmDiagrams keys its kept frame by
    // s.bits as well as by the colours.
    std::string pcmTitle = "Puls-Code-Modulation: Samples im " + std::to_string(bits);
    pcmTitle += "-Bit-Zweierkomplement - wertdiskret und zeitdiskret"_cp;
    m.drawText(241, 40, c.colWhite, 32, 1, pcmTitle);
    printLetter(m, 17, "P");
    printLetter(m, 18, "C");
    printLetter(m, 19, "M");

    // Leaves the colour that drawPcmDiagrams set before the axes.
    m.setColour(c.colDarkGray);
}

}  // namespace lesson9
