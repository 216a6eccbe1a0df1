// Dual addieren / subtrahieren, Zweierkomplement, multiplizieren / dividieren.
#include <optional>

#include "exercises/kind_tasks.h"
#include "exercises/task_text.h"
#include "gfx/cp437.h"

namespace exercises {

using namespace std::string_view_literals;

namespace {

// The word of value in `width` bits of two's complement.
std::string wordOf(long value, int width) {
    // The mask keeps the lowest width bits of the negative number's pattern: -3 in 4 bits becomes
    // 1101, which is 13. The width must be smaller than the number of bits in unsigned long, or
    // the shift is undefined.
    return dualText(static_cast<unsigned long>(value) & ((1UL << width) - 1), width);
}

// --- addition and subtraction --------------------------------------------

Task addSubtract(int level, bool add, long a, long b) {
    // The pair must already suit the level: nothing here checks that the result fits the width.
    // randomSumOrDifference redraws until it does, and addSubtractEdges builds pairs that do.
    Task t{.kind = Kind::AddSubtract, .level = level};
    const int width = level == 1 ? 4 : 8;
    const bool isSigned = level == 3;
    t.data = {.variant = add ? Variant::Add : Variant::Subtract,
              .a = a,
              .b = b,
              .width = width,
              .isSigned = isSigned};
    const long result = add ? a + b : a - b;
    const std::string op = add ? " + " : " - ";
    const std::string left = wordOf(a, width), right = wordOf(b, width);
    t.id = join({"add-sub/"sv, left, (add ? "+"sv : "-"sv), right});
    t.prompt =
        join({left, op, right, " = ?"sv, (isSigned ? " (8-Bit-Zweierkomplement)"sv : " (dual)"sv)});
    // parseDual yields no negative numbers, so a signed result is stored as its 8-bit pattern: -5
    // + 2 = -3 is kept as 253, typed 11111101. Signed answers need all eight digits; unsigned ones
    // may have fewer.
    t.answer = {.form = AnswerForm::Dual,
                .value = isSigned ? result & 0xFF : result,
                .exactDigits = isSigned ? width : 0,
                .maxDigits = width};
    t.rightText = isSigned ? wordOf(result, width) : dualText(static_cast<unsigned long>(result));
    return t;
}

// Two's complement, Stufe 3: a sum or difference of two values in 8 bits,
// whose result may lie outside -128 ... 127; then the answer is the word
// "Überlauf", not the word the adder leaves.
Task signedSum(bool add, long a, long b) {
    Task t{.kind = Kind::TwosComplement, .level = 3};
    t.data = {.variant = add ? Variant::Add : Variant::Subtract,
              .a = a,
              .b = b,
              .width = 8,
              .isSigned = true};
    const long result = add ? a + b : a - b;
    // Tested on the full sum in long, before any masking: 100 + 100 = 200 overflows, while -100 -
    // 28 = -128 just fits.
    const bool overflow = result < -128 || result > 127;
    // A negative second number goes in brackets, so that its sign does not run into the operator:
    // 5 - (-3). The id uses the same spelling.
    const std::string second = b < 0 ? join({"("sv, decimalText(b), ")"sv}) : decimalText(b);
    t.id = join({"twos-complement/"sv, decimalText(a), (add ? "+"sv : "-"sv), second});
    t.prompt = join({decimalText(a), (add ? " + "sv : " - "sv), second,
                     std::string(" = ? (8-Bit-Zweierkomplement oder Überlauf)"_cp)});
    t.answer = {.form = AnswerForm::Dual,
                .value = result & 0xFF,
                .exactDigits = 8,
                .maxDigits = 8,
                .overflowAllowed = true,
                .overflow = overflow,
                .expects = "das 8-Bit-Wort mit allen Stellen, oder Überlauf"_cp};
    t.rightText = overflow ? std::string("Überlauf"_cp) : wordOf(result, 8);
    return t;
}

// Half of them overflow, unless `overflowing` says.
Task randomSignedSum(TaskRandom& random, std::optional<bool> overflows = std::nullopt) {
    const bool add = random.coin();
    // The argument of value_or is evaluated in any case, so the coin is tossed even when the
    // caller has fixed the outcome, and the random sequence moves on equally.
    const bool overflowing = overflows.value_or(random.coin());
    // Drawn evenly, only one pair in four overflows, for sums and differences alike. So the
    // outcome is fixed first and pairs are redrawn until one matches; both kinds exist for either
    // operation.
    for (;;) {
        const long a = random.between(-128, 127), b = random.between(-128, 127);
        const long r = add ? a + b : a - b;
        if ((r < -128 || r > 127) == overflowing) return signedSum(add, a, b);
    }
}

// --- two's complement ---------------------------------------------------

constexpr int kComplementWidths[kLevelCount] = {4, 8, 8};

// Level 2 stops at -127; -128, whose positive counterpart does not fit in 8 bits, is left to level
// 3.
long smallestComplement(int level) { return level == 1 ? -8 : level == 2 ? -127 : -128; }
long largestComplement(int level) { return level == 1 ? 7 : 127; }

Task valueToWord(int level, long value) {
    Task t{.kind = Kind::TwosComplement, .level = level};
    // The table starts at level 1, so a level below 1 or above kLevelCount would read outside it.
    const int width = kComplementWidths[level - 1];
    t.data = {.variant = Variant::ValueToWord, .a = value, .width = width, .isSigned = true};
    t.id = join({"twos-complement/value"sv, decimalText(value)});
    t.prompt = join({decimalInput(decimalText(value)), " = ? ("sv, decimalText(width),
                     "-Bit-Zweierkomplement)"sv});
    // The value is stored as the pattern parseDual will read: -7 in 4 bits is 9, typed 1001. As
    // exactDigits is the width, 0 has to be typed as 0000 on level 1.
    t.answer = {.form = AnswerForm::Dual,
                .value = value & ((1L << width) - 1),
                .exactDigits = width,
                .maxDigits = width};
    t.rightText = wordOf(value, width);
    return t;
}

Task wordToValue(int level, long value) {
    Task t{.kind = Kind::TwosComplement, .level = level};
    const int width = kComplementWidths[level - 1];
    t.data = {.variant = Variant::WordToValue, .a = value, .width = width, .isSigned = true};
    const std::string word = wordOf(value, width);
    t.id = join({"twos-complement/word"sv, word});
    t.prompt = join({word, " ("sv, decimalText(width), "-Bit-Zweierkomplement) = ? (dezimal)"sv});
    // Here the signed value itself is expected. Three digits are enough for -128, because
    // parseDecimal does not count the sign.
    t.answer = {.form = AnswerForm::Decimal, .value = value, .maxDigits = 3};
    t.rightText = decimalText(value);
    return t;
}

// --- multiplication and division ------------------------------------------

Task multiply(int level, long a, long b) {
    Task t{.kind = Kind::MultiplyDivide, .level = level};
    t.data = {.variant = Variant::Multiply, .a = a, .b = b};
    const std::string left = dualText(static_cast<unsigned long>(a));
    const std::string right = dualText(static_cast<unsigned long>(b));
    t.id = join({"mul-div/"sv, left, "*"sv, right});
    t.prompt = join({left, " * "sv, right, " = ? (dual)"sv});
    // The limits fit the largest products: 15 * 7 = 105 needs 7 dual digits, 255 * 15 = 3825 needs
    // 12.
    t.answer = {.form = AnswerForm::Dual, .value = a * b, .maxDigits = level == 1 ? 7 : 12};
    t.rightText = dualText(static_cast<unsigned long>(a * b));
    return t;
}

// b must not be 0, as it divides below; the callers pass 1 to 15. For 1101 : 100, that is 13 : 4,
// the answer is 11 R 1.
Task divide(int level, long a, long b) {
    Task t{.kind = Kind::MultiplyDivide, .level = level};
    t.data = {.variant = Variant::Divide, .a = a, .b = b};
    const std::string left = dualText(static_cast<unsigned long>(a));
    const std::string right = dualText(static_cast<unsigned long>(b));
    t.id = join({"mul-div/"sv, left, ":"sv, right});
    t.prompt = join({left, " : "sv, right, " = ? R ? (dual)"sv});
    // The 8 digits apply to quotient and remainder separately. The longest quotient is that of 255
    // : 1, which has exactly eight.
    t.answer = {
        .form = AnswerForm::QuotientRemainder, .value = a / b, .second = a % b, .maxDigits = 8};
    t.rightText = join({dualText(static_cast<unsigned long>(a / b)), " R "sv,
                        dualText(static_cast<unsigned long>(a % b))});
    return t;
}

}  // namespace

namespace {

// The range of the numbers and results of a level.
long smallestSummand(int level) { return level == 3 ? -128 : 0; }
long largestSummand(int level) { return level == 1 ? 15 : level == 2 ? 255 : 127; }

// A pair drawn evenly from all pairs of the level whose sum or difference
// stays in range (unsigned: not negative), so that a - a comes up no more
// often than among all of them.
Task randomSumOrDifference(int level, bool add, TaskRandom& random) {
    const long lo = smallestSummand(level), hi = largestSummand(level);
    const long low = level == 3 ? lo : 0;
    for (;;) {
        // Both numbers are drawn afresh after a miss; adjusting just one would favour some pairs.
        // On level 1, 9 + 12 = 21 exceeds 15 and is thrown away.
        const long a = random.between(lo, hi), b = random.between(lo, hi);
        const long r = add ? a + b : a - b;
        if (r >= low && r <= hi) return addSubtract(level, add, a, b);
    }
}

}  // namespace

Task randomAddSubtract(int level, TaskRandom& random) {
    // The operation is settled before the pairs are tried, so rejected pairs do not shift the
    // share of sums and differences.
    const bool add = random.coin();
    return randomSumOrDifference(level, add, random);
}

std::vector<Task> addSubtractEdges(int level, TaskRandom& random) {
    // A sum to the largest value and a difference from it, drawn; signed,
    // a sum to -128 and a difference to 127 as well.
    const long hi = largestSummand(level);
    // Stopping at hi - 1 leaves at least 1 for the other summand. On level 1, a = 6 gives 6 + 9 =
    // 15.
    const long a = random.between(1, hi - 1);
    const long b = random.between(1, hi - 1);
    if (level < 3) return {addSubtract(level, true, a, hi - a), addSubtract(level, false, hi, b)};
    const long negative = random.between(-127, -1);
    const long positive = random.between(0, 127);
    // With negative = -50 the second number is -78 and the sum -128; with positive = 30 it is -97
    // and the difference 127. The last task, a + (-a - 1), gives -1 for every a, a word of eight
    // ones. All the summands stay within 8 bits.
    return {addSubtract(3, true, negative, -128 - negative),
            addSubtract(3, false, positive, positive - 127), addSubtract(3, true, a, -a - 1)};
}

Task randomTwosComplement(int level, TaskRandom& random) {
    // About a third of the level 3 tasks are signed sums. The level is tested first, so levels 1
    // and 2 use up no random number here.
    if (level == 3 && random.between(0, 2) == 0) return randomSignedSum(random);
    const long value = random.between(smallestComplement(level), largestComplement(level));
    return random.coin() ? valueToWord(level, value) : wordToValue(level, value);
}

std::vector<Task> twosComplementEdges(int level, TaskRandom& random) {
    // On level 1 these are -8 to 1000, 0111 to 7, -1 to 1111 and 0000 to 0: both ends of the range
    // and both sides of the change of sign.
    std::vector<Task> edges = {valueToWord(level, smallestComplement(level)),
                               wordToValue(level, largestComplement(level)), valueToWord(level, -1),
                               wordToValue(level, 0)};
    // Stufe 3: a sum that overflows, drawn.
    if (level == 3) edges.push_back(randomSignedSum(random, true));
    return edges;
}

Task randomMultiplyDivide(int level, TaskRandom& random) {
    // Level 3 has divisions only. The divisor starts at 1 because divide cannot take 0.
    if (level == 3) return divide(level, random.between(0, 255), random.between(1, 15));
    return multiply(level, random.between(0, level == 1 ? 15 : 255),
                    random.between(0, level == 1 ? 7 : 15));
}

std::vector<Task> multiplyDivideEdges(int level, TaskRandom& random) {
    // The largest product and a product with 0, and a division whose
    // dividend is smaller than the divisor: the 0 drawn with another number.
    if (level == 1) return {multiply(1, 15, 7), multiply(1, random.between(1, 15), 0)};
    if (level == 2) return {multiply(2, 255, 15), multiply(2, 0, random.between(1, 15))};
    // Starts at 2 so that 1 to divisor - 1 is never an empty range. A divisor of 9 with a dividend
    // of 5 gives 0 R 101.
    const long divisor = random.between(2, 15);
    return {divide(3, 255, 1), divide(3, random.between(1, divisor - 1), divisor),
            divide(3, 255, 15)};
}

}  // namespace exercises
