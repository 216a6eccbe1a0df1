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
Line digits(std::string s, int shift = 0) { return {Style::Digits, std::move(s), shift}; }
Line rule(int places, int shift = 0) {
    return {Style::Rule, std::string(static_cast<std::size_t>(places), '-'), shift};
}
Line result(std::string s) { return {Style::Result, std::move(s)}; }
Line result(std::initializer_list<std::string_view> parts) { return {Style::Result, join(parts)}; }
std::string cp(std::string_view s) { return std::string(s); }

std::string powerOfTwo(int exponent) { return "2^" + decimalText(exponent); }

// Lesson 2's worksheet: the number and each remainder divided by the
// falling powers of two, from the largest one that is not above the number.
WorkedSolution fallingPowers(long value) {
    WorkedSolution w{
        cp("Rechenweg: durch die Zweierpotenzen von der größten bis 1 teilen; die Ergebnisse sind die Dualstellen"_cp),
        {}};
    long power = 1;
    while (power * 2 <= value) power *= 2;
    long rest = value;
    for (; power >= 1; power /= 2) {
        const long bit = rest / power;
        w.lines.push_back(
            {Style::Row, join({decimalText(rest), "\t: "sv, decimalText(power), " =\t"sv,
                               decimalText(bit), "\tRest\t"sv, decimalText(rest - bit * power)})});
        rest -= bit * power;
    }
    w.lines.push_back(text(cp("Die Ergebnisse von oben nach unten gelesen sind die Dualzahl."_cp)));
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
        const int exponent = width - 1 - i;
        if (word[static_cast<std::size_t>(i)] == '1') {
            if (!sum.empty()) sum += " + ";
            sum += decimalText(1L << exponent);
        }
    }
    w.lines.push_back(text({"Stellen: "sv, word}));
    for (int i = 0; i < width; ++i) {
        const int exponent = width - 1 - i;
        if (word[static_cast<std::size_t>(i)] == '1')
            weights += (weights.empty() ? "" : ", ") + powerOfTwo(exponent) + " = " +
                       decimalText(1L << exponent);
    }
    w.lines.push_back(weights.empty() ? text(cp("Das Wort hat keine Einsen."_cp))
                                      : text({"Einsen bei: "sv, weights}));
    w.lines.push_back(
        result({word, " = "sv, (sum.empty() ? "0"sv : std::string_view(sum)),
                (sum.find('+') != std::string::npos ? " = "sv : ""sv),
                (sum.find('+') != std::string::npos ? decimalText(value) : std::string())}));
    return w;
}

int hexDigitValue(char h) { return h <= '9' ? h - '0' : h - 'A' + 10; }

// Lesson 3's way to hex: divide by 16, the remainder is the last hex digit;
// the quotient again, until it is 0; the remainders read from the bottom up.
WorkedSolution divisionBy16(long value) {
    WorkedSolution w{
        cp("Rechenweg: wiederholt durch 16 teilen, die Reste (als Hexziffer) von unten nach oben lesen"_cp),
        {}};
    const std::string hex = hexText(static_cast<unsigned long>(value));
    long v = value;
    do {
        const long rest = v % 16;
        std::string row = join(
            {decimalText(v), "\t: 16 =\t"sv, decimalText(v / 16), "\tRest\t"sv, decimalText(rest)});
        if (rest > 9) row += join({"\t= "sv, hexText(static_cast<unsigned long>(rest))});
        w.lines.push_back({Style::Row, std::move(row)});
        v /= 16;
    } while (v != 0);
    std::string spaced;
    for (char h : hex) spaced += (spaced.empty() ? "" : " ") + std::string(1, h);
    w.lines.push_back(text({"Die Reste von unten nach oben: "sv, spaced}));
    w.lines.push_back(result({decimalText(value), " = "sv, hex, " (hex)"sv}));
    return w;
}

// Lesson 3's way back: each hex digit times the weight of its place, the
// products added up.
WorkedSolution hexProducts(long value) {
    WorkedSolution w{
        cp("Rechenweg: jede Hexziffer mal dem Stellenwert ihrer Stelle (1, 16, 256, 4096), dann addieren"_cp),
        {}};
    const std::string hex = hexText(static_cast<unsigned long>(value));
    std::string factors = "= ", products = "= ";
    for (std::size_t i = 0; i < hex.size(); ++i) {
        const long digit = hexDigitValue(hex[i]);
        const long weight = 1L << (4 * (hex.size() - 1 - i));
        const std::string_view plus = i == 0 ? ""sv : " + "sv;
        factors += join({plus, decimalText(digit), " * "sv, decimalText(weight)});
        products += join({plus, decimalText(digit * weight)});
    }
    w.lines.push_back(text({hex, " (hex) "sv, factors}));
    if (hex.size() > 1) w.lines.push_back(text(products));
    w.lines.push_back(result({hex, " (hex) = "sv, decimalText(value)}));
    return w;
}

WorkedSolution codeWordSolution(const TaskData& d) {
    using screens::codes::Code;
    const auto& info = screens::codes::infoOf(d.code);
    if (d.code == Code::Gray) {
        WorkedSolution w{
            cp("Rechenweg: Gray-Bit = XOR der Dualstelle mit ihrer linken Nachbarin"_cp), {}};
        const auto v = static_cast<unsigned long>(d.a);
        w.lines.push_back(text({decimalText(d.a), " = "sv, dualText(v, d.width), " (dual)"sv}));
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
    if (!info.weights.empty())
        w.lines.push_back(
            text({std::string(info.name), " hat die Wertigkeiten "sv, std::string(info.weights),
                  d.code == Code::Aiken ? cp("; 0 ... 4 beginnen mit 0, 5 ... 9 mit 1"_cp)
                                        : std::string()}));
    else
        w.lines.push_back(text(cp("Exzess-3: der Dualwert der Ziffer plus 3"_cp)));
    const int digitsCount = d.width / 4;
    std::string word;
    const std::string number = digitsText(d.a, digitsCount);
    for (char c : number) {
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
    const auto value = static_cast<unsigned long>(d.a);
    const std::string gray = dualText(value ^ (value >> 1), d.width);
    const std::string dual = dualText(value, d.width);
    w.lines.push_back(text({"Gray: "sv, gray}));
    std::string steps = std::string("1. Bit übernehmen: "_cp) + dual[0];
    for (std::size_t i = 1; i < dual.size(); ++i)
        steps += join({", "sv, std::string_view(&dual[i - 1], 1), " XOR "sv,
                       std::string_view(&gray[i], 1), " = "sv, std::string_view(&dual[i], 1)});
    w.lines.push_back(text(steps));
    w.lines.push_back(text({"Dual: "sv, dual}));
    w.lines.push_back(result({"Gray "sv, gray, " = "sv, dual, " (dual)"sv}));
    return w;
}

std::string frameBitsText(unsigned frame) {
    std::string bits;
    for (int i = 0; i < 7; ++i) bits += (frame >> i) & 1u ? "1 " : "0 ";
    return bits + "| " + ((frame >> 7) & 1u ? "1" : "0");
}

WorkedSolution paritySolution(const TaskData& d) {
    const auto code = static_cast<unsigned>(d.a);
    if (d.variant == Variant::ParityBit) {
        WorkedSolution w{cp("Rechenweg: die Einsen zählen; P macht ihre Anzahl gerade"_cp), {}};
        const int ones = std::popcount(code);
        w.lines.push_back(text({quotedCharacter(code), " = "sv, asciiBitsText(code), ": "sv,
                                decimalText(ones), (ones == 1 ? " Eins"sv : " Einsen"sv)}));
        w.lines.push_back(text(ones % 2 ? cp("ungerade Anzahl: P = 1 macht sie gerade"_cp)
                                        : cp("schon gerade: P = 0"_cp)));
        w.lines.push_back(result({"P = "sv, decimalText(ones % 2)}));
        return w;
    }
    WorkedSolution w{cp("Rechenweg: die Einsen in D0 ... D6 und P zählen"_cp), {}};
    const int ones = std::popcount(d.frame);
    const int flips = std::popcount(d.flipped);
    w.lines.push_back(text({"empfangen D0 ... D6 | P:  "sv, frameBitsText(d.frame)}));
    w.lines.push_back(
        text({decimalText(ones), (ones == 1 ? " Eins: "sv : " Einsen: "sv),
              (ones % 2 ? "ungerade -> Fehler erkannt"sv : "gerade -> kein Fehler erkannt"sv)}));
    w.lines.push_back(text(
        {"gesendet war "sv, quotedCharacter(code), " = "sv,
         frameBitsText((code & 0x7Fu) | ((static_cast<unsigned>(std::popcount(code)) & 1u) << 7)),
         cp(", gestört: "_cp), decimalText(flips), " Bit"sv}));
    if (flips == 2)
        w.lines.push_back(text(cp(
            "Zwei gestörte Bits ändern die Anzahl der Einsen um 2 oder 0: Die Prüfung merkt es nicht."_cp)));
    const unsigned now = d.frame & 0x7Fu;
    if (d.variant == Variant::ErrorAndCharacter) {
        w.lines.push_back(text({"D6 ... D0 = "sv, asciiBitsText(now), " ist das Zeichen "sv,
                                quotedCharacter(now), " (ASCII-Tabelle: Zeile "sv,
                                dualText(now >> 4, 3), ", Spalte "sv, hexText(now & 0xFu), ")"sv}));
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
            long n = 0;
            while ((1L << n) < d.a) ++n;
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
            w.lines.push_back(result({decimalText(d.a), cp(" kHz * "_cp), decimalText(d.b),
                                      " Bit = "sv, decimalText(d.a * d.b), " kbit/s"sv}));
            return w;
        }
        default: {
            WorkedSolution w{cp("Regel: etwa 6 dB Störabstand je Bit"_cp), {}};
            w.lines.push_back(
                text({cp("6 dB * "_cp), decimalText(d.a), " = ", decimalText(6 * d.a), " dB"}));
            w.lines.push_back(text({cp("genauer: 6,02 dB * "_cp), decimalText(d.a), " + 1,76 dB = ",
                                    hundredthsText(602 * d.a + 176), " dB, gerundet ",
                                    decimalText((602 * d.a + 176 + 50) / 100), " dB"}));
            w.lines.push_back(
                text(cp("Richtig ist jede der Regeln, ganz oder mit Komma gerundet "
                        "(auch 6,02 dB je Bit ohne 1,76 dB)."_cp)));
            w.lines.push_back(result({"S/N = "sv, decimalText(6 * d.a), " dB (oder "sv,
                                      decimalText((602 * d.a + 176 + 50) / 100), " dB)"sv}));
            return w;
        }
    }
}

// Lesson 9's quantisation step and the 5-bit two's complement word.
void wordOfValue(WorkedSolution& w, long value) {
    const std::string magnitude = dualText(static_cast<unsigned long>(std::labs(value)), 5);
    if (value >= 0) {
        w.lines.push_back(
            text({decimalText(value),
                  value > 0 ? " ist positiv: Vorzeichenbit 0, dann der Dualwert: "sv
                            : " ist nicht negativ: Vorzeichenbit 0, dann der Dualwert: "sv,
                  magnitude}));
    } else {
        std::string inverted = magnitude;
        for (char& c : inverted) c = c == '0' ? '1' : '0';
        w.lines.push_back(text({decimalText(value), " ist negativ: Betrag "sv, decimalText(-value),
                                " = "sv, magnitude, ", invertiert "sv, inverted, ", plus 1 = "sv,
                                dualText(static_cast<unsigned long>(value) & 0x1Fu, 5)}));
    }
    w.lines.push_back(
        result({"Codewort "sv, dualText(static_cast<unsigned long>(value) & 0x1Fu, 5)}));
}

WorkedSolution pcmSolution(const TaskData& d) {
    WorkedSolution w{
        cp("Rechenweg: auf ganze Volt runden (Quantisierung), dann 5-Bit-Zweierkomplement"_cp), {}};
    switch (d.variant) {
        case Variant::SampleToWord:
            w.lines.push_back(text({tenthsText(d.a), " V gerundet: "sv, decimalText(d.b), " V"sv}));
            wordOfValue(w, d.b);
            break;
        case Variant::CodeWordToSample: {
            w.heading = cp("Rechenweg: das erste Bit ist das Vorzeichen (Zweierkomplement)"_cp);
            const std::string word = dualText(static_cast<unsigned long>(d.a) & 0x1Fu, 5);
            if (d.a >= 0) {
                w.lines.push_back(text(
                    {word, d.a > 0 ? ": Vorzeichenbit 0, positiv: "sv : ": Vorzeichenbit 0: "sv,
                     weightSum(d.a, 5).lines.back().text}));
            } else {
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
            // Lesson 9 samples every 22 pixels of its time axis, the first
            // sample at t = 0; fonts 34 and 35 have no degree sign.
            const float volts = sineSampleVolts(d);
            const int t = 22 * (d.sample - 1);
            const long phaseTenths = std::lround(d.phasePerPixel * 10);
            w.lines.push_back(text(cp(
                "Die Abtastzeitpunkte folgen im Abstand von 22 Pixeln der Zeitachse, der erste bei t = 0."_cp)));
            w.lines.push_back(
                text({"Abtastzeitpunkt "sv, decimalText(d.sample), ": t = 22 Pixel * ("sv,
                      decimalText(d.sample), " - 1) = "sv, decimalText(t), " Pixel"sv}));
            const long hundredths = std::lround(volts * 100.0f);
            w.lines.push_back(
                text({tenthsText(static_cast<long>(d.amplitude) * 5), " V * sin("sv,
                      tenthsText(phaseTenths), " Grad je Pixel * "sv, decimalText(t),
                      " Pixel) = "sv, tenthsText(static_cast<long>(d.amplitude) * 5), " V * sin("sv,
                      tenthsText(phaseTenths * t), " Grad) = "sv, hundredthsText(hundredths),
                      " V, gerundet "sv, decimalText(d.b), " V"sv}));
            wordOfValue(w, d.b);
            break;
        }
    }
    return w;
}

}  // namespace

WorkedSolution arithmeticSolution(const Task& t);
WorkedSolution hammingSolution(const TaskData& d);

[[gnu::noinline]] WorkedSolution workedSolution(const Task& t) {
    const TaskData& d = t.data;
    switch (d.variant) {
        case Variant::DecimalToDual: return fallingPowers(d.a);
        case Variant::DualToDecimal: return weightSum(d.a, d.width);
        case Variant::DecimalToHex: return divisionBy16(d.a);
        case Variant::HexToDecimal: return hexProducts(d.a);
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
        default: return arithmeticSolution(t);
    }
}

}  // namespace exercises
