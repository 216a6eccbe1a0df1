// Line codes: how a bit pattern goes onto the wire. Each code turns the
// bits into two levels per bit (the first and the second half of the bit
// time), in units of the line voltage U: +1, 0 or -1. Lesson 10 draws and
// measures them; the exercises ask for them. Everything here is pure.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace screens::linecode {

using Bits = std::vector<int>;  // 0 or 1 each, in the order sent

enum class Code { Nrz, Rz, Manchester, Ami, Hdb3 };
inline constexpr std::array kCodes = {Code::Nrz, Code::Rz, Code::Manchester, Code::Ami, Code::Hdb3};

// What HDB3 put in place of a bit: its own AMI pulse or zero, or one of the
// pulses of a substituted run of four zeros.
enum class Mark { None, Violation, Balancing };

struct LineSignal {
    std::vector<int> halves;  // two per bit: +1, 0 or -1
    std::vector<Mark> marks;  // one per bit; None except in HDB3

    int level(std::size_t bit, std::size_t half) const { return halves[2 * bit + half]; }
    std::size_t bitCount() const { return marks.size(); }
    bool operator==(const LineSignal&) const = default;
};

// The pulse sent before the pattern, from which AMI and HDB3 alternate:
// -U, so that the pattern's first 1 is +U. HDB3 also starts as if an even
// number of pulses had followed the last violation (so its first run of
// four zeros becomes B00V if the pattern begins with a run of zeros).
inline constexpr int kPulseBefore = -1;

// NRZ, unipolar: 1 = +U for the whole bit, 0 = 0 V.
LineSignal nrz(const Bits& bits);
// RZ, unipolar: 1 = +U for the first half, then back to 0 V.
LineSignal rz(const Bits& bits);
// Manchester after IEEE 802.3, bipolar: 0 = +U then -U (a falling edge in
// mid-bit), 1 = -U then +U (a rising edge).
LineSignal manchester(const Bits& bits);
// AMI: 0 = 0 V, each 1 alternately +U and -U, for the whole bit.
LineSignal ami(const Bits& bits, int pulseBefore = kPulseBefore);
// HDB3: AMI in which every run of four zeros becomes 000V (after an odd
// number of pulses since the last violation) or B00V (after an even
// number); V repeats the polarity of the pulse before it, B follows the
// alternation, so successive violations alternate in polarity.
LineSignal hdb3(const Bits& bits, int pulseBefore = kPulseBefore, bool oddPulsesBefore = false);

LineSignal encode(Code code, const Bits& bits);

// The code's name as the screens show it ("NRZ", "Manchester", ...).
std::string_view nameOf(Code code);
// Whether the code uses -U as well as +U.
bool isBipolar(Code code);

// --- receiving --------------------------------------------------------------

// The levels as they arrive with the pulse of bit `bit` turned over: for the
// unipolar codes 0 V and +U swap in the bit's pulse half (RZ) or whole bit
// (NRZ); for the bipolar ones +U and -U swap; 0 V stays 0 V.
LineSignal withFlippedPulse(Code code, const LineSignal& sent, std::size_t bit);

// What a receiver makes of a line signal: the bits it decodes and the first
// bit at which it sees that the signal breaks its code's rules (-1 if it
// sees nothing wrong). AMI and HDB3 see a bipolar violation: for AMI any
// pulse of the same polarity as the pulse before it, for HDB3 one that is
// not the V of a 000V or B00V or that has the polarity of the violation
// before it.
struct Reception {
    Bits bits;
    int violationAt = -1;
    bool operator==(const Reception&) const = default;
};
Reception receive(Code code, const LineSignal& line, int pulseBefore = kPulseBefore);

// The form an answer of the exercises takes: one character per bit,
// '+', '0' or '-' (the AMI and HDB3 pulses).
std::string pulseText(const LineSignal& signal);

// The two half-bit levels of every bit, the bits parted by blanks: '+',
// '0' or '-' each ("++ 00 -+"), for the text version of the screens.
std::string halfBitLevels(const LineSignal& signal);

}  // namespace screens::linecode
