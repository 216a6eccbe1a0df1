/*
 * Redraws the upper part of the screen from the lesson's state and keeps nothing between calls.
 * drawLineDiagrams clears the area, draws grid, bits and input panel, then one band of 46 pixels
 * per code, and last hands the same state to describeLineDiagrams for the text version. Grid,
 * digits, clock and axes share kBitsX0 and kBitWidth, which keeps a bit in one column from top to
 * bottom. One index ties kCodes, kLooks and the bands together.
 */
#include "lessons/lesson10/line_diagrams.h"

#include <string>

#include "gfx/cp437.h"
#include "lessons/lesson10/line_description.h"
#include "lessons/lesson10/line_measures.h"
#include "lessons/lesson10/line_verdict.h"
#include "screens/screen_geometry.h"

namespace lesson10 {

namespace {

using screens::linecode::Code;
using screens::linecode::kCodes;

// The colour is a pointer to member, so the table can be constant while drawCode reads the actual
// value from app.c. A look with two lines leaves the third view empty.
struct CodeLook {
    int screens::ColourScheme::*colour;
    std::string_view lines[3];  // below the name
};

// In the order of kCodes.
const CodeLook kLooks[] = {
    {&screens::ColourScheme::colLightBlue, {"unipolar", "1: ganzes Bit"}},
    {&screens::ColourScheme::colMagenta, {"unipolar", "1: halbes Bit"}},
    {&screens::ColourScheme::colBlue, {"IEEE 802.3", "0: fallend", "1: steigend"}},
    {&screens::ColourScheme::colLightGreen, {"bipolar", "1: +U, -U", "vorher -U"}},
    {&screens::ColourScheme::colBrown, {"bipolar", "0000: 000V", "oder B00V"}},
};

int topOf(int codeIndex) { return kFirstDiagramTop + codeIndex * kDiagramHeight; }

void drawBitsRow(screens::App& app, const LineLesson& s) {
    gfx::Machine& m = app.m;
    m.drawText(kBitsY, 5, app.c.colWhite, 31, 1, "Bits");
    for (std::size_t i = 0; i < s.bits.size(); ++i) {
        const int bit = static_cast<int>(i);
        const std::string_view digit = s.bits[i] ? "1" : "0";
        const int x = kBitsX0 + bit * kBitWidth;
        const int colour = bit == s.flipped ? app.c.colRed : app.c.colWhite;
        // Centres the digit in its cell: one 8 pixels wide starts (20 - 8) / 2 = 6 pixels in.
        m.drawText(kBitsY, x + (kBitWidth - m.kit().textWidth(31, 1, digit)) / 2, colour, 31, 1,
                   digit);
        if (bit == s.cursor)
            m.line(x + 2, kBitsY - 2, x + kBitWidth - 2, kBitsY + 11, app.c.colYellow,
                   gfx::LineKind::Box);
    }
    // The clock: high in the first half of every bit.
    const int high = kClockTop, low = kClockTop + 8;
    m.drawText(kClockTop, 5, app.c.colWhite, 32, 1, "Bittakt");
    for (std::size_t i = 0; i < s.bits.size(); ++i) {
        const int x = kBitsX0 + static_cast<int>(i) * kBitWidth;
        const int mid = x + kBitWidth / 2;
        // Screen y grows downwards, so low (44) lies under high (36). Bit 0 rises at x 104, falls
        // at 114 and stays low until 124, where bit 1 rises.
        m.line(x, low, x, high, app.c.colGreen);
        m.line(x, high, mid, high, app.c.colGreen);
        m.line(mid, high, mid, low, app.c.colGreen);
        m.line(mid, low, x + kBitWidth, low, app.c.colGreen);
    }
}

std::string hexText(const LineLesson& s) {
    // The test for a multiple of four also keeps bits[i + 3] inside the pattern. The pattern of a
    // fresh entry, 1000 0110 0001 0110, gives hex 8616.
    if (s.bits.empty() || s.bits.size() % 4 != 0) return "";
    std::string text = "hex ";
    for (std::size_t i = 0; i < s.bits.size(); i += 4) {
        const int v = s.bits[i] * 8 + s.bits[i + 1] * 4 + s.bits[i + 2] * 2 + s.bits[i + 3];
        text += "0123456789ABCDEF"[v];
    }
    return text;
}

void drawInputPanel(screens::App& app, const LineLesson& s) {
    gfx::Machine& m = app.m;
    m.drawText(kBitsY - 2, kPanelX, app.c.colWhite, 32, 1,
               s.hexInput ? "Eingabe hex (h: binär)"_cp : "Eingabe binär (h: hex)"_cp);
    std::string second = hexText(s);
    // flipped counts from 0, the text from 1: flipped 4 reads "5. Bit".
    if (s.flipped >= 0) {
        if (!second.empty()) second += ", ";
        second += "Störung beim "_cp;
        second += std::to_string(s.flipped + 1) + ". Bit";
    }
    m.drawText(kBitsY + 8, kPanelX, s.flipped >= 0 ? app.c.colRed : app.c.colWhite, 32, 1, second);
}

void drawGrid(screens::App& app, const LineLesson& s) {
    // One line more than there are bits, to close the last one: 16 bits give lines from x 104 to
    // 424, left of the panel at 440.
    for (std::size_t i = 0; i <= s.bits.size(); ++i) {
        const int x = kBitsX0 + static_cast<int>(i) * kBitWidth;
        app.m.line(x, kClockTop + 10, x, kDiagramsBottom - 2, app.c.colX17, gfx::LineKind::Plain,
                   0x8888);
    }
}

void drawCode(screens::App& app, const LineLesson& s, int index) {
    gfx::Machine& m = app.m;
    const Code code = kCodes[static_cast<std::size_t>(index)];
    const CodeLook& look = kLooks[index];
    const int colour = app.c.*look.colour;
    const int top = topOf(index);
    const screens::LineCodeAxes axes = axesOf(index, s);

    m.drawText(top + 2, 5, colour, 31, 1, screens::linecode::nameOf(code));
    for (int i = 0; i < 3; ++i) m.drawText(top + 15 + 9 * i, 5, colour, 32, 1, look.lines[i]);
    screens::drawLineCodeAxes(m, axes, app.c.colWhite);

    const auto sent = screens::linecode::encode(code, s.bits);
    const auto line = shownLine(code, s);
    screens::drawLineCodeTrace(m, axes, line, colour, s.flipped, app.c.colRed);
    screens::drawLineCodeMarks(m, axes, line, app.c.colWhite);

    // Measured on the sent signal, so turning a pulse over changes the trace and the verdict but
    // not these three texts.
    const LineMeasures measures = measure(sent);
    const int white = app.c.colWhite;
    m.drawText(top + 3, kPanelX, white, 32, 1, meanAndChangesText(measures));
    m.drawText(top + 13, kPanelX, white, 32, 1, longestText(measures));
    m.drawText(top + 23, kPanelX, white, 32, 1, fundamentalText(measures));
    if (s.flipped >= 0) {
        const Verdict v = verdictOf(code, s.bits, line);
        m.drawText(top + 34, kPanelX, v.detected ? app.c.colLightGreen : app.c.colRed, 32, 1,
                   v.text);
    }
}

}  // namespace

screens::LineCodeAxes axesOf(int codeIndex, const LineLesson& s) {
    const Code code = kCodes[static_cast<std::size_t>(codeIndex)];
    // One step up and one step down from the zero line lie 10 and 34 pixels below the band's top,
    // inside its 46. Index 2 has its top at 142 and zero at 164.
    return {.x0 = kBitsX0,
            .bitWidth = kBitWidth,
            .zeroY = topOf(codeIndex) + 22,
            .levelStep = 12,
            .bipolar = screens::linecode::isBipolar(code),
            .bits = static_cast<int>(s.bits.size())};
}

screens::linecode::LineSignal shownLine(screens::linecode::Code code, const LineLesson& s) {
    const auto sent = screens::linecode::encode(code, s.bits);
    // Without this return, -1 would become a huge index in the cast below.
    if (s.flipped < 0) return sent;
    return screens::linecode::withFlippedPulse(code, sent, static_cast<std::size_t>(s.flipped));
}

void drawLineDiagrams(screens::App& app, const LineLesson& s) {
    // The clearing has to come first and the grid next, so that the traces drawn later lie over
    // the grid lines.
    app.m.line(1, 17, screens::kLastX - 1, kDiagramsBottom, app.c.colBackground,
               gfx::LineKind::FilledBox);
    drawGrid(app, s);
    drawBitsRow(app, s);
    drawInputPanel(app, s);
    for (int i = 0; i < static_cast<int>(kCodes.size()); ++i) drawCode(app, s, i);
    app.m.noteScreen(gfx::ScreenNote::Description, describeLineDiagrams(s));
}

}  // namespace lesson10
