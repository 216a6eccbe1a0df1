// Worked solutions of the number kinds and of codes, parity, sampling and PCM.
#include <bit>
#include <cmath>
#include <cstdlib>

#include "exercises/kind_tasks.h"
#include "exercises/task_text.h"
#include "exercises/worked_solution.h"
#include "gfx/cp437.h"

namespace exercises {

using namespace std::string_view_literals;

namespace {

using Line = SolutionLine;
using Style = SolutionLine::Style;

Line text(std::string s) { return {Style::Text, std::move(s)}; }
Line text(std::initializer_list<std::string_view> parts) { return {Style::Text, join(parts)}; }
// The shift moves the number left by whole places; at 0 its last digit stands on the common
// column.
Line digits(std::string s, int shift = 0) { return {Style::Digits, std::move(s), shift}; }
// The length of the text is the length of the drawn line, one '-' for each digit place, so places
// must not be negative.
Line rule(int places, int shift = 0) {
    return {Style::Rule, std::string(static_cast<std::size_t>(places), '-'), shift};
}
Line result(std::string s) { return {Style::Result, std::move(s)}; }
Line result(std::initializer_list<std::string_view> parts) { return {Style::Result, join(parts)}; }
// Makes an owned string of a literal, for headings and for places where both branches of a choice
// must have the same type.
std::string cp(std::string_view s) { return std::string(s); }

std::string powerOfTwo(int exponent) { return "2^" + decimalText(exponent); }

// Lesson 2's repeated division: value : 2 = quotient, remainder, until 0.
WorkedSolution repeatedDivision(long value) {
    WorkedSolution w{
        cp("Rechenweg: wiederholt durch 2 teilen, die Reste von unten nach oben lesen"_cp), {}};
    long v = value;
    // The body runs before the test, so that 0 still gets its row "0 : 2 = 0 Rest 0". For 6 the
    // rows leave the remainders 0, 1, 1, read from the bottom as 110. The value must not be
    // negative, or the remainders would be negative too.
    do {
        // The tabs split the row into the cells that the Row style aligns.
        w.lines.push_back({Style::Row, decimalText(v) + "\t: 2 =\t" + decimalText(v / 2) +
                                           "\tRest\t" + decimalText(v % 2)});
        v /= 2;
    } while (v != 0);
    w.lines.push_back(result(
        {decimalText(value), " = "sv, dualText(static_cast<unsigned long>(value)), " (dual)"sv}));
    return w;
}

// Lesson 2's weight sum: each 1 contributes the weight of its place.
WorkedSolution weightSum(long value, int width) {
    WorkedSolution w{cp("Rechenweg: jede 1 zählt die Wertigkeit ihrer Stelle"_cp), {}};
    const std::string word = dualText(static_cast<unsigned long>(value), width);
    std::string weights, sum;
    for (int i = 0; i < width; ++i) {
        // The word is read from the left, so place i has the exponent width - 1 - i: in a word of
        // 4 places the first has the weight 8.
        const int exponent = width - 1 - i;
        if (word[static_cast<std::size_t>(i)] == '1') {
            if (!sum.empty()) sum += " + ";
            sum += decimalText(1L << exponent);
        }
    }
    w.lines.push_back(text({"Stellen:      "sv, word}));
    for (int i = 0; i < width; ++i) {
        const int exponent = width - 1 - i;
        if (word[static_cast<std::size_t>(i)] == '1')
            weights += (weights.empty() ? "" : ", ") + powerOfTwo(exponent) + " = " +
                       decimalText(1L << exponent);
    }
    w.lines.push_back(
        text({"Einsen bei:   "sv, (weights.empty() ? std::string("keiner Stelle"sv) : weights)}));
    // A plus sign in the sum shows that it has at least two terms, and only then is the total
    // added. 0101 gives "0101 = 4 + 1 = 5", 0100 just "0100 = 4", and a word without ones "0000 =
    // 0". pcmSolution takes over the text of the last line, so this result must stay last.
    w.lines.push_back(
        result({word, " = "sv, (sum.empty() ? "0"sv : std::string_view(sum)),
                (sum.find('+') != std::string::npos ? " = "sv : ""sv),
                (sum.find('+') != std::string::npos ? decimalText(value) : std::string())}));
    return w;
}

// Lesson 3's nibble groups: four dual places make one hex digit.
WorkedSolution nibbleGroups(long value, bool toHex) {
    WorkedSolution w{cp("Rechenweg: je 4 Dualstellen (ein Nibble) sind eine Hexziffer"_cp), {}};
    const std::string hex = hexText(static_cast<unsigned long>(value));
    std::string nibbles, spacedHex;
    for (char h : hex) {
        // Digits sort before letters in the character set, so one comparison separates them; the
        // letters must be capitals. 'F' - 'A' + 10 gives 15.
        const int d = h <= '9' ? h - '0' : h - 'A' + 10;
        nibbles += (nibbles.empty() ? "" : "  ") + dualText(static_cast<unsigned long>(d), 4);
        spacedHex += (spacedHex.empty() ? "" : "     ") + std::string("   ") + h;
    }
    // On the way to hex the dual number comes first, as the step that the nibbles are cut from.
    // The other direction shows the place values instead.
    if (toHex)
        w.lines.push_back(text({decimalText(value), " = "sv,
                                dualText(static_cast<unsigned long>(value)), " (dual)"sv}));
    w.lines.push_back(text({"Nibbles:  "sv, nibbles}));
    w.lines.push_back(text({"Hex:      "sv, spacedHex}));
    if (!toHex) {
        std::string sum;
        for (std::size_t i = 0; i < hex.size(); ++i) {
            const int d = hex[i] <= '9' ? hex[i] - '0' : hex[i] - 'A' + 10;
            const int exponent = static_cast<int>(hex.size() - 1 - i);
            if (!sum.empty()) sum += " + ";
            // A hex place is worth 16^exponent, which is 2^(4 * exponent), so a shift gives the
            // weight. 2F becomes "2*16 + 15*1", which is 47.
            sum += decimalText(d) + "*" + decimalText(1L << (4 * exponent));
        }
        w.lines.push_back(text({"Stellenwerte: "sv, sum}));
    }
    w.lines.push_back(result({hex, " (hex) = "sv, decimalText(value)}));
    return w;
}

WorkedSolution codeWordSolution(const TaskData& d) {
    using screens::codes::Code;
    const auto& info = screens::codes::infoOf(d.code);
    // Gray is worked out on the whole number, while the other codes translate each decimal digit
    // by itself, so the two ways share no steps.
    if (d.code == Code::Gray) {
        WorkedSolution w{
            cp("Rechenweg: Gray-Bit = XOR der Dualstelle mit ihrer linken Nachbarin"_cp), {}};
        const auto v = static_cast<unsigned long>(d.a);
        w.lines.push_back(text({decimalText(d.a), " = "sv, dualText(v, d.width), " (dual)"sv}));
        // Both numbers are written with the same width, so each digit stands above its left
        // neighbour from the original word. For 6 in 4 places, 0110 over 0011 gives 0101.
        w.lines.push_back(digits(dualText(v, d.width)));
        w.lines.push_back(digits(dualText(v >> 1, d.width)));
        w.lines.push_back(
            text("XOR (die Zahl und die um eine Stelle nach rechts geschobene Zahl):"));
        w.lines.push_back(rule(d.width));
        w.lines.push_back(digits(dualText(v ^ (v >> 1), d.width)));
        w.lines.push_back(
            result({decimalText(d.a), " im Gray-Code = "sv, dualText(v ^ (v >> 1), d.width)}));
        return w;
    }
    WorkedSolution w{"Rechenweg: jede Dezimalziffer wird ein eigenes 4-Bit-Wort (Tetrade)", {}};
    // The weights also choose the explanation: a code without any is explained as Excess-3, so
    // another code without weights would need a branch of its own.
    if (!info.weights.empty())
        w.lines.push_back(
            text({std::string(info.name), " hat die Wertigkeiten "sv, std::string(info.weights)}));
    else
        w.lines.push_back(text(cp("Exzess-3: der Dualwert der Ziffer plus 3"_cp)));
    // Each decimal digit takes 4 bits, so d.width must be a multiple of 4: a width of 8 means two
    // digits.
    const int digitsCount = d.width / 4;
    std::string word;
    const std::string number = digitsText(d.a, digitsCount);
    for (char c : number) {
        // The result is dereferenced without a test, which relies on every character being a digit
        // from 0 to 9 that has a word in this code. In Excess-3, the number 47 gives 0111 and
        // 1010, joined to 01111010.
        const unsigned tetrade = *screens::codes::codeWord(d.code, c - '0');
        w.lines.push_back(
            text({"Ziffer "sv, std::string_view(&c, 1), "  ->  "sv, dualText(tetrade, 4)}));
        word += dualText(tetrade, 4);
    }
    w.lines.push_back(result({number, " im "sv, std::string(info.name), "-Code = "sv, word}));
    return w;
}

WorkedSolution grayToDualSolution(const TaskData& d) {
    WorkedSolution w{cp("Rechenweg: von links, Dualbit = linkes Dualbit XOR Gray-Bit"_cp), {}};
    // d.a holds the dual value, that is, the answer; the Gray word of the task is computed from it
    // again.
    const auto value = static_cast<unsigned long>(d.a);
    const std::string gray = dualText(value ^ (value >> 1), d.width);
    const std::string dual = dualText(value, d.width);
    w.lines.push_back(text({"Gray:  "sv, gray}));
    std::string line;
    for (int i = 0; i < d.width; ++i) {
        // The first bit is copied, and each later one is the dual bit just found XOR the next Gray
        // bit. Gray 0101 gives 0, then 0 XOR 1 = 1, 1 XOR 0 = 1 and 1 XOR 1 = 0, so 0110. Only the
        // first four bits are written out, to keep the line short; a longer word ends in dots.
        if (i == 0)
            line = std::string("1. Bit übernehmen: "_cp) + dual[0];
        else if (i < 4)
            line += std::string(",  ") + dual[static_cast<std::size_t>(i - 1)] + " XOR " +
                    gray[static_cast<std::size_t>(i)] + " = " + dual[static_cast<std::size_t>(i)];
    }
    if (d.width > 4) line += ", ...";
    w.lines.push_back(text(line));
    w.lines.push_back(text({"Dual:  "sv, dual}));
    w.lines.push_back(result({"Gray "sv, gray, " = "sv, dualText(value), " (dual)"sv}));
    return w;
}

std::string frameBitsText(unsigned frame) {
    std::string bits;
    // The lowest bit comes first, the reverse of the usual way to write a dual number, and bit 7,
    // the parity bit, follows after the bar. The character 'A', 0x41, with P = 0 reads "1 0 0 0 0
    // 0 1 | 0".
    for (int i = 0; i < 7; ++i) bits += (frame >> i) & 1u ? "1 " : "0 ";
    return bits + "| " + ((frame >> 7) & 1u ? "1" : "0");
}

WorkedSolution paritySolution(const TaskData& d) {
    const auto code = static_cast<unsigned>(d.a);
    if (d.variant == Variant::ParityBit) {
        WorkedSolution w{cp("Rechenweg: die Einsen zählen; P macht ihre Anzahl gerade"_cp), {}};
        // The remainder of the count by 2 is P itself: 'C', 0x43, has three ones, so P = 1 brings
        // the total to four.
        const int ones = std::popcount(code);
        w.lines.push_back(text({quotedCharacter(code), " = "sv, asciiBitsText(code), ": "sv,
                                decimalText(ones), (ones == 1 ? " Eins"sv : " Einsen"sv)}));
        w.lines.push_back(text(ones % 2 ? cp("ungerade Anzahl: P = 1 macht sie gerade"_cp)
                                        : cp("schon gerade: P = 0"_cp)));
        w.lines.push_back(result({"P = "sv, decimalText(ones % 2)}));
        return w;
    }
    WorkedSolution w{cp("Rechenweg: die Einsen in D0 ... D6 und P zählen"_cp), {}};
    // The received count includes P, so an undisturbed frame has an even number of ones and an odd
    // number reveals an error.
    const int ones = std::popcount(d.frame);
    const int flips = std::popcount(d.flipped);
    w.lines.push_back(text({"empfangen D0 ... D6 | P:  "sv, frameBitsText(d.frame)}));
    w.lines.push_back(
        text({decimalText(ones), (ones == 1 ? " Eins: "sv : " Einsen: "sv),
              (ones % 2 ? "ungerade -> Fehler erkannt"sv : "gerade -> kein Fehler erkannt"sv)}));
    // The frame that was sent is rebuilt from the character, with its seven data bits and the even
    // parity in bit 7. For 0x43 that is 0xC3.
    w.lines.push_back(text(
        {"gesendet war "sv, quotedCharacter(code), " = "sv,
         frameBitsText((code & 0x7Fu) | ((static_cast<unsigned>(std::popcount(code)) & 1u) << 7)),
         cp(", gestört: "_cp), decimalText(flips), " Bit"sv}));
    // Two bits flipped the same way change the count by 2, and two flipped in opposite ways leave
    // it as it was. It stays even in both cases, which is why the answer can be "n" in spite of
    // the errors.
    if (flips == 2)
        w.lines.push_back(text(cp(
            "Zwei gestörte Bit ändern die Anzahl der Einsen um 2 oder 0: Die Prüfung merkt es nicht."_cp)));
    // Without P these are the data bits as they arrived, so the character named in the answer is
    // the received one, which may differ from the one sent.
    const unsigned now = d.frame & 0x7Fu;
    if (d.variant == Variant::ErrorAndCharacter) {
        w.lines.push_back(text(
            {"D6 ... D0 = "sv, asciiBitsText(now), " ist das Zeichen "sv, quotedCharacter(now)}));
        // The view in the next statement needs the address of a char, so the character is kept in
        // a variable that outlives the call.
        const char character = static_cast<char>(now);
        w.lines.push_back(result({ones % 2 ? "j "sv : "n "sv, std::string_view(&character, 1)}));
    } else {
        w.lines.push_back(result(ones % 2 ? "j" : "n"));
    }
    return w;
}

WorkedSolution samplingSolution(const TaskData& d) {
    switch (d.variant) {
        case Variant::LevelsForBits: {
            WorkedSolution w{cp("Regel: n Bit unterscheiden 2^n Stufen"_cp), {}};
            w.lines.push_back(result(
                {powerOfTwo(static_cast<int>(d.a)), " = "sv, decimalText(1L << d.a), " Stufen"sv}));
            return w;
        }
        case Variant::BitsForLevels: {
            WorkedSolution w{cp("Regel: die kleinste Bitzahl n mit 2^n >= Stufenzahl"_cp), {}};
            // The search goes up from 0 and stops at the first power that is large enough. For 200
            // levels, 2^7 = 128 is too small and 2^8 = 256 is enough, so the answer is 8 bits.
            // Exactly 256 levels also need only 8.
            long n = 0;
            while ((1L << n) < d.a) ++n;
            // A single level needs 0 bits, and then there is no smaller power to show as too
            // small.
            if (n > 0)
                w.lines.push_back(
                    text({powerOfTwo(static_cast<int>(n - 1)), " = "sv, decimalText(1L << (n - 1)),
                          " < "sv, decimalText(d.a), cp(": zu wenig"_cp)}));
            w.lines.push_back(text({powerOfTwo(static_cast<int>(n)), " = "sv, decimalText(1L << n),
                                    " >= "sv, decimalText(d.a), ": reicht"sv}));
            w.lines.push_back(result({decimalText(n), " Bit"sv}));
            return w;
        }
        case Variant::SamplingEnough: {
            WorkedSolution w{cp("Abtasttheorem: fs muss größer sein als 2 * fmax"_cp), {}};
            // The comparison is strict: with fmax = 4 kHz, a rate of 8 kHz is not enough, and the
            // text below names this equality as its own case.
            const bool enough = d.a > 2 * d.b;
            w.lines.push_back(text({cp("2 * fmax = 2 * "_cp), decimalText(d.b),
                                    " kHz = ", decimalText(2 * d.b), " kHz"}));
            w.lines.push_back(text({"fs = "sv, decimalText(d.a), " kHz ist "sv,
                                    (enough           ? cp("größer"_cp)
                                     : d.a == 2 * d.b ? cp("gleich, nicht größer"_cp)
                                                      : std::string("kleiner"))}));
            w.lines.push_back(result(enough ? "j: es reicht" : "n: es reicht nicht"));
            return w;
        }
        case Variant::DataRate: {
            WorkedSolution w{cp("Regel: Datenrate = Abtastfrequenz * Bit je Abtastwert"_cp), {}};
            // The rate is in kHz, so the product is already in kbit/s: 8 kHz * 8 Bit = 64 kbit/s.
            w.lines.push_back(result({decimalText(d.a), cp(" kHz * "_cp), decimalText(d.b),
                                      " Bit = "sv, decimalText(d.a * d.b), " kbit/s"sv}));
            return w;
        }
        default: {
            WorkedSolution w{cp("Regel: etwa 6 dB Störabstand je Bit"_cp), {}};
            w.lines.push_back(
                text({cp("6 dB * "_cp), decimalText(d.a), " = ", decimalText(6 * d.a), " dB"}));
            // The exact rule is computed in whole hundredths of a dB, which avoids floating point.
            // For 8 bits, 602 * 8 + 176 = 4992 stands for 49,92 dB; adding 50 before the division
            // by 100 rounds it to 50 dB.
            w.lines.push_back(text({cp("genauer: 6,02 dB * "_cp), decimalText(d.a), " + 1,76 dB = ",
                                    hundredthsText(602 * d.a + 176), " dB, gerundet ",
                                    decimalText((602 * d.a + 176 + 50) / 100), " dB"}));
            // The rule of thumb and the rounded exact value can differ, so both are given: 48 dB
            // or 50 dB for 8 bits.
            w.lines.push_back(result({"S/N = "sv, decimalText(6 * d.a), " dB (oder "sv,
                                      decimalText((602 * d.a + 176 + 50) / 100), " dB)"sv}));
            return w;
        }
    }
}

// Lesson 9's quantisation step and the 5-bit two's complement word.
void wordOfValue(WorkedSolution& w, long value) {
    // Five bits in two's complement hold -16 to 15, and the steps are right only in this range.
    // From 0 to 15 the five digits of the magnitude already begin with the sign bit 0, so they are
    // the code word as they stand.
    const std::string magnitude = dualText(static_cast<unsigned long>(std::labs(value)), 5);
    if (value >= 0) {
        w.lines.push_back(
            text({decimalText(value),
                  value > 0 ? " ist positiv: Vorzeichenbit 0, dann der Dualwert: "sv
                            : " ist nicht negativ: Vorzeichenbit 0, dann der Dualwert: "sv,
                  magnitude}));
    } else {
        // A negative value starts from its magnitude: for -5, 00101 is inverted to 11010, and plus
        // 1 gives 11011.
        std::string inverted = magnitude;
        for (char& c : inverted) c = c == '0' ? '1' : '0';
        w.lines.push_back(
            text({decimalText(-value), " = "sv, magnitude, ", invertiert "sv, inverted,
                  ", plus 1 = "sv, dualText(static_cast<unsigned long>(value) & 0x1Fu, 5)}));
    }
    // Converting a negative number to unsigned wraps around modulo a power of two, so its low five
    // bits are the two's complement word. One expression therefore serves both signs.
    w.lines.push_back(
        result({"Codewort "sv, dualText(static_cast<unsigned long>(value) & 0x1Fu, 5)}));
}

WorkedSolution pcmSolution(const TaskData& d) {
    WorkedSolution w{
        cp("Rechenweg: auf ganze Volt runden (Quantisierung), dann 5-Bit-Zweierkomplement"_cp), {}};
    switch (d.variant) {
        case Variant::SampleToWord:
            // d.a is the sample in tenths of a volt and d.b the whole volts after rounding; the
            // rounded value comes from the task and is not computed again here.
            w.lines.push_back(text({tenthsText(d.a), " V gerundet: "sv, decimalText(d.b), " V"sv}));
            wordOfValue(w, d.b);
            break;
        case Variant::CodeWordToSample: {
            // The task runs from the word back to the voltage, so the heading about rounding no
            // longer fits and is replaced.
            w.heading = cp("Rechenweg: das erste Bit ist das Vorzeichen (Zweierkomplement)"_cp);
            const std::string word = dualText(static_cast<unsigned long>(d.a) & 0x1Fu, 5);
            if (d.a >= 0) {
                // The weight sum's result line already starts with the word and ends with the
                // value, so it is reused here: 00101 is continued with "00101 = 4 + 1 = 5".
                w.lines.push_back(text(
                    {word, d.a > 0 ? ": Vorzeichenbit 0, positiv: "sv : ": Vorzeichenbit 0: "sv,
                     weightSum(d.a, 5).lines.back().text}));
            } else {
                // Inverting and adding 1 also leads back to the magnitude: 11011 becomes 00100,
                // then 00101 = 5, so the sample is -5 V.
                std::string inverted = word;
                for (char& c : inverted) c = c == '0' ? '1' : '0';
                w.lines.push_back(text(
                    {word, ": Vorzeichenbit 1, negativ; invertiert "sv, inverted, ", plus 1 = "sv,
                     dualText(static_cast<unsigned long>(-d.a), 5), " = "sv, decimalText(-d.a)}));
            }
            w.lines.push_back(result({decimalText(d.a), " V"sv}));
            break;
        }
        default: {
            const float volts = sineSampleVolts(d);
            // Samples are numbered from 1, so the first one is taken at t = 0 and the third at t =
            // 44. This t only fills in the formula shown; the voltage itself comes from
            // sineSampleVolts.
            const int t = 22 * (d.sample - 1);
            w.lines.push_back(text({std::string("Abtastzeitpunkt "sv), decimalText(d.sample),
                                    std::string(": t = 22 * ("_cp), decimalText(d.sample),
                                    " - 1) = ", decimalText(t)}));
            const long hundredths = std::lround(volts * 100.0f);
            const std::string voltsText = hundredthsText(hundredths);
            // The amplitude counts in half volts, so times 5 it becomes tenths: 20 gives 100
            // tenths, which is 10 V. The phase is rounded to tenths of a degree for the text
            // alone.
            w.lines.push_back(
                text({tenthsText(static_cast<long>(d.amplitude) * 5), std::string(" V * sin("_cp),
                      tenthsText(std::lround(d.phasePerPixel * 10)), std::string("° * "_cp),
                      decimalText(t), ") = ", voltsText, " V, gerundet ", decimalText(d.b), " V"}));
            wordOfValue(w, d.b);
            break;
        }
    }
    return w;
}

}  // namespace

// The header does not declare these two, so they are declared here, outside the unnamed namespace,
// to give them external linkage.
WorkedSolution arithmeticSolution(const Task& t);
WorkedSolution hammingSolution(const TaskData& d);

// Chooses the explanation by the variant alone. Most helpers get just the task's data and read a,
// b and width in their own way, so a variant must go to the helper that knows its fields.
[[gnu::noinline]] WorkedSolution workedSolution(const Task& t) {
    const TaskData& d = t.data;
    switch (d.variant) {
        case Variant::DecimalToDual: return repeatedDivision(d.a);
        case Variant::DualToDecimal: return weightSum(d.a, d.width);
        case Variant::DecimalToHex: return nibbleGroups(d.a, true);
        case Variant::HexToDecimal: return nibbleGroups(d.a, false);
        case Variant::CodeWord: return codeWordSolution(d);
        case Variant::GrayToDual: return grayToDualSolution(d);
        case Variant::ParityBit:
        case Variant::ErrorDetected:
        case Variant::ErrorAndCharacter: return paritySolution(d);
        case Variant::LevelsForBits:
        case Variant::BitsForLevels:
        case Variant::SamplingEnough:
        case Variant::DataRate:
        case Variant::SignalToNoise: return samplingSolution(d);
        case Variant::SampleToWord:
        case Variant::CodeWordToSample:
        case Variant::SineToWord: return pcmSolution(d);
        case Variant::LineToBits:
        case Variant::IsIeeeManchester:
        case Variant::BitsToPulses:
        case Variant::ViolationBit: return lineCodeSolution(d);
        case Variant::HammingWord:
        case Variant::HammingPosition:
        case Variant::HammingData:
        case Variant::HammingExtended: return hammingSolution(d);
        // All remaining variants are treated as arithmetic, and that helper gets the whole task.
        // Because of this default, a new variant without a case of its own ends up here without a
        // compiler warning.
        default: return arithmeticSolution(t);
    }
}

}  // namespace exercises
