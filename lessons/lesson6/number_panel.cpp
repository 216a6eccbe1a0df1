/*
 * Draws the number mode and asks for its number. drawNumberPanel lays down the fixed texts,
 * askNumber stores an accepted value in lesson.number, and showNumberCodes paints what depends on
 * it. That last step can be repeated after every change, because each of its parts first erases
 * its own area and reads nothing but lesson.number. The fixed labels lie outside the erased areas
 * or are drawn again with the values.
 */
#include "lessons/lesson6/number_panel.h"

#include <algorithm>

#include "lessons/lesson6/code_explanation.h"
#include "lessons/lesson6/number_coding.h"
#include "screens/lesson_ui.h"
#include "screens/text_block.h"
#include "screens/text_rows.h"

namespace lesson6 {

namespace {

constexpr int kQuestionY = 275;
constexpr int kLabelX = 5, kCountX = 250;
constexpr int kDigitsY = 306;
constexpr int kTetradePitch = 27;  // four digits of 6 pixels and a blank of 3, font 35
constexpr int kGrayLabelX = 322, kDigitStep = 10;

// Takes x before y, whereas Machine::drawText wants y first.
void text(Lesson6& lesson, int x, int y, std::string_view s, int colour) {
    lesson.m.drawText(y, x, colour, 35, 0, s);
}

// One cell for the question mark and kTypedLength for the typing, so a refused long line leaves
// nothing behind.
void eraseInput(Lesson6& lesson) {
    lesson.m.locate(kInputRow, kInputCol);
    lesson.m.printText(std::string(1 + kTypedLength, ' '));
}

void eraseHint(Lesson6& lesson) {
    lesson.m.line(1, kHintY, 316, kHintY + 11, lesson.c.colBackground, gfx::LineKind::FilledBox);
}

void showTypedNumber(Lesson6& lesson) {
    gfx::Machine& m = lesson.m;
    eraseInput(lesson);  // what was typed may be longer than the number
    m.setColour(lesson.c.colRed);
    m.locate(kInputRow, kInputCol);
    const std::string digits = decimalDigits(lesson.number);
    // Right-aligned in four places after a blank where the question mark stood: 42 is printed as
    // three blanks and "42". The subtraction is unsigned and would wrap for more than four digits,
    // so lesson.number must not exceed kLargestNumber.
    m.printText(" " + std::string(kInputLength - digits.size(), ' ') + digits);
}

void showLeftCodes(Lesson6& lesson) {
    gfx::Machine& m = lesson.m;
    const screens::ColourScheme& c = lesson.c;
    const int n = lesson.number;
    // Erases the whole block, since a number with fewer digits would leave tetrades of the
    // previous one standing. It starts below the hint, which ends at y 301.
    m.line(1, kDigitsY, 316, 462, c.colBackground, gfx::LineKind::FilledBox);
    // Each decimal digit over its tetrade.
    const std::string digits = decimalDigits(n);
    // A tetrade is 24 pixels wide and a digit 6, so 9 pixels on the left centre it. The second
    // digit stands at 110 + 27 + 9 = 146.
    for (std::size_t i = 0; i < digits.size(); ++i)
        text(lesson, kWordX + kTetradePitch * static_cast<int>(i) + 9, kDigitsY,
             digits.substr(i, 1), c.colRed);
    text(lesson, kLabelX, kDigitsY, "Dezimalziffern", c.colRed);

    const std::string tetradeCount = std::to_string(tetradeBitCount(n)) + " Bit";
    const std::string dualCount = std::to_string(dualBitCount(n)) + " Bit";
    // The count is a reference to one of the two strings above, which must outlive the table.
    struct Line {
        std::string_view label;
        int y;
        std::string word;
        const std::string& count;
    };
    const Line lines[] = {
        {"BCD (8-4-2-1)", 318, tetradesText(Code::Bcd, n), tetradeCount},
        {"Aiken (2-4-2-1)", 330, tetradesText(Code::Aiken, n), tetradeCount},
        {"Exzess-3", 342, tetradesText(Code::Excess3, n), tetradeCount},
        {"Dualzahl", 358, dualText(n), dualCount},
        {"Gray-Code", 370, grayText(n), dualCount},
    };
    for (const Line& l : lines) {
        text(lesson, kLabelX, l.y, l.label, c.colWhite);
        text(lesson, kWordX, l.y, l.word, c.colBlue);
        text(lesson, kCountX, l.y, l.count, c.colWhite);
    }
    int y = 390;
    for (const std::string& line : bitCountComparison(n)) {
        text(lesson, kLabelX, y, line, c.colWhite);
        y += 12;
    }
}

void showGrayConversion(Lesson6& lesson) {
    gfx::Machine& m = lesson.m;
    const screens::ColourScheme& c = lesson.c;
    const int n = lesson.number;
    // Starts at x 476, right of the row labels, and ends at y 313, above the explanation. The
    // longest number has 14 digits and reaches x 620, so it fits.
    m.line(kGrayDigitsX - 4, kDualRowY, 636, kGrayRowY + 11, c.colBackground,
           gfx::LineKind::FilledBox);
    const std::string dual = dualText(n);
    screens::drawCharacterRow(m, kGrayDigitsX, kDualRowY, dual, c.colWhite, 35, kDigitStep);
    screens::drawCharacterRow(m, kGrayDigitsX, kNeighbourRowY, leftNeighbourText(n), c.colWhite, 35,
                              kDigitStep);
    // The right edge of the last digit: each takes a step of 10 but is 6 wide. Three digits give
    // 480 + 30 - 4 = 506.
    const int right = kGrayDigitsX + kDigitStep * static_cast<int>(dual.size()) - 4;
    m.line(kGrayDigitsX - 2, kGrayRowY - 3, right, kGrayRowY - 3, c.colWhite);
    screens::drawCharacterRow(m, kGrayDigitsX, kGrayRowY, grayText(n), c.colBlue, 35, kDigitStep);
}

}  // namespace

std::vector<std::string> bitCountComparison(int number) {
    const int tetrades = tetradeBitCount(number), dual = dualBitCount(number);
    std::vector<std::string> lines;
    lines.push_back("Die Tetraden-Codes brauchen 4 Bit je Ziffer, hier " +
                    std::to_string(tetrades) + " Bit;");
    // The dual code never needs more bits than the tetrades for 0 to 9999. It needs as many for 8
    // and 9 alone; 2026 takes 16 against 11, so 5 fewer.
    if (tetrades > dual)
        lines.push_back("der Dualcode kommt mit " + std::to_string(dual) + " Bit aus, " +
                        std::to_string(tetrades - dual) + " Bit weniger.");
    else
        lines.push_back("der Dualcode braucht hier ebenso viele Bits.");
    lines.push_back(std::string("Jede Tetrade lässt 6 ihrer 16 Kombinationen ungenutzt."_cp));
    return lines;
}

// Draws no codes, as there may be no number yet; showNumberCodes fills the gaps once askNumber has
// succeeded.
void drawNumberPanel(Lesson6& lesson) {
    gfx::Machine& m = lesson.m;
    const screens::ColourScheme& c = lesson.c;
    clearLowerHalves(lesson);
    m.drawText(251, kLabelX, c.colWhite, 31, 1, "Zahl codieren");
    text(lesson, kLabelX, kQuestionY, "Dezimalzahl (0 bis 9999), dann RETURN:", c.colYellow);

    m.drawText(251, kGrayLabelX, c.colWhite, 31, 1,
               "Dual " + std::string(screens::glyph::kFont31LongArrowRight) +
                   std::string(" Gray, Bit für Bit"_cp));
    text(lesson, kGrayLabelX, kDualRowY, "Dualzahl", c.colWhite);
    text(lesson, kGrayLabelX, kNeighbourRowY, "linkes Nachbarbit", c.colWhite);
    text(lesson, kGrayLabelX, kGrayRowY, "XOR = Gray-Code", c.colWhite);
    screens::drawParagraph(
        lesson.app, kGrayLabelX, 322,
        {"Das MSB hat keinen linken Nachbarn und bleibt. Jedes"_cp,
         "andere Graybit ist das XOR aus dem Dualbit darüber und"_cp,
         "seinem linken Nachbarn: Gleiche Bits ergeben 0,"_cp, "verschiedene Bits 1."_cp, "",
         "Zurück rechnet man von links nach rechts: Jedes Dualbit"_cp,
         "ist das XOR aus seinem Graybit und dem Dualbit links davon."_cp});
}

bool askNumber(Lesson6& lesson) {
    gfx::Machine& m = lesson.m;
    for (;;) {
        eraseInput(lesson);
        m.setColour(lesson.c.colYellow);
        m.locate(kInputRow, kInputCol);
        const auto line = m.inputLineOrEscape("?", kTypedLength);
        // The old hint is erased after the next line is entered, not before, so that it can be
        // read while typing. A new refusal is drawn below, after this erasing.
        eraseHint(lesson);
        // No line means ESC: the prompt is wiped and lesson.number is not touched, so a caller
        // with a number on screen can show it again.
        if (!line) {
            eraseInput(lesson);
            return false;
        }
        const NumberVerdict verdict = judgeNumberLine(*line);
        if (verdict.kind == TypedNumber::Accepted) {
            lesson.number = verdict.value;
            return true;
        }
        text(lesson, kLabelX, kHintY, refusalHint(verdict.kind), lesson.c.colRed);
    }
}

void showNumberCodes(Lesson6& lesson) {
    showTypedNumber(lesson);
    showLeftCodes(lesson);
    showGrayConversion(lesson);
}

// Both steps clamp instead of wrapping round, which keeps the number within the four digits the
// drawing code has room for.
void decrementNumber(Lesson6& lesson) { lesson.number = std::max(lesson.number - 1, 0); }

void incrementNumber(Lesson6& lesson) {
    lesson.number = std::min(lesson.number + 1, kLargestNumber);
}

}  // namespace lesson6
