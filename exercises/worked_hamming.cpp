// The worked solutions of the Hamming-Code tasks, as lesson 11 works them:
// each check bit's group with its ones, the syndrome and the bit it names.
#include "exercises/task_text.h"
#include "exercises/worked_solution.h"
#include "gfx/cp437.h"
#include "screens/hamming_figure.h"

namespace exercises {

using namespace std::string_view_literals;

namespace {

namespace hm = screens::hamming;
using Line = SolutionLine;
using Style = SolutionLine::Style;

Line text(std::initializer_list<std::string_view> parts) { return {Style::Text, join(parts)}; }
Line result(std::string s) { return {Style::Result, std::move(s)}; }

// Only 1 takes the singular; 0 gives "0 Einsen".
std::string onesText(int ones) { return decimalText(ones) + (ones == 1 ? " Eins" : " Einsen"); }

// "3, 5, 7 = 1 0 1" for the positions of a group other than skipped.
std::string groupText(unsigned word, int checkPosition, int skipped) {
    std::string positions, bits;
    for (int p : hm::groupOf(checkPosition)) {
        // A skipped value of 0 matches no position, so the whole group is listed, check bit
        // included.
        if (p == skipped) continue;
        if (!positions.empty()) positions += ", ";
        positions += decimalText(p);
        bits += bits.empty() ? "" : " ";
        bits += hm::bitAt(word, p) != 0 ? '1' : '0';
    }
    return positions + " = " + bits;
}

// Encodes the data first, then explains each check bit by reading it back from the finished word,
// so the lines and the result cannot disagree.
WorkedSolution checkBits(const TaskData& d) {
    const auto data = static_cast<unsigned>(d.a);
    const unsigned word = hm::encode(data);
    WorkedSolution w{
        std::string("Rechenweg: Jedes Prüfbit macht die Einsen seiner Gruppe gerade"_cp), {}};
    w.lines.push_back(
        text({"d1 d2 d3 d4 = "sv, hm::dataText(data), " an die Stellen 3, 5, 6 und 7"sv}));
    for (const hm::Check& check : hm::checksOf(word)) {
        const int p = check.checkPosition;
        // check.ones includes the check bit itself; without it the data ones remain, and their
        // parity is the check bit. Data bits 1 0 1 at 3, 5 and 7 are two ones, so p1 = 0.
        const int dataOnes = check.ones - hm::bitAt(word, p);
        w.lines.push_back(text({"p"sv, decimalText(p), ": Stellen "sv, groupText(word, p, p),
                                ": "sv, onesText(dataOnes), ", also p"sv, decimalText(p), " = "sv,
                                decimalText(hm::bitAt(word, p))}));
    }
    w.lines.push_back(result(hm::bitsText(word, hm::kPositions)));
    return w;
}

// Handles the variants that start from a received frame. They share the group lines and the
// syndrome, then part: the position variant returns first, the plain one next, and the extended
// one goes on to the overall parity.
WorkedSolution receivedSolution(const TaskData& d) {
    const bool extended = d.variant == Variant::HammingExtended;
    const unsigned received = d.frame;
    WorkedSolution w{
        std::string("Rechenweg: jede Gruppe prüfen; das Syndrom s4 s2 s1 nennt die Stelle"_cp), {}};
    // Here the check bit stays in its group, as it may itself be the wrong one. An even count
    // gives s = 0, an odd one s = 1.
    for (const hm::Check& check : hm::checksOf(received)) {
        const int p = check.checkPosition;
        w.lines.push_back(
            text({"p"sv, decimalText(p), ": Stellen "sv, groupText(received, p, 0), ": "sv,
                  onesText(check.ones), ", "sv, check.right() ? "gerade"sv : "ungerade"sv, ", s"sv,
                  decimalText(p), " = "sv, check.right() ? "0"sv : "1"sv}));
    }
    const hm::Decoding dec = extended ? hm::decodeExtended(received) : hm::decode(received);
    std::string syndrome = hm::syndromeText(dec.syndrome);
    // The syndrome read as a number is the position: s4 s2 s1 = 1 0 1 names position 5. With 0 the
    // text speaks only of positions 1 to 7, because the extended word's bit P may still be wrong.
    if (dec.syndrome == 0)
        syndrome += ": kein Fehler in den Stellen 1 ... 7";
    else
        syndrome += join(
            {": Stelle "sv, decimalText(dec.syndrome), " ("sv, hm::nameOf(dec.syndrome), ")"sv});
    w.lines.push_back(text({"Syndrom "sv, syndrome}));
    // The answer is the syndrome's number itself, before any correction.
    if (d.variant == Variant::HammingPosition) {
        w.lines.push_back(result(decimalText(dec.syndrome)));
        return w;
    }
    if (!extended) {
        w.lines.push_back(text({"korrigiert: "sv, hm::bitsText(dec.corrected, hm::kPositions),
                                ", Daten an den Stellen 3, 5, 6, 7"sv}));
        w.lines.push_back(result(hm::dataText(dec.data)));
        return w;
    }
    // The overall parity tells one error from two: a single flipped bit makes the count of ones
    // odd, two leave it even while the syndrome is not 0.
    const int ones = hm::overallOnes(received);
    w.lines.push_back(text({"alle 8 Bits: "sv, onesText(ones), ", Gesamtparität "_cp,
                            ones % 2 == 0 ? "gerade"sv : "ungerade"sv}));
    if (dec.verdict == hm::Verdict::NotCorrectable) {
        w.lines.push_back(
            text({"Gesamtparität gerade, Syndrom nicht 0: zwei Fehler, nicht korrigierbar"_cp}));
        w.lines.push_back(result("2"));
    } else {
        w.lines.push_back(text({"Gesamtparität ungerade: ein Fehler, an Stelle "_cp,
                                decimalText(dec.correctedPosition),
                                dec.syndrome == 0 ? " (Syndrom 0: das Bit P)"sv : ""sv}));
        // The answer is the number of errors and then the position, such as "1 5"; two errors give
        // just "2", as no position can be named.
        w.lines.push_back(result("1 " + decimalText(dec.correctedPosition)));
    }
    return w;
}

}  // namespace

WorkedSolution hammingSolution(const TaskData& d) {
    // Only HammingWord starts from data bits in d.a; the other variants read d.frame.
    return d.variant == Variant::HammingWord ? checkBits(d) : receivedSolution(d);
}

}  // namespace exercises
