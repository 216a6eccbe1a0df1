// Leitungscodes: read NRZ, RZ and Manchester, write AMI and HDB3, find the
// bit at which an AMI receiver sees a bipolar violation.
#include "exercises/line_code_tasks.h"

#include "exercises/kind_tasks.h"
#include "exercises/task_text.h"
#include "gfx/cp437.h"

namespace exercises {

using namespace std::string_view_literals;
using screens::linecode::Code;

// Shifts from the top place down, so leading zeros are kept: a = 5 with width 4 gives 0 1 0 1.
screens::linecode::Bits lineBitsOf(const TaskData& d) {
    screens::linecode::Bits bits;
    for (int place = d.width - 1; place >= 0; --place)
        bits.push_back(static_cast<int>((d.a >> place) & 1));
    return bits;
}

// Picture, worked answer and description all depend on this one result. The fields of d change
// their meaning with the task: b is the Manchester convention here, and frame is the index of the
// turned pulse, counted from 0, for ViolationBit alone.
screens::linecode::LineSignal lineSignalOf(const TaskData& d) {
    const auto bits = lineBitsOf(d);
    auto signal = screens::linecode::encode(d.lineCode, bits);
    // Negating every half bit swaps rising and falling edges, which turns the IEEE signal into the
    // opposite convention without a second encoder.
    if (d.lineCode == Code::Manchester && d.b == 1)
        for (int& level : signal.halves) level = -level;  // 1 = falling edge
    if (d.variant == Variant::ViolationBit)
        signal = screens::linecode::withFlippedPulse(d.lineCode, signal,
                                                     static_cast<std::size_t>(d.frame));
    return signal;
}

// Two bits per pulse, first pulse in the highest place: "+0-" becomes (1 * 4 + 0) * 4 + 2 = 18.
// The 12 pulses of an HDB3 word need 24 bits and so fit a 32-bit long. Leading zeros leave no
// trace in the number, which is why pulsesText has to be told the count.
long packedPulses(std::string_view pulses) {
    long packed = 0;
    for (char c : pulses) packed = packed * 4 + (c == '+' ? 1 : c == '-' ? 2 : 0);
    return packed;
}

std::string pulsesText(long packed, int count) {
    std::string text(static_cast<std::size_t>(count), '0');
    // Fills from the right, because the last pulse sits in the lowest two bits: 18 with count 3
    // gives '-', then '0', then '+'.
    for (int i = count - 1; i >= 0; --i, packed /= 4)
        text[static_cast<std::size_t>(i)] = packed % 4 == 1 ? '+' : packed % 4 == 2 ? '-' : '0';
    return text;
}

ParsedPulses parsePulses(std::string_view typed, int count) {
    const std::string hint = join(
        {"Für jedes Bit ein Zeichen +, 0 oder -, genau "_cp, decimalText(count), ", z. B. +0-0"sv});
    std::string pulses;
    for (char c : typed) {
        // Blanks are dropped before counting, so "+0 -0" has four pulses.
        if (c == ' ' || c == '\t') continue;
        if (c != '+' && c != '-' && c != '0') return {std::nullopt, hint};
        pulses += c;
    }
    // Too few, too many or no pulses at all get the same hint as a wrong character. The check must
    // come before packing, since "0+" and "+" pack to the same value.
    if (static_cast<int>(pulses.size()) != count) return {std::nullopt, hint};
    return {packedPulses(pulses), {}};
}

namespace {

// Tied to the range 0 to 255 in randomLineCodes and to the "8 Bit" and "1 ... 8" in the prompts;
// change them together.
constexpr int kReadBits = 8;

// Counts the groups of four from the left: 0xB2 with width 8 reads 1011 0010. They match hex
// digits as long as the width is a multiple of 4, as 8 and 12 are.
std::string groupedBits(long bits, int width) {
    const std::string all = dualText(static_cast<unsigned long>(bits), width);
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0 && i % 4 == 0) text += ' ';
        text += all[i];
    }
    return text;
}

Answer bitsAnswer(long bits) {
    return {
        .form = AnswerForm::Dual, .value = bits, .exactDigits = kReadBits, .maxDigits = kReadBits};
}

std::string_view lowerName(Code code) {
    switch (code) {
        case Code::Nrz: return "nrz";
        case Code::Rz: return "rz";
        case Code::Manchester: return "manchester";
        case Code::Ami: return "ami";
        case Code::Hdb3: return "hdb3";
    }
    return "";
}

// The level follows from the code: Manchester is level 2, NRZ and RZ level 1. fallingOne matters
// for Manchester alone, where it goes into the id and the prompt as well, because the same bits
// then give another signal.
Task lineToBits(Code code, long bits, bool fallingOne) {
    Task t{.kind = Kind::LineCodes, .level = code == Code::Manchester ? 2 : 1};
    t.data = {.variant = Variant::LineToBits,
              .a = bits,
              .b = fallingOne ? 1 : 0,
              .width = kReadBits,
              .lineCode = code};
    t.id = join({"line-codes/"sv, lowerName(code), fallingOne ? "-falling/"sv : "/"sv,
                 dualText(static_cast<unsigned long>(bits), kReadBits)});
    const std::string_view convention = code != Code::Manchester ? ""sv
                                        : fallingOne             ? " (1 = fallende Flanke)"sv
                                                                 : " (IEEE 802.3)"sv;
    t.prompt = join({"Welche 8 Bit zeigt das "sv, screens::linecode::nameOf(code), "-Signal"sv,
                     convention, "?"sv});
    t.answer = bitsAnswer(bits);
    t.rightText = dualText(static_cast<unsigned long>(bits), kReadBits);
    return t;
}

// The bits are given and the convention is asked for. With fallingOne the signal is inverted
// against IEEE 802.3, so the right answer is no, value 0. The id names the convention, which keeps
// the two tasks on the same bits apart.
Task isIeeeManchester(long bits, bool fallingOne) {
    Task t{.kind = Kind::LineCodes, .level = 2};
    t.data = {.variant = Variant::IsIeeeManchester,
              .a = bits,
              .b = fallingOne ? 1 : 0,
              .width = kReadBits,
              .lineCode = Code::Manchester};
    t.id = join({"line-codes/convention/"sv, fallingOne ? "falling/"sv : "ieee/"sv,
                 dualText(static_cast<unsigned long>(bits), kReadBits)});
    t.prompt = join(
        {"Manchester-Signal von "sv, groupedBits(bits, kReadBits), ": nach IEEE 802.3 (j/n)?"sv});
    t.answer = {.form = AnswerForm::YesNo, .value = fallingOne ? 0 : 1};
    t.rightText = fallingOne ? "n" : "j";
    return t;
}

Task bitsToPulses(Code code, long bits, int width) {
    Task t{.kind = Kind::LineCodes, .level = 3};
    t.data = {.variant = Variant::BitsToPulses, .a = bits, .width = width, .lineCode = code};
    t.id = join({"line-codes/"sv, lowerName(code), "/"sv,
                 dualText(static_cast<unsigned long>(bits), width)});
    t.prompt = join({screens::linecode::nameOf(code), " von "sv, groupedBits(bits, width),
                     ": Impulse (+, 0, -) = ?"sv});
    // t.data must be complete before this call, as the signal is built from it. HDB3 with 0x860,
    // that is 1000 0110 0000, gives +000+-+-00-0: one pulse before the first four zeros makes
    // 000V, two pulses before the next four make B00V.
    const std::string pulses = screens::linecode::pulseText(lineSignalOf(t.data));
    t.answer = {.form = AnswerForm::Pulses,
                .value = packedPulses(pulses),
                .exactDigits = width,
                .maxDigits = width};
    t.rightText = pulses;
    return t;
}

// flipped counts from 0 at the first bit sent and must name a 1, since a 0 in AMI has no pulse to
// turn over. Id, prompt and answer count from 1.
Task violationBit(long bits, int flipped) {
    Task t{.kind = Kind::LineCodes, .level = 3};
    t.data = {.variant = Variant::ViolationBit,
              .a = bits,
              .width = kReadBits,
              .frame = static_cast<unsigned>(flipped),
              .lineCode = Code::Ami};
    t.id = join({"line-codes/violation/"sv, dualText(static_cast<unsigned long>(bits), kReadBits),
                 "/"sv, decimalText(flipped + 1)});
    // The answer comes from running the receiver over the damaged signal, so it is the place where
    // the violation shows and not simply the parameter.
    const auto r = screens::linecode::receive(Code::Ami, lineSignalOf(t.data));
    t.prompt = "Empfangenes AMI-Signal: bei welchem Bit (1 ... 8) zeigt sich die Verletzung?";
    t.answer = {.form = AnswerForm::Decimal, .value = r.violationAt + 1, .maxDigits = 1};
    t.rightText = decimalText(r.violationAt + 1);
    return t;
}

// HDB3 words of 12 bits with at least one run of four zeros.
bool hasFourZeros(long bits, int width) {
    int zeros = 0;
    for (int place = width - 1; place >= 0; --place) {
        // A 1 resets the count, so the zeros must be adjacent: 1000 0110 0000 qualifies, 1000 1000
        // 1000 does not.
        zeros = (bits >> place) & 1 ? 0 : zeros + 1;
        if (zeros == 4) return true;
    }
    return false;
}

}  // namespace

Task randomLineCodes(int level, TaskRandom& random) {
    const long bits = random.between(0, 255);
    if (level == 1) return lineToBits(random.coin() ? Code::Nrz : Code::Rz, bits, false);
    if (level == 2) {
        // Applies to the reading task, where one in four uses the falling convention. The yes/no
        // task draws its own coin, so that "n" is not the rare answer.
        const bool falling = random.between(0, 3) == 0;
        return random.coin() ? lineToBits(Code::Manchester, bits, falling)
                             : isIeeeManchester(bits, random.coin());
    }
    switch (random.between(0, 2)) {
        case 0: return bitsToPulses(Code::Ami, bits, kReadBits);
        case 1:
            // Draws again until the word has four zeros in a row; without them HDB3 would look
            // just like AMI.
            for (;;) {
                const long word = random.between(0, 4095);
                if (hasFourZeros(word, 12)) return bitsToPulses(Code::Hdb3, word, 12);
            }
        default: break;
    }
    // A pulse to turn over: one of the 1 bits (an AMI 0 has none).
    for (long word = bits;; word = random.between(1, 255)) {
        // A word of zeros has no 1 to pick, and the inner loop would never end. This can happen
        // just for the first word, as the later ones start at 1.
        if (word == 0) continue;
        for (;;) {
            const int bit = static_cast<int>(random.between(0, kReadBits - 1));
            if ((word >> (kReadBits - 1 - bit)) & 1) return violationBit(word, bit);
        }
    }
}

std::vector<Task> lineCodesEdges(int level) {
    // All zeros and all ones: NRZ without a single change; 1010 1010.
    if (level == 1)
        return {lineToBits(Code::Nrz, 0x00, false), lineToBits(Code::Rz, 0xFF, false),
                lineToBits(Code::Nrz, 0xAA, false)};
    // The first and the last task show the same signal, a falling edge in every bit: it reads 0000
    // 0000 by IEEE 802.3 and 1111 1111 in the opposite convention.
    if (level == 2)
        return {lineToBits(Code::Manchester, 0x00, false), isIeeeManchester(0xB2, true),
                lineToBits(Code::Manchester, 0xFF, true)};
    // The textbook word 1 0000 11 0000 0 (without its last zero):
    // a 000V and a B00V; the first pulse turned over against the -U before.
    return {bitsToPulses(Code::Hdb3, 0x860, 12), bitsToPulses(Code::Ami, 0xFF, kReadBits),
            violationBit(0x81, 0)};
}

}  // namespace exercises
