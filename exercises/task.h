// The exercises' pure part: task kinds, one task with its right answer, and
// what a round is made of. Nothing here draws or reads keys, so the task
// screens, the results for a learning platform and printed worksheets all
// build on the same values.
//
// Texts are code page 437 strings like every text of the program
// (cp437::kToUnicode turns them into Unicode).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "screens/binary_codes.h"
#include "screens/line_codes.h"

namespace exercises {

enum class Kind {
    DecimalToDual,
    DualToDecimal,
    Hexadecimal,  // decimal -> hex and hex -> decimal, mixed
    AddSubtract,
    TwosComplement,  // value -> word and word -> value, mixed
    MultiplyDivide,
    Codes,  // BCD, Aiken, Excess-3, Gray words and Gray -> dual
    Parity,
    Sampling,
    PcmWord,
    LineCodes,  // NRZ, RZ, Manchester read; AMI, HDB3 written; a violation found
    Hamming,    // check bits, the flipped bit, the correction; (8,4) too
};

inline constexpr std::array<Kind, 12> kKinds{
    Kind::DecimalToDual,  Kind::DualToDecimal,  Kind::Hexadecimal, Kind::AddSubtract,
    Kind::TwosComplement, Kind::MultiplyDivide, Kind::Codes,       Kind::Parity,
    Kind::Sampling,       Kind::PcmWord,        Kind::LineCodes,   Kind::Hamming,
};

inline constexpr int kLevelCount = 3;  // levels are 1 ... 3

struct KindInfo {
    std::string_view id;    // ASCII, stable: "dec-dual", for files and platforms
    std::string_view name;  // German, as the exercise menu shows it
    char key;               // its key on the exercise menu
    // One line per level: what the tasks of that level ask.
    std::array<std::string_view, kLevelCount> levels;
};

const KindInfo& infoOf(Kind kind);

// The kind of an id, or nothing.
std::optional<Kind> kindOfId(std::string_view id);

// The kind that key `key` chooses on the exercise menu, or nothing.
std::optional<Kind> kindOfKey(char key);

// What a task asks for, so that the screens can draw it and its worked
// solution. Which fields a variant uses is said beside it.
enum class Variant {
    DecimalToDual,      // a -> dual
    DualToDecimal,      // a, shown in `width` bits -> decimal
    DecimalToHex,       // a -> hex
    HexToDecimal,       // a, shown in hex -> decimal
    Add,                // a + b, `width` bits; signed: two's complement words
    Subtract,           // a - b
    ValueToWord,        // two's complement word of a in `width` bits
    WordToValue,        // the value of a's two's complement word of `width` bits
    Multiply,           // a * b, shown in dual
    Divide,             // a : b, shown in dual -> quotient and remainder
    CodeWord,           // the word of decimal a in `code`, `width` bits
    GrayToDual,         // Gray word a of `width` bits -> the dual number
    ParityBit,          // the even parity bit of character a
    ErrorDetected,      // received frame `frame` of character a: error detected?
    ErrorAndCharacter,  // the same, and the character the frame now stands for
    LevelsForBits,      // levels of an a-bit quantiser
    BitsForLevels,      // bits for a levels
    SamplingEnough,     // fs = a kHz enough for fmax = b kHz?
    DataRate,           // fs = a kHz, b bits -> kbit/s
    SignalToNoise,      // about how many dB for a bits?
    SampleToWord,       // sample of a tenths of a volt -> 5-bit word
    CodeWordToSample,   // 5-bit word of value a -> the value in volts
    SineToWord,         // lesson 9's sine at sampling instant `sample` -> 5-bit word
    LineToBits,         // the `width` bits a of `lineCode`'s signal (Manchester: b = 1 for
                        // the convention 1 = falling edge, 0 for IEEE 802.3)
    IsIeeeManchester,   // bits a in Manchester of convention b: IEEE 802.3 (j/n)?
    BitsToPulses,       // the `width` bits a in AMI or HDB3 -> one of + 0 - per bit
    ViolationBit,       // AMI of the `width` bits a, pulse of bit `frame` turned over:
                        // at which bit (1 ...) does the receiver see the violation?
    HammingWord,        // the (7,4) code word of data a (d1 d2 d3 d4)
    HammingPosition,    // received (7,4) word `frame`, at most one bit flipped -> its position
    HammingData,        // the same -> the corrected data bits
    HammingExtended,    // received (8,4) word `frame`, one or two flipped -> count and position
};

struct TaskData {
    Variant variant = Variant::DecimalToDual;
    long a = 0;
    long b = 0;
    int width = 0;  // bits of the words the task shows or asks for
    bool isSigned = false;
    screens::codes::Code code = screens::codes::Code::Bcd;
    // ErrorDetected, ErrorAndCharacter: the eight received bits (bit i =
    // Di, bit 7 = P) and which of them were flipped on the way. The
    // Hamming variants: the received word, position p in bit p - 1.
    unsigned frame = 0;
    unsigned flipped = 0;
    // SineToWord: lesson 9's signal, v = -A sin(t F degrees) pixels, the
    // sample voltage -v/2 volts at t = 22 (sample - 1).
    float amplitude = 0;      // A, pixels (the peak-to-peak voltage in V)
    float phasePerPixel = 0;  // F, degrees
    int sample = 0;           // 1 ... 29
    screens::linecode::Code lineCode = screens::linecode::Code::Nrz;
};

// The form an answer is typed in, and how it is compared.
enum class AnswerForm {
    Dual,               // digits 0/1, blanks allowed
    Decimal,            // whole number, optional minus sign
    Hex,                // 0-9 a-f, optional 0x or h
    YesNo,              // j or n
    QuotientRemainder,  // two dual numbers: "1101 R 10", "1101 r 10", "1101 10"
    YesNoCharacter,     // j or n, a blank, the character: "j K"
    Pulses,             // one of + 0 - per bit, blanks allowed: "+0-0 +-"
    ErrorsAndPosition,  // the number of errors, for one error its position: "1 5", "2"
};

struct Answer {
    AnswerForm form = AnswerForm::Decimal;
    long value = 0;  // the number; YesNo, YesNoCharacter: 1 for j, 0 for n
    // QuotientRemainder: the remainder; YesNoCharacter: its code;
    // ErrorsAndPosition: the position of a single error.
    long second = 0;
    // Another value that counts as right (the two rules of thumb for S/N).
    std::optional<long> alternative{};
    // Dual: a word must have exactly this many digits (0: any number of
    // digits up to maxDigits, leading zeros allowed).
    int exactDigits = 0;
    int maxDigits = 0;  // the most digits (without blanks) an answer may have
    // Pulses: exactDigits characters, two bits each from the last in the
    // low bits of `value` (0 for 0, 1 for +, 2 for -).
};

struct Task {
    Kind kind = Kind::DecimalToDual;
    int level = 1;
    std::string id{};      // ASCII, unique within its kind and level: "dec-dual/2026"
    std::string prompt{};  // the question as one line: "2026 = ? (dual)"
    Answer answer{};
    std::string rightText{};  // the right answer as the result table shows it
    TaskData data{};
};

}  // namespace exercises
