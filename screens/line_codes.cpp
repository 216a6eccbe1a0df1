/*
 * Turns bit patterns into half-bit levels and decodes such levels back into bits, without any
 * drawing. The encoders share one builder: NRZ, RZ and Manchester are complete after it, while AMI
 * and HDB3 let it lay down zeros and then write pulses over them, carrying the last polarity
 * along. Receiving samples the halves and, for AMI and HDB3, follows the polarity to find
 * violations. A signal holds two halves and one mark per bit, and the indexing relies on that
 * ratio.
 */
#include "screens/line_codes.h"

#include <cstdlib>

namespace screens::linecode {

namespace {

// Picks one of two level pairs for each bit; a nonzero bit counts as 1. Empty input gives an empty
// signal.
LineSignal twoLevelsPerBit(const Bits& bits, int first0, int second0, int first1, int second1) {
    LineSignal s;
    for (int bit : bits) {
        s.halves.push_back(bit ? first1 : first0);
        s.halves.push_back(bit ? second1 : second0);
        s.marks.push_back(Mark::None);
    }
    return s;
}

// Overwrites a bit that is already there, so the signal must have been built to full length first.
void putWholeBit(LineSignal& s, std::size_t bit, int level, Mark mark) {
    s.halves[2 * bit] = s.halves[2 * bit + 1] = level;
    s.marks[bit] = mark;
}

}  // namespace

LineSignal nrz(const Bits& bits) { return twoLevelsPerBit(bits, 0, 0, 1, 1); }
LineSignal rz(const Bits& bits) { return twoLevelsPerBit(bits, 0, 0, 1, 0); }
LineSignal manchester(const Bits& bits) { return twoLevelsPerBit(bits, 1, -1, -1, 1); }

LineSignal ami(const Bits& bits, int pulseBefore) {
    LineSignal s = twoLevelsPerBit(bits, 0, 0, 0, 0);
    int last = pulseBefore;
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (bits[i]) {
            // Flipping before writing makes the first pulse the opposite of pulseBefore: from -1,
            // the bits 1 0 1 1 become +, 0, -, +. A zero leaves the polarity alone.
            last = -last;
            putWholeBit(s, i, last, Mark::None);
        }
    return s;
}

LineSignal hdb3(const Bits& bits, int pulseBefore, bool oddPulsesBefore) {
    LineSignal s = twoLevelsPerBit(bits, 0, 0, 0, 0);
    int last = pulseBefore;
    // Only the parity of this count is tested, so 1 or 0 can stand for any odd or even history.
    int pulsesSinceViolation = oddPulsesBefore ? 1 : 0;
    int zeros = 0;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (bits[i]) {
            zeros = 0;
            last = -last;
            putWholeBit(s, i, last, Mark::None);
            ++pulsesSinceViolation;
            continue;
        }
        if (++zeros < 4) continue;
        // The fourth zero of a run: 000V or B00V.
        zeros = 0;
        // An even count needs the extra pulse B, which flips the polarity before V repeats it.
        // With the default arguments, 0000 becomes +00+, whereas 10000 becomes +000+ because one
        // pulse has been counted.
        if (pulsesSinceViolation % 2 == 0) {
            last = -last;
            putWholeBit(s, i - 3, last, Mark::Balancing);
        }
        putWholeBit(s, i, last, Mark::Violation);
        // Neither B nor V is counted, so a second run of four zeros straight after this one takes
        // B00V with the other polarity: +000+ is followed by -00-.
        pulsesSinceViolation = 0;
    }
    return s;
}

LineSignal encode(Code code, const Bits& bits) {
    switch (code) {
        case Code::Nrz: return nrz(bits);
        case Code::Rz: return rz(bits);
        case Code::Manchester: return manchester(bits);
        case Code::Ami: return ami(bits);
        case Code::Hdb3: return hdb3(bits);
    }
    return {};
}

std::string_view nameOf(Code code) {
    switch (code) {
        case Code::Nrz: return "NRZ";
        case Code::Rz: return "RZ";
        case Code::Manchester: return "Manchester";
        case Code::Ami: return "AMI";
        case Code::Hdb3: return "HDB3";
    }
    return "";
}

bool isBipolar(Code code) { return code != Code::Nrz && code != Code::Rz; }

LineSignal withFlippedPulse(Code code, const LineSignal& sent, std::size_t bit) {
    LineSignal s = sent;
    // A bit beyond the end leaves the copy unchanged.
    if (bit >= s.bitCount()) return s;
    const auto flip = [&](std::size_t half) {
        int& level = s.halves[2 * bit + half];
        level = isBipolar(code) ? -level : 1 - level;
    };
    flip(0);
    // The second half of an RZ bit is 0 V for both bit values and carries no pulse, so it is left
    // as it is.
    if (code != Code::Rz) flip(1);
    return s;
}

namespace {

Reception receiveBipolar(const LineSignal& line, int pulseBefore, bool hdb3Rules) {
    Reception r;
    int last = pulseBefore;
    int lastViolation = 0;  // its polarity, 0 before the first
    const std::size_t n = line.bitCount();
    // Pulses of these codes fill the whole bit, so the first half is enough to judge it.
    const auto at = [&](std::size_t i) { return line.level(i, 0); };
    for (std::size_t i = 0; i < n; ++i) {
        const int level = at(i);
        r.bits.push_back(level != 0);
        if (level == 0) continue;
        if (level == last) {
            // 000V or B00V: the three bits before the V are zeros, or a
            // pulse of the V's polarity and two zeros.
            const bool substituted = hdb3Rules && i >= 3 && at(i - 1) == 0 && at(i - 2) == 0 &&
                                     (at(i - 3) == 0 || at(i - 3) == level) &&
                                     level != lastViolation;
            // Only the first violation is recorded. Decoding goes on after it, and the offending
            // pulse stays in the result as a 1.
            if (!substituted) {
                if (r.violationAt < 0) r.violationAt = static_cast<int>(i);
            } else {
                // V, and B if there is one, were taken for 1s when they were read; this turns them
                // back into zeros. Thus +000+ decodes to 10000.
                for (std::size_t k = i - 3; k <= i; ++k) r.bits[k] = 0;
            }
            // A rejected violation is remembered too, so the next one is compared with its
            // polarity.
            lastViolation = level;
        }
        last = level;
    }
    return r;
}

}  // namespace

Reception receive(Code code, const LineSignal& line, int pulseBefore) {
    Reception r;
    switch (code) {
        case Code::Nrz:
        case Code::Rz:
            // The receiver samples the first half, where a 1 has its pulse.
            for (std::size_t i = 0; i < line.bitCount(); ++i)
                r.bits.push_back(line.level(i, 0) > 0);
            return r;
        case Code::Manchester:
            // A rising edge gives 1; a falling edge or two equal halves give 0. No violation is
            // reported for this code.
            for (std::size_t i = 0; i < line.bitCount(); ++i)
                r.bits.push_back(line.level(i, 1) > line.level(i, 0));
            return r;
        case Code::Ami: return receiveBipolar(line, pulseBefore, false);
        case Code::Hdb3: return receiveBipolar(line, pulseBefore, true);
    }
    return r;
}

// Looks at the first half of each bit only, which is the full picture just for codes that hold one
// level through the bit.
std::string pulseText(const LineSignal& signal) {
    std::string text;
    for (std::size_t i = 0; i < signal.bitCount(); ++i) {
        const int level = signal.level(i, 0);
        text += level > 0 ? '+' : level < 0 ? '-' : '0';
    }
    return text;
}

std::string halfBitLevels(const LineSignal& signal) {
    const auto sign = [](int level) { return level > 0 ? '+' : level < 0 ? '-' : '0'; };
    std::string text;
    for (std::size_t i = 0; i < signal.bitCount(); ++i) {
        if (i > 0) text += ' ';
        text += sign(signal.level(i, 0));
        text += sign(signal.level(i, 1));
    }
    return text;
}

}  // namespace screens::linecode
