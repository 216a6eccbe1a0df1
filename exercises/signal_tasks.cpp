// Abtastung und Quantisierung, PCM-Codewort.
#include <cmath>
#include <cstdlib>

#include "exercises/kind_tasks.h"
#include "exercises/task_text.h"
#include "gfx/cp437.h"
#include "screens/pcm_pass.h"

namespace exercises {

using namespace std::string_view_literals;

namespace {

// --- sampling and quantisation -----------------------------------------------

Task levelsForBits(long bits) {
    Task t{.kind = Kind::Sampling, .level = 1};
    t.data = {.variant = Variant::LevelsForBits, .a = bits};
    t.id = join({"sampling/levels/"sv, decimalText(bits)});
    t.prompt = join({"Wie viele Stufen hat ein Quantisierer mit "sv, decimalText(bits), " Bit?"sv});
    // With at most 16 bits the largest answer is 65536, which just fills the five digits.
    t.answer = {.form = AnswerForm::Decimal, .value = 1L << bits, .maxDigits = 5};
    t.rightText = decimalText(1L << bits);
    return t;
}

// The smallest number of bits whose power of two reaches `levels`: 256 gives 8, 257 gives 9, and 1
// gives 0.
long bitsFor(long levels) {
    long bits = 0;
    while ((1L << bits) < levels) ++bits;
    return bits;
}

Task bitsForLevels(long levels) {
    Task t{.kind = Kind::Sampling, .level = 1};
    t.data = {.variant = Variant::BitsForLevels, .a = levels};
    t.id = join({"sampling/bits/"sv, decimalText(levels)});
    t.prompt =
        join({std::string("Wie viele Bit braucht man für "_cp), decimalText(levels), " Stufen?"});
    t.answer = {
        .form = AnswerForm::Decimal, .value = bitsFor(levels), .maxDigits = 2, .unit = "Bit"};
    t.rightText = decimalText(bitsFor(levels));
    return t;
}

Task samplingEnough(long fsKHz, long fmaxKHz) {
    Task t{.kind = Kind::Sampling, .level = 2};
    t.data = {.variant = Variant::SamplingEnough, .a = fsKHz, .b = fmaxKHz};
    t.id = join({"sampling/enough/"sv, decimalText(fsKHz), "/"sv, decimalText(fmaxKHz)});
    t.prompt = join({"Reicht fs = "sv, decimalText(fsKHz), std::string(" kHz für fmax = "_cp),
                     decimalText(fmaxKHz), " kHz (j/n)?"});
    const bool enough = fsKHz > 2 * fmaxKHz;
    t.answer = {.form = AnswerForm::YesNo,
                .value = enough ? 1 : 0,
                .expects = "j (ja) oder n (nein); Bedingung: fs > 2 * fmax, wie in Lektion 7"_cp};
    t.rightText = enough ? "j" : "n";
    return t;
}

Task dataRate(long fsKHz, long bits) {
    Task t{.kind = Kind::Sampling, .level = 3};
    t.data = {.variant = Variant::DataRate, .a = fsKHz, .b = bits};
    t.id = join({"sampling/rate/"sv, decimalText(fsKHz), "/"sv, decimalText(bits)});
    t.prompt = join({"PCM mit fs = "sv, decimalText(fsKHz), " kHz und "sv, decimalText(bits),
                     " Bit: Datenrate in kbit/s = ?"sv});
    t.answer = {
        .form = AnswerForm::Decimal, .value = fsKHz * bits, .maxDigits = 5, .unit = "kbit/s"};
    t.rightText = decimalText(fsKHz * bits);
    return t;
}

Task signalToNoise(long bits) {
    Task t{.kind = Kind::Sampling, .level = 3};
    t.data = {.variant = Variant::SignalToNoise, .a = bits};
    t.id = join({"sampling/sn/"sv, decimalText(bits)});
    t.prompt = join({std::string("Störabstand S/N bei "_cp), decimalText(bits),
                     " Bit in dB = ? (gerundet auf ganze dB)"sv});
    // 6 dB per bit, 6,02 dB per bit, or 6,02 dB per bit + 1,76 dB: each
    // right as a whole number or with one or two decimals.
    const long rough = 6 * bits, fine = (602 * bits + 176 + 50) / 100;
    t.answer = {.form = AnswerForm::Rounded,
                .value = rough,
                .maxDigits = 3,
                .hundredths = {600 * bits, 602 * bits, 602 * bits + 176},
                .unit = "dB",
                .expects = "Zahl in dB, z. B. 48 (mit Komma auch 49,9)"_cp};
    t.rightText = fine != rough ? join({decimalText(rough), " oder "sv, decimalText(fine)})
                                : decimalText(rough);
    return t;
}

constexpr long kSampleRates[] = {8, 11, 16, 22, 24, 32, 44, 48, 88, 96, 192};
constexpr long kWordBits[] = {8, 10, 12, 14, 16, 18, 20, 24};

// --- PCM code words ---------------------------------------------------------

constexpr int kWordWidth = 5;

// The mask keeps the low five bits of the two's complement: -15 becomes 17, written 10001. Values
// outside -16 ... 15 would lose their meaning.
std::string wordOf(long value) {
    return dualText(static_cast<unsigned long>(value) & 0x1Fu, kWordWidth);
}

// The leading zeros belong to the word, so 3 has to be typed as 00011. The value is masked as in
// wordOf, because typed digits carry no minus sign.
Answer wordAnswer(long value) {
    return {.form = AnswerForm::Dual,
            .value = value & 0x1F,
            .exactDigits = kWordWidth,
            .maxDigits = kWordWidth};
}

// Tenths whose last digit is 5 would need the halfway rule; they are left out.
Task sampleToWord(long tenths) {
    Task t{.kind = Kind::PcmWord, .level = 1};
    // Division truncates towards zero, so half a volt is added away from zero first: -152 gives
    // -157 / 10 = -15, 149 gives 154 / 10 = 15, and 3 gives 0.
    const long value = (tenths + (tenths < 0 ? -5 : 5)) / 10;
    t.data = {.variant = Variant::SampleToWord, .a = tenths, .b = value, .width = kWordWidth};
    t.id = join({"pcm/sample/"sv, tenthsText(tenths)});
    t.prompt = join({"Abtastwert "sv, tenthsText(tenths), " V: 5-Bit-Codewort = ?"sv});
    t.answer = wordAnswer(value);
    t.rightText = wordOf(value);
    return t;
}

Task codeWordToSample(long value) {
    Task t{.kind = Kind::PcmWord, .level = 2};
    t.data = {.variant = Variant::CodeWordToSample, .a = value, .width = kWordWidth};
    t.id = join({"pcm/word/"sv, wordOf(value)});
    t.prompt = join({"Codewort "sv, wordOf(value), ": Spannung in V = ?"sv});
    t.answer = {.form = AnswerForm::Decimal, .value = value, .maxDigits = 2, .unit = "V"};
    t.rightText = decimalText(value);
    return t;
}

}  // namespace

// Sample 29 falls on t = 22 * 28 = 616, still within lastT. The interval of 22 stands again in
// sineSampleVolts and in the prompt of sineToWord; all three must change together.
screens::PcmPass sinePass(const TaskData& d) {
    return {.axisX = 20,
            .lastT = 619,
            .sampleInterval = 22,
            .dotInterval = 3,
            .amplitude = d.amplitude,
            .frequency = d.phasePerPixel};
}

// The sample voltage of lesson 9's sine: -v/2 volts, v in pixels, computed
// as the lesson does in single precision.
float sineSampleVolts(const TaskData& d) {
    // The first sample lies at t = 0, hence sample - 1. The minus sign undoes that of the pixel
    // signal, whose y grows downwards, and two pixels make one volt.
    return -screens::pcmSignalAt(sinePass(d), 22.0f * static_cast<float>(d.sample - 1)) / 2;
}

namespace {

// A: whole pixels 10 ... 30; F: tenths of a degree 0,3 ... 9,0; the sample
// 1 ... 29 as in lesson 9. Samples within 0,05 V of a halfway value are
// refused, so a pupil's calculator rounds them as the lesson does.
std::optional<Task> sineToWord(long amplitude, long phaseTenths, long sample) {
    // The data is filled in first because sineSampleVolts reads amplitude, phase and sample from
    // it. A refused sample returns nothing, and the caller has to draw again.
    Task t{.kind = Kind::PcmWord, .level = 3};
    t.data = {.variant = Variant::SineToWord,
              .width = kWordWidth,
              .amplitude = static_cast<float>(amplitude),
              .phasePerPixel = static_cast<float>(phaseTenths) / 10.0f,
              .sample = static_cast<int>(sample)};
    const float volts = sineSampleVolts(t.data);
    // The sign is dropped first, so negative voltages are refused by the same rule: 7.47 V and
    // -7.47 V both have the fraction 0.47 and are left out, while 14.99 V stays.
    const float fraction = std::fabs(volts) - std::floor(std::fabs(volts));
    if (std::fabs(fraction - 0.5f) < 0.05f) return std::nullopt;
    // The amplitude of at most 30 pixels is 15 V, so the value stays in -15 ... 15 and fits the
    // five-bit word.
    const long value = std::lround(volts);
    t.data.b = value;
    // Half of A in tenths is A * 5: 25 pixels give 125 tenths, that is 12.5 V.
    const std::string amplitudeText = tenthsText(amplitude * 5);  // A/2 volts
    const std::string phaseText = tenthsText(phaseTenths);
    const std::string time = decimalText(22 * (sample - 1));
    t.id = join({"pcm/sine/"sv, decimalText(amplitude), "/"sv, decimalText(phaseTenths), "/"sv,
                 decimalText(sample)});
    t.prompt = join({"u = "sv, amplitudeText, std::string(" V * sin("_cp), phaseText,
                     std::string("° * "_cp), time, "): 5-Bit-Codewort = ?"});
    t.answer = wordAnswer(value);
    t.rightText = wordOf(value);
    return t;
}

}  // namespace

Task randomSampling(int level, TaskRandom& random) {
    // The questions with few tasks (16 bit counts, 24 for S/N) come one
    // draw in four, so that none of them comes up in most rounds.
    if (level == 1) {
        if (random.between(0, 3) == 0) return levelsForBits(random.between(1, 16));
        const long bits = random.between(1, 16);
        return bitsForLevels(random.between((1L << (bits - 1)) + 1, 1L << bits));
    }
    if (level == 2) {
        // Never exactly fs = 2 fmax: the books differ on whether that is
        // enough, and a marked task must have one right answer.
        const long fmax = random.between(2, 24);
        long offset = random.between(-4, 3);
        if (offset >= 0) ++offset;
        return samplingEnough(std::max(1L, 2 * fmax + offset), fmax);
    }
    if (random.between(0, 3) == 0) return signalToNoise(random.between(1, 24));
    return dataRate(kSampleRates[random.between(0, std::size(kSampleRates) - 1)],
                    kWordBits[random.between(0, std::size(kWordBits) - 1)]);
}

std::vector<Task> samplingEdges(int level, TaskRandom& random) {
    // One bit, two levels, and one level more than a power of two (drawn).
    if (level == 1)
        return {levelsForBits(1), bitsForLevels(2),
                bitsForLevels((1L << random.between(2, 15)) + 1)};
    // Just above and just below the limit, fmax drawn.
    if (level == 2) {
        const long above = random.between(2, 24), below = random.between(2, 24);
        return {samplingEnough(2 * above + 1, above), samplingEnough(2 * below - 1, below)};
    }
    // Data rates and S/N have no edge worth every round.
    return {};
}

Task randomPcmWord(int level, TaskRandom& random) {
    if (level == 1) {
        for (;;) {
            // The ends round to -15 and 15, so the word 10000 for -16 does not come up.
            const long tenths = random.between(-154, 154);
            // The remainder takes the sign of the number, so -25 leaves -5 and needs its own test.
            if (tenths % 10 != 5 && tenths % 10 != -5) return sampleToWord(tenths);
        }
    }
    if (level == 2) return codeWordToSample(random.between(-15, 15));
    // Draws until sineToWord accepts one; the refused samples are only those close to a halfway
    // value.
    for (;;) {
        if (auto t =
                sineToWord(random.between(10, 30), random.between(3, 90), random.between(1, 29)))
            return *t;
    }
}

std::vector<Task> pcmWordEdges(int level, TaskRandom& random) {
    if (level == 1) return {sampleToWord(-152), sampleToWord(3), sampleToWord(149)};
    if (level == 2) return {codeWordToSample(-15), codeWordToSample(0), codeWordToSample(15)};
    // A sample near the top or the bottom of the range, drawn; t = 0 comes
    // up no more often than any other instant. At A = 30, F = 2,0 the third
    // instant (t = 44) gives 14,99 V, the top word 01111, should the draws
    // find none.
    for (int draw = 0; draw < 1000; ++draw)
        if (auto t =
                sineToWord(random.between(26, 30), random.between(3, 90), random.between(2, 29));
            t && std::labs(t->data.b) >= 13)
            return {*t};
    return {*sineToWord(30, 20, 3)};
}

}  // namespace exercises
