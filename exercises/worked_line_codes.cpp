// Worked solutions of the line codes: each bit's half-bit levels, the
// alternation rule, each V and B of HDB3 with the reason for it.
#include "exercises/line_code_tasks.h"
#include "exercises/task_text.h"
#include "exercises/worked_solution.h"
#include "gfx/cp437.h"

namespace exercises {

using namespace std::string_view_literals;

namespace {

using Line = SolutionLine;
using Style = SolutionLine::Style;
using screens::linecode::Code;
using screens::linecode::Mark;

// The parts are views, often into temporaries such as a decimalText result. They live until the
// end of the full expression, and join has built the line's own string by then.
Line text(std::initializer_list<std::string_view> parts) { return {Style::Text, join(parts)}; }
Line result(std::initializer_list<std::string_view> parts) { return {Style::Result, join(parts)}; }

// Only the sign counts, so any positive level prints as "+" and any negative one as "-".
std::string_view levelText(int level) { return level > 0 ? "+"sv : level < 0 ? "-"sv : "0"sv; }

// Each bit's two half-bit levels, one pair per bit: "-+ +- 00 ...".
std::string halvesText(const screens::linecode::LineSignal& s) {
    std::string text;
    for (std::size_t i = 0; i < s.bitCount(); ++i) {
        // The blank goes before each bit but the first, so the pairs stay separated without a
        // blank at the end.
        if (i > 0) text += ' ';
        text += levelText(s.level(i, 0));
        text += levelText(s.level(i, 1));
    }
    return text;
}

// The word is written with d.width digits, so its leading zeros stay and each digit can be matched
// to a bit of the signal.
std::string bitsText(const TaskData& d) {
    return dualText(static_cast<unsigned long>(d.a), d.width);
}

std::string_view manchesterRule(bool fallingOne) {
    return fallingOne ? "-+ (steigend) = 0, +- (fallend) = 1"sv
                      : "-+ (steigend) = 1, +- (fallend) = 0"sv;
}

// One line for each run of four zeros that HDB3 replaced.
void hdb3Substitutions(WorkedSolution& w, const screens::linecode::LineSignal& s) {
    int pulsesSinceV = 0;  // even before the pattern
    for (std::size_t i = 0; i < s.bitCount(); ++i) {
        // V stands on the last of the four zeros, so i - 3 is the first of them and must exist: a
        // V needs i >= 3. A Balancing mark there means B00V, otherwise the run became 000V. The
        // printed places count from 1: V at i = 6 gives "Bit 4 bis 7".
        if (s.marks[i] == Mark::Violation) {
            const bool b00v = s.marks[i - 3] == Mark::Balancing;
            const std::string from = decimalText(static_cast<long>(i) - 2);
            const std::string to = decimalText(static_cast<long>(i) + 1);
            const std::string count =
                join({decimalText(pulsesSinceV), pulsesSinceV == 1 ? " Impuls"sv : " Impulse"sv});
            // One sign is enough for both messages, since in B00V the B and the V have the same
            // polarity.
            const std::string_view v = levelText(s.level(i, 0));
            if (b00v)
                w.lines.push_back(text({"Bit "sv, from, " bis "sv, to, ": "sv, count,
                                        " seit dem letzten V (gerade): B00V, B = "sv, v,
                                        " (wechselt), V = "sv, v, " (wie B)"sv}));
            else
                w.lines.push_back(text({"Bit "sv, from, " bis "sv, to, ": "sv, count,
                                        " seit dem letzten V (ungerade): 000V, V = "sv, v,
                                        " (wie der Impuls davor)"sv}));
            // The next run is judged by the pulses after this V, so the count starts again at 0,
            // and V itself is not counted.
            pulsesSinceV = 0;
        } else if (s.level(i, 0) != 0 && s.marks[i] == Mark::None) {
            // B has a level but also a mark, so it is left out. Counting it would spoil the number
            // shown at its V: for 110000 the text must say 2 pulses, which is even and leads to
            // B00V, and not 3.
            ++pulsesSinceV;
        }
    }
}

}  // namespace

WorkedSolution lineCodeSolution(const TaskData& d) {
    const auto signal = lineSignalOf(d);
    const std::string halves = halvesText(signal);
    WorkedSolution w;
    switch (d.variant) {
        case Variant::LineToBits:
            if (d.lineCode == Code::Manchester) {
                w.heading = std::string("Lösungsweg: die Flanke in jeder Bitmitte lesen"_cp);
                w.lines.push_back(text({"Halbbits je Bit: "sv, halves}));
                // d.b == 1 selects the convention in which a falling edge is a 1; any other value
                // selects the opposite one.
                w.lines.push_back(text({"Regel: "sv, manchesterRule(d.b == 1)}));
            } else {
                w.heading = std::string("Lösungsweg: den Pegel jedes Bits lesen"_cp);
                w.lines.push_back(text({"Halbbits je Bit: "sv, halves}));
                w.lines.push_back(
                    text({d.lineCode == Code::Nrz
                              ? "NRZ: ++ (das ganze Bit +U) = 1, 00 = 0"sv
                              : "RZ: +0 (Impuls in der ersten Hälfte) = 1, 00 = 0"_cp}));
            }
            w.lines.push_back(result({"Bits: "sv, bitsText(d)}));
            break;
        case Variant::IsIeeeManchester: {
            w.heading = std::string("Lösungsweg: ein Bit mit seiner Flanke vergleichen"_cp);
            w.lines.push_back(text({"Bits: "sv, bitsText(d), ", Halbbits je Bit: "sv, halves}));
            // Bit 1 is the leftmost bit, which is the highest of the d.width bits in d.a: for 1010
            // with width 4, 10 >> 3 gives 1.
            const bool one = (d.a >> (d.width - 1)) & 1;
            // One bit settles the question, because the two conventions give opposite edges for
            // the same bit. A second half higher than the first is a rising edge, which IEEE 802.3
            // reads as 1.
            const bool rising = signal.level(0, 1) > signal.level(0, 0);
            w.lines.push_back(text({"Bit 1 ist eine "sv, one ? "1"sv : "0"sv, " mit "sv,
                                    rising ? "steigender"sv : "fallender"sv,
                                    " Flanke; IEEE 802.3: "sv, manchesterRule(false)}));
            w.lines.push_back(result({d.b ? "n: die umgekehrte Konvention"sv : "j: IEEE 802.3"sv}));
            break;
        }
        case Variant::BitsToPulses:
            w.heading = std::string(
                "Lösungsweg: 0 = 0 V, jede 1 mit der anderen Polarität als die 1 davor"_cp);
            w.lines.push_back(
                text({"Bits: "sv, bitsText(d), "; vor dem Muster war der letzte Impuls -U"sv}));
            if (d.lineCode == Code::Hdb3) {
                w.lines.push_back(text(
                    {"HDB3: vier Nullen werden 000V oder B00V; V hat die Polarität des Impulses davor"_cp}));
                // Only HDB3 replaces zeros, so AMI goes straight from the alternation rule to its
                // pulses.
                hdb3Substitutions(w, signal);
            }
            w.lines.push_back(result({"Impulse: "sv, screens::linecode::pulseText(signal)}));
            break;
        default: {
            // The signal is read back as plain AMI, so that the receiver finds the pulse that
            // breaks the alternation. violationAt counts from 0 and the lesson from 1, hence the +
            // 1 in both lines below: index 4 is shown as "Bit 5".
            const auto r = screens::linecode::receive(Code::Ami, signal);
            w.heading = std::string("Lösungsweg: bei AMI wechselt jeder Impuls die Polarität"_cp);
            w.lines.push_back(text(
                {"empfangen: "sv, screens::linecode::pulseText(signal), " (vor dem Muster -U)"sv}));
            w.lines.push_back(
                text({"Bit "sv, decimalText(r.violationAt + 1),
                      ": dieselbe Polarität wie der Impuls davor, eine bipolare Verletzung"_cp}));
            w.lines.push_back(result({"Bit "sv, decimalText(r.violationAt + 1)}));
            break;
        }
    }
    return w;
}

}  // namespace exercises
