/*
 * Turns the state of Lesson5 into one sentence for the text version, with a part for the
 * multiplication and a part for the division. Nothing is stored: the digits are worked out again
 * from the factors and the step count on each call, so noteLesson5 has to run after a change to
 * them.
 */
#include "lessons/lesson5/lesson5_description.h"

#include <array>

#include "lessons/lesson5/column_multiplication.h"
#include "lessons/lesson5/division_steps.h"

namespace lesson5 {

namespace {

// Must match the size of divisionSteps() and the step at which Lesson5 starts.
constexpr int kDivisionSteps = 8;

// The digits of a dual number as the panel writes them, MSB first.
template <std::size_t count>
std::string msbFirst(const std::array<int, count>& digits) {
    std::string text;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        text += static_cast<char>('0' + *digit);
    return text;
}

std::string multiplicationText(const Lesson5& l) {
    const ColumnMultiplication cm = multiplyInColumns(l.multiplicand, l.multiplier);
    std::string text = "Beispiel 3: " + msbFirst(cm.multiplicandBits) + " * " +
                       msbFirst(cm.multiplierBits) + ", Teilprodukte ";
    for (int r = 0; r < 4; ++r) text += (r > 0 ? ", " : "") + partialRowText(cm, r, 8);
    return text + ", Produkt " + msbFirst(cm.productDigits) + " = " +
           std::to_string(l.multiplicand * l.multiplier);
}

std::string divisionText(const Lesson5& l) {
    std::string quotient;
    // Steps are played from the highest index down: with 3 shown, the digits come from indices 7,
    // 6 and 5.
    for (int k = 1; k <= l.divisionStepsShown; ++k)
        quotient += divisionSteps()[static_cast<std::size_t>(kDivisionSteps - k)].quotientDigit;
    return "Beispiel 2 der Division: " + std::to_string(l.divisionStepsShown) + " von " +
           std::to_string(kDivisionSteps) + " Schritten, Quotient bisher " + quotient;
}

}  // namespace

std::string describeLesson5(const Lesson5& l) {
    std::string text;
    // A factor of 0 means that it has not been entered yet.
    if (l.multiplicand > 0 && l.multiplier > 0) text = multiplicationText(l);
    if (l.divisionStepsShown > 0) text += (text.empty() ? "" : "; ") + divisionText(l);
    return text;
}

void noteLesson5(Lesson5& l) { l.m.noteScreen(gfx::ScreenNote::Description, describeLesson5(l)); }

}  // namespace lesson5
