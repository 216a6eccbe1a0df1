#include "screens/line_code_figure.h"

#include "gfx/cp437.h"

namespace screens {

void drawLineCodeAxes(gfx::Machine& m, const LineCodeAxes& a, int colour) {
    const int axisX = a.x0 - 2;
    const int top = levelY(a, 1) - 4;
    const int bottom = a.bipolar ? levelY(a, -1) + 2 : a.zeroY + 2;
    m.line(axisX, top, axisX, bottom, colour);
    m.line(axisX - 2, top + 2, axisX, top, colour);
    m.line(axisX + 2, top + 2, axisX, top, colour);
    const int end = bitX(a, a.bits) + 3;
    m.line(axisX, a.zeroY, end, a.zeroY, colour);
    m.drawText(a.zeroY - 3, end + 2, colour, 32, 1, "t");
    // Tick marks at +U and -U, the labels centred on them.
    const int labelRight = axisX - 3;
    const auto label = [&](int level, std::string_view text) {
        const int y = levelY(a, level);
        m.line(axisX - 2, y, axisX, y, colour);
        m.drawText(y - 3, labelRight - m.kit().textWidth(32, 1, text), colour, 32, 1, text);
    };
    label(1, "+U");
    label(0, "0");
    if (a.bipolar) label(-1, "-U");
}

void drawLineCodeTrace(gfx::Machine& m, const LineCodeAxes& a, const linecode::LineSignal& signal,
                       int colour, int otherBit, int otherColour) {
    const int halfWidth = a.bitWidth / 2;
    const std::size_t n = signal.halves.size();
    for (std::size_t h = 0; h < n; ++h) {
        const int bit = static_cast<int>(h / 2);
        const int c = bit == otherBit ? otherColour : colour;
        const int x1 = a.x0 + static_cast<int>(h) * halfWidth;
        const int y = levelY(a, signal.halves[h]);
        m.line(x1, y, x1 + halfWidth, y, c);
        // The other bit is drawn bold as well, so that it stands out where
        // the scheme draws all in one colour.
        if (bit == otherBit) m.line(x1, y - 1, x1 + halfWidth, y - 1, c);
        if (h + 1 < n && signal.halves[h + 1] != signal.halves[h]) {
            // The edge belongs to the later half where that is the other bit.
            const bool other = static_cast<int>((h + 1) / 2) == otherBit;
            const int x = x1 + halfWidth;
            const int y2 = levelY(a, signal.halves[h + 1]);
            m.line(x, y, x, y2, other ? otherColour : c);
            if (other || bit == otherBit)
                m.line(x + (other ? 1 : -1), y, x + (other ? 1 : -1), y2, otherColour);
        }
    }
}

void drawLineCodeMarks(gfx::Machine& m, const LineCodeAxes& a, const linecode::LineSignal& signal,
                       int colour) {
    for (std::size_t i = 0; i < signal.bitCount(); ++i) {
        const linecode::Mark mark = signal.marks[i];
        if (mark == linecode::Mark::None) continue;
        const std::string_view letter = mark == linecode::Mark::Violation ? "V" : "B";
        const int level = signal.level(i, 0);
        const int x =
            bitX(a, static_cast<int>(i)) + (a.bitWidth - m.kit().textWidth(32, 1, letter)) / 2;
        // Inside the pulse: between its level and 0 V, 8 pixels of glyph.
        const int y = level > 0 ? a.zeroY - 10 : a.zeroY + 3;
        m.drawText(y, x, colour, 32, 1, letter);
    }
}

}  // namespace screens
