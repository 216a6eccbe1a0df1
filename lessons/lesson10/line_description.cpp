/*
 * Builds one line of text from the lesson's state: the pattern, then each code's name and levels.
 * The levels come from shownLine, the same call the diagrams use, so a turned-over pulse shows up
 * here as well.
 */
#include "lessons/lesson10/line_description.h"

#include "gfx/cp437.h"
#include "lessons/lesson10/line_diagrams.h"

namespace lesson10 {

std::string describeLineDiagrams(const LineLesson& s) {
    std::string text = "Bitfolge ";
    for (std::size_t i = 0; i < s.bits.size(); ++i) {
        // Groups of four counted from the left: ten bits read 1000 0110 00.
        if (i > 0 && i % 4 == 0) text += ' ';
        text += s.bits[i] ? '1' : '0';
    }
    if (s.bits.empty()) text += "leer";
    if (s.cursor >= 0 && static_cast<std::size_t>(s.cursor) < s.bits.size())
        text += ", Bit " + std::to_string(s.cursor + 1) + " markiert";
    text += "; Pegel je halbes Bit (+ = +U, - = -U):";
    for (const screens::linecode::Code code : screens::linecode::kCodes) {
        const screens::linecode::LineSignal line = shownLine(code, s);
        text += code == screens::linecode::kCodes.front() ? " " : "; ";
        text += cp437::toUtf8(screens::linecode::nameOf(code));
        if (line.bitCount() > 0) text += " " + screens::linecode::halfBitLevels(line);
    }
    return text;
}

}  // namespace lesson10
