// Codes (BCD, Aiken, Exzess-3, Gray) and Parität.
#include <bit>

#include "exercises/kind_tasks.h"
#include "exercises/task_text.h"
#include "gfx/cp437.h"

namespace exercises {

using namespace std::string_view_literals;

namespace {

using screens::codes::Code;

// Indexed by level - 1, like the two tables below. The digit count must match the largest number
// of the same level: 9999 has 4 digits.
constexpr int kDigits[kLevelCount] = {1, 2, 4};
constexpr long kLargest[kLevelCount] = {9, 99, 9999};
// Gray words of the whole number: 9, 99 and 9999 need 4, 7 and 14 bits.
constexpr int kGrayWidths[kLevelCount] = {4, 7, 14};

// Each Gray bit is the XOR of a dual bit and its left neighbour: 9 = 1001 gives 1001 ^ 0100 =
// 1101.
unsigned grayOf(unsigned long value) { return static_cast<unsigned>(value ^ (value >> 1)); }

std::string_view codeName(Code code) { return screens::codes::infoOf(code).name; }

// The word of a number in a decimal code, one tetrade per digit, or its
// Gray word.
unsigned long codeWordOf(Code code, long value, int digits) {
    // Gray encodes the number as a whole, so `digits` plays no part here.
    if (code == Code::Gray) return grayOf(static_cast<unsigned long>(value));
    unsigned long word = 0;
    // Takes the decimal digits from the right and puts digit d into bits 4d ... 4d + 3. For 07 in
    // Exzess-3 the 7 gives 1010 in the low tetrade and the leading 0 gives 0011 above it: 0011
    // 1010. `value` must not be negative, so that the remainder is a digit 0 ... 9.
    long rest = value;
    for (int d = 0; d < digits; ++d, rest /= 10)
        word |=
            static_cast<unsigned long>(*screens::codes::codeWord(code, static_cast<int>(rest % 10)))
            << (4 * d);
    return word;
}

Task codeWordTask(int level, Code code, long value) {
    Task t{.kind = Kind::Codes, .level = level};
    const int digits = kDigits[level - 1];
    const int width = code == Code::Gray ? kGrayWidths[level - 1] : 4 * digits;
    t.data = {.variant = Variant::CodeWord, .a = value, .width = width, .code = code};
    t.id = join({"codes/"sv, std::string(codeName(code)), "/"sv, decimalText(value)});
    // A decimal code gives every digit place a tetrade, a leading 0 too
    // (in Exzess-3 it is 0011), so the prompt shows all of them: "07".
    const std::string number = code == Code::Gray ? decimalText(value) : digitsText(value, digits);
    // A Gray word has as many bits as the level's largest number needs.
    t.prompt =
        code == Code::Gray
            ? join({decimalInput(number), " im Gray-Code mit "sv, decimalText(width), " Bit = ?"sv})
            : join({decimalInput(number), " im "sv, std::string(codeName(code)), "-Code = ?"sv});
    const unsigned long word = codeWordOf(code, value, digits);
    t.answer = {.form = AnswerForm::Dual,
                .value = static_cast<long>(word),
                .exactDigits = width,
                .maxDigits = width,
                .aikenWord = code == Code::Aiken};
    if (code == Code::Aiken)
        t.answer.expects =
            "alle Stellen; Aiken (2421): 0 ... 4 mit führender 0, 5 ... 9 mit führender 1"_cp;
    t.rightText = dualText(word, width);
    return t;
}

Task grayToDual(int level, long value) {
    Task t{.kind = Kind::Codes, .level = level};
    const int width = kGrayWidths[level - 1];
    t.data = {.variant = Variant::GrayToDual, .a = value, .width = width, .code = Code::Gray};
    // The question is built backwards: the value is encoded for the prompt and is itself the
    // answer. For 9 in level 1 the prompt shows 1101 and the answer is 1001.
    const std::string gray = dualText(grayOf(static_cast<unsigned long>(value)), width);
    t.id = join({"codes/Gray-dual/"sv, gray});
    t.prompt = join({"Gray-Code "sv, gray, " = ? (dual)"sv});
    t.answer = {.form = AnswerForm::Dual, .value = value, .maxDigits = width};
    t.rightText = dualText(static_cast<unsigned long>(value));
    return t;
}

// --- parity ---------------------------------------------------------------

unsigned parityBitOf(unsigned code) {
    // P is 1 when the seven data bits hold an odd number of ones, which makes the count over all
    // eight bits even: C = 1000011 has three ones, so P = 1.
    return static_cast<unsigned>(std::popcount(code & 0x7Fu)) & 1u;
}

// The eight transmitted bits of a character: D0 ... D6 and its even
// parity bit P as bit 7.
unsigned transmittedOf(unsigned code) { return (code & 0x7Fu) | parityBitOf(code) << 7; }

// Characters that stay printable and unambiguous on the screen and in a
// typed answer: ASCII 33 ... 126 (no blank).
bool printable(unsigned code) { return code >= 33 && code <= 126; }

Task parityBit(unsigned code) {
    Task t{.kind = Kind::Parity, .level = 1};
    t.data = {.variant = Variant::ParityBit, .a = static_cast<long>(code)};
    t.id = join({"parity/bit/"sv, asciiBitsText(code)});
    t.prompt = join({std::string("Zeichen "sv), quotedCharacter(code), " = "sv, asciiBitsText(code),
                     std::string(": gerades Paritätsbit P = ?"_cp)});
    t.answer = {.form = AnswerForm::Dual,
                .value = static_cast<long>(parityBitOf(code)),
                .exactDigits = 1,
                .maxDigits = 1,
                .expects = "ein Bit: 0 oder 1"};
    t.rightText = decimalText(static_cast<long>(parityBitOf(code)));
    return t;
}

// Writes D0 first, so the data bits stand in reverse of the usual notation: the frame of a,
// 1100001 with P = 1, becomes "1000011 1".
std::string frameText(unsigned frame) {
    std::string bits;
    for (int i = 0; i < 7; ++i) bits += (frame >> i) & 1u ? '1' : '0';
    return bits + " " + ((frame >> 7) & 1u ? "1" : "0");
}

Task receivedFrame(int level, unsigned code, unsigned flipped) {
    Task t{.kind = Kind::Parity, .level = level};
    const unsigned frame = transmittedOf(code) ^ flipped;
    const bool detected = (std::popcount(flipped) & 1) != 0;
    t.data = {.variant = level == 2 ? Variant::ErrorDetected : Variant::ErrorAndCharacter,
              .a = static_cast<long>(code),
              .frame = frame,
              .flipped = flipped};
    t.id = join({"parity/frame/"sv, frameText(frame)});
    t.prompt = join({"empfangen D0 ... D6 P = "sv, frameText(frame), ": Fehler erkannt (j/n)?"sv});
    if (level == 2) {
        t.answer = {.form = AnswerForm::YesNo, .value = detected ? 1 : 0};
        t.rightText = detected ? "j" : "n";
    } else {
        const unsigned now = frame & 0x7Fu;
        t.prompt += " Welches ist das empfangene Zeichen?";
        t.answer = {.form = AnswerForm::YesNoCharacter,
                    .value = detected ? 1 : 0,
                    .second = static_cast<long>(now)};
        const char character = static_cast<char>(now);
        t.rightText = join({detected ? "j "sv : "n "sv, std::string_view(&character, 1)});
    }
    return t;
}

}  // namespace

Task randomCodes(int level, TaskRandom& random) {
    const long value = random.between(0, kLargest[level - 1]);
    // Five equally likely kinds of question: Gray has two of them, one for each direction.
    switch (random.between(0, 4)) {
        case 0: return codeWordTask(level, Code::Bcd, value);
        case 1: return codeWordTask(level, Code::Aiken, value);
        case 2: return codeWordTask(level, Code::Excess3, value);
        case 3: return codeWordTask(level, Code::Gray, value);
        default: return grayToDual(level, value);
    }
}

std::vector<Task> codesEdges(int level, TaskRandom&) {
    const long largest = kLargest[level - 1];
    return {codeWordTask(level, Code::Aiken, largest), codeWordTask(level, Code::Excess3, 0),
            grayToDual(level, largest), codeWordTask(level, Code::Gray, largest)};
}

Task randomParity(int level, TaskRandom& random) {
    const auto code = static_cast<unsigned>(random.between(33, 126));
    if (level == 1) return parityBit(code);
    for (;;) {
        // Level 2: no, one or two bits flipped; level 3: one or two.
        const long flips = random.between(level == 2 ? 0 : 1, 2);
        // Adds random bits until enough different ones are set; drawing the same bit twice leaves
        // the count as it was.
        unsigned flipped = 0;
        while (std::popcount(flipped) < flips) flipped |= 1u << random.between(0, 7);
        // In level 3 the received character has to be typed, so other flips are drawn when it is
        // not printable: ! (33) with bit 5 flipped would arrive as 1. The loop can end for every
        // code, since flipping P alone leaves the character unchanged.
        if (level == 2 || printable((transmittedOf(code) ^ flipped) & 0x7Fu))
            return receivedFrame(level, code, flipped);
    }
}

namespace {

// A character whose parity bit is `bit`.
unsigned characterWithParity(unsigned bit, TaskRandom& random) {
    for (;;) {
        const auto code = static_cast<unsigned>(random.between(33, 126));
        if (parityBitOf(code) == bit) return code;
    }
}

// A character that stays printable when `flipped` is flipped.
unsigned characterSurviving(unsigned flipped, TaskRandom& random) {
    for (;;) {
        const auto code = static_cast<unsigned>(random.between(33, 126));
        if (printable((transmittedOf(code) ^ flipped) & 0x7Fu)) return code;
    }
}

// Two different data bits D0 ... D6.
unsigned twoDataBits(TaskRandom& random) {
    const auto first = static_cast<unsigned>(random.between(0, 6));
    const auto second = (first + static_cast<unsigned>(random.between(1, 6))) % 7;
    return 1u << first | 1u << second;
}

}  // namespace

std::vector<Task> parityEdges(int level, TaskRandom& random) {
    // The edges are cases, their characters drawn: a parity bit of 1 and one
    // of 0; two flipped bits go unnoticed, an undisturbed frame; a flipped P
    // alone changes no character.
    if (level == 1)
        return {parityBit(characterWithParity(1, random)),
                parityBit(characterWithParity(0, random))};
    const unsigned two = twoDataBits(random);
    if (level == 2)
        return {receivedFrame(2, characterSurviving(two, random), two),
                receivedFrame(2, characterSurviving(0, random), 0)};
    return {receivedFrame(3, characterSurviving(two, random), two),
            receivedFrame(3, characterSurviving(0x80u, random), 0x80u)};
}

}  // namespace exercises
