// Example 3 of the multiplication: the learner's own numbers, multiplied
// in the written school method.
#include <cmath>
#include <optional>
#include <string>

#include "lessons/lesson5/column_multiplication.h"
#include "lessons/lesson5/lesson5_description.h"
#include "lessons/lesson5/lesson5_modes.h"
#include "screens/mode_selection.h"
#include "screens/screen_geometry.h"
#include "screens/text_block.h"

namespace lesson5 {

namespace {

// The typed numbers go into the cells from column 33 on and must stay left
// of the divider at x 320.
constexpr int kInputRow = 28, kInputCol = 31, kInputLength = 8;

void drawInputFooter(Lesson5& l, std::string_view request) {
    l.m.line(100, screens::kFooterInsideTop, 478, screens::kFooterInsideBottom, l.c.colBackground,
             gfx::LineKind::FilledBox);
    l.m.drawText(screens::kFooterTextY, 100, l.c.colX44, 31, 1, request);
}

// Reads a whole number from 1 to `largest` at the input cell, the range the
// prompt and the footer name. Anything else (no number, 0, negative, with a
// fraction, too large) is refused with a hint below, and the learner is
// asked again.
int readNumber(Lesson5& l, int largest) {
    gfx::Machine& m = l.m;
    const std::string hint =
        std::string("Bitte eine ganze Zahl von 1 bis "_cp) + std::to_string(largest) + " eingeben!";
    for (bool refused = false;; refused = true) {
        m.setColour(l.c.colYellow);
        m.locate(kInputRow, kInputCol);
        const std::optional<float> value = gfx::parseWholeNumber(m.inputLine("? ", kInputLength));
        if (value && *value >= 1 && *value <= static_cast<float>(largest) &&
            *value == std::floor(*value)) {
            if (refused) m.line(5, 449, 318, 461, l.c.colBackground, gfx::LineKind::FilledBox);
            return static_cast<int>(*value);
        }
        m.locate(kInputRow, kInputCol);
        m.printText(std::string(2 + kInputLength, ' '));
        m.line(5, 449, 318, 461, l.c.colBackground, gfx::LineKind::FilledBox);
        m.drawText(449, 5, l.c.colRed, 35, 0, hint);
    }
}

// The digits of a dual number, the most significant leftmost, 10 pixels apart.
template <std::size_t count>
void drawDigitsFrom(Lesson5& l, int x, int y, const std::array<int, count>& digits) {
    // Reverse iterators rather than std::views::reverse, which the browser
    // build's C++ library does not have yet.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        text(l, x, y, std::to_string(*digit));
        x += 10;
    }
}

void drawFactors(Lesson5& l, const ColumnMultiplication& cm) {
    drawDigitsFrom(l, 30, 320, cm.multiplicandBits);
}

void drawProductRows(Lesson5& l, const ColumnMultiplication& cm, int product) {
    gfx::Machine& m = l.m;
    const int white = l.c.colWhite, brown = l.c.colBrown, yellow = l.c.colYellow;
    drawDigitsFrom(l, 120, 320, cm.multiplierBits);
    text(l, 110, 322, "*");
    m.drawText(322, 170, white, 32, 0, kFont32SmallArrowRight);
    text(l, 180, 320, gfx::formatNumber("###", static_cast<float>(l.multiplicand)), brown);
    text(l, 202, 322, "*", brown);
    text(l, 210, 320, gfx::formatNumber("##", static_cast<float>(l.multiplier)), brown);
    m.line(25, 332, 157, 332, white);

    for (int r = 0; const auto& partialRow : cm.partialRows) {
        const int y = 334 + 12 * r;
        drawDigitsFrom(l, 30 + 10 * r, y, partialRow);
        if (r > 0) text(l, 6, y, "+");
        ++r;
    }

    for (int row = 1; row <= 3; ++row) {
        const int y = 372 + 12 * row;
        text(l, 6, 369 + 12 * row, "+");
        for (int x = 131; const int carries : cm.carryCount) {  // column 0 rightmost
            m.drawText(y, x, yellow, 32, 0, carries >= row ? "1" : "-");
            x -= 10;
        }
        m.drawText(y, 140, yellow, 32, 0, std::string("Übertrag "_cp) + std::to_string(row));
    }
    m.line(17, 418, 225, 418, white);
    text(l, 6, 421, "=");
    for (int x = 127; const int digit : cm.productDigits) {
        text(l, x, 421, gfx::numberToString(static_cast<float>(digit)));
        x -= 10;
    }
    m.drawText(423, 140, white, 32, 0, kFont32SmallArrowLeft);
    text(l, 152, 421, "Produkt = " + gfx::formatNumber("####", static_cast<float>(product)), brown);

    if (cm.threeCarries) {
        screens::drawParagraph(
            l.app, 165, 335,
            {"Bei 6x1 Additionen ergeben sich"_cp, "3 Überträge und das Ergebnis=0."_cp,
             "Bei 7x1 Additionen ergeben sich"_cp, "3 Überträge und das Ergebnis=1."_cp});
    }
}

// One example; returns true when the learner wants another one.
bool runExample(Lesson5& l) {
    gfx::Machine& m = l.m;
    const int bg = l.c.colBackground;
    m.line(55, 300, 190, 312, bg, gfx::LineKind::FilledBox);
    m.line(1, screens::kFooterInsideTop, 553, screens::kFooterInsideBottom, bg,
           gfx::LineKind::FilledBox);
    m.drawText(screens::kFooterTextY, 5, l.c.colX44, 31, 1, "Multiplikation:");
    drawInputFooter(l, "Wählen Sie eine Zahl von 1 bis 255 !"_cp);
    m.line(479, screens::kFooterRuleY, 479, screens::kLastY, l.c.colWhite);
    m.drawText(screens::kFooterTextY, 483, l.c.colX44, 31, 1, "<┘=zurück"_cp);
    m.line(551, screens::kFooterRuleY, 551, screens::kLastY, l.c.colWhite);

    l.multiplicand = 0;
    l.multiplier = 0;
    noteLesson5(l);
    m.line(5, 300, 318, 462, bg, gfx::LineKind::FilledBox);
    text(l, 5, 305, "Beispiel 3 :");
    text(l, 205, 420, "Welche Zahl 1 - 255");
    l.multiplicand = readNumber(l, 255);
    ColumnMultiplication cm = multiplyInColumns(l.multiplicand, 0);
    drawFactors(l, cm);

    drawInputFooter(l, "Wählen Sie den Multiplikator 1 bis 15 !"_cp);
    m.line(190, 420, 318, 462, bg, gfx::LineKind::FilledBox);
    text(l, 190, 420, "Welcher Multiplikator 1 - 15");
    l.multiplier = readNumber(l, 15);
    m.line(190, 420, 318, 462, bg, gfx::LineKind::FilledBox);

    cm = multiplyInColumns(l.multiplicand, l.multiplier);
    drawProductRows(l, cm, l.multiplier * l.multiplicand);
    noteLesson5(l);

    m.line(1, screens::kFooterInsideTop, 478, screens::kFooterInsideBottom, bg,
           gfx::LineKind::FilledBox);
    m.drawText(screens::kFooterTextY, 5, l.c.colX44, 31, 1,
               "Neues Beispiel rechnen       = j   <┘ = zurück"_cp);
    return screens::blinkingFooterKey(l.app, 169, 176) == "j";
}

}  // namespace

void multiplicationMode(Lesson5& l) {
    while (runExample(l)) {
    }
}

}  // namespace lesson5
