// Dezimal -> Dual, Dual -> Dezimal, Dezimal <-> Hex.
#include "exercises/kind_tasks.h"
#include "exercises/task_text.h"

namespace exercises {

using namespace std::string_view_literals;

namespace {

// Bits per level; the largest values 15, 255 and 2047 are the limits named in the level captions
// of kinds.cpp.
constexpr int kDualWidths[kLevelCount] = {4, 8, 11};
// Hex digits per level, for largest values of 255, 4095 and 65535.
constexpr int kHexDigits[kLevelCount] = {2, 3, 4};

// Levels count from 1, the array from 0; a level outside 1 to kLevelCount would read beyond the
// table.
int dualWidth(int level) { return kDualWidths[level - 1]; }
// All places set to 1: for 11 bits 2048 - 1 = 2047. The widest use is 16 bits, from four hex
// digits, which a 32-bit long holds with room to spare.
long largestOfBits(int bits) { return (1L << bits) - 1; }

Task decimalToDual(int level, long value) {
    Task t{.kind = Kind::DecimalToDual, .level = level};
    t.data = {.variant = Variant::DecimalToDual, .a = value, .width = dualWidth(level)};
    // The id carries the value but not the level, so 5 is "dec-dual/5" on each level. Only the
    // data and the allowed number of digits tell the levels apart.
    t.id = join({"dec-dual/"sv, decimalText(value)});
    t.prompt = join({decimalInput(decimalText(value)), " = ? (dual)"sv});
    t.answer = {.form = AnswerForm::Dual, .value = value, .maxDigits = dualWidth(level)};
    t.rightText = dualText(static_cast<unsigned long>(value));
    return t;
}

Task dualToDecimal(int level, long value) {
    Task t{.kind = Kind::DualToDecimal, .level = level};
    const int width = dualWidth(level);
    t.data = {.variant = Variant::DualToDecimal, .a = value, .width = width};
    // Padded to the level's width, and used in both id and prompt: 5 is 0101 on level 1 and
    // 00000101 on level 2, so here the levels have different ids.
    const std::string word = dualText(static_cast<unsigned long>(value), width);
    t.id = join({"dual-dec/"sv, word});
    t.prompt = join({word, " (dual) = ? (dezimal)"sv});
    // Four digits are enough for the largest value, 2047, and do not reveal the size of a smaller
    // one.
    t.answer = {.form = AnswerForm::Decimal, .value = value, .maxDigits = 4};
    t.rightText = decimalText(value);
    return t;
}

// One hex digit stands for four bits, so level 2 with three digits has 12 bits and ends at 4095.
long largestHexValue(int level) { return largestOfBits(4 * kHexDigits[level - 1]); }

Task decimalToHex(int level, long value) {
    Task t{.kind = Kind::Hexadecimal, .level = level};
    t.data = {.variant = Variant::DecimalToHex, .a = value};
    // The prefixes dec- and hex- keep the two directions apart; without them decimal 10 and hex
    // 10, which is 16, would share an id.
    t.id = join({"hex/dec-"sv, decimalText(value)});
    t.prompt = join({decimalInput(decimalText(value)), " = ? (hex)"sv});
    t.answer = {.form = AnswerForm::Hex, .value = value, .maxDigits = kHexDigits[level - 1]};
    t.rightText = hexText(static_cast<unsigned long>(value));
    return t;
}

Task hexToDecimal(int level, long value) {
    Task t{.kind = Kind::Hexadecimal, .level = level};
    t.data = {.variant = Variant::HexToDecimal, .a = value};
    const std::string hex = hexText(static_cast<unsigned long>(value));
    t.id = join({"hex/hex-"sv, hex});
    t.prompt = join({hex, " (hex) = ? (dezimal)"sv});
    // Five digits have room for 65535, the largest value of level 3.
    t.answer = {.form = AnswerForm::Decimal, .value = value, .maxDigits = 5};
    t.rightText = decimalText(value);
    return t;
}

}  // namespace

Task randomDecimalToDual(int level, TaskRandom& random) {
    // Both ends belong to the range, so level 1 draws from 0 to 15 and the all-ones word can come
    // up.
    return decimalToDual(level, random.between(0, largestOfBits(dualWidth(level))));
}

std::vector<Task> decimalToDualEdges(int level, TaskRandom&) {
    return {decimalToDual(level, largestOfBits(dualWidth(level))), decimalToDual(level, 0)};
}

Task randomDualToDecimal(int level, TaskRandom& random) {
    return dualToDecimal(level, random.between(0, largestOfBits(dualWidth(level))));
}

std::vector<Task> dualToDecimalEdges(int level, TaskRandom&) {
    return {dualToDecimal(level, largestOfBits(dualWidth(level))), dualToDecimal(level, 0)};
}

Task randomHexadecimal(int level, TaskRandom& random) {
    // The value is drawn before the direction, so both directions cover the same range on a level.
    const long value = random.between(0, largestHexValue(level));
    return random.coin() ? decimalToHex(level, value) : hexToDecimal(level, value);
}

std::vector<Task> hexadecimalEdges(int level, TaskRandom&) {
    return {hexToDecimal(level, largestHexValue(level)), decimalToHex(level, 0),
            decimalToHex(level, largestHexValue(level))};
}

}  // namespace exercises
