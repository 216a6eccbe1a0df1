/*
 * Puts into German sentences what the receiver believes and what really happened. conclusion uses
 * only the decoding, as a receiver would; verdictInUtf8 adds the outcome by comparing the decoding
 * with the word sent and the flipped bits. Everything inside the unnamed namespace stays in UTF-8,
 * and the public functions convert the finished text to code page 437.
 */
#include "lessons/lesson11/hamming_verdict.h"

#include <bit>

#include "gfx/cp437.h"

namespace lesson11 {

// The separator depends on how many positions are already listed: for 1, 3 and 5 the count is 3,
// so ", " precedes the second and " und " the last. The count covers the whole word, so a bit set
// above positions would misplace " und ". The result is plain ASCII and fits both UTF-8 and code
// page 437 text.
std::string positionList(unsigned word, int positions) {
    std::string list;
    const int count = std::popcount(word);
    int listed = 0;
    for (int p = 1; p <= positions; ++p) {
        if (screens::hamming::bitAt(word, p) == 0) continue;
        if (listed > 0) list += listed == count - 1 ? " und " : ", ";
        list += std::to_string(p);
        ++listed;
    }
    return list;
}

namespace {

using screens::hamming::Verdict;
using Tone = VerdictLine::Tone;

std::string number(int n) { return std::to_string(n); }

// The count indexes the table unchecked and must be 0..8. It holds because flipped gets bits only
// for positions of the current word, at most 8.
std::string bitsFlipped(int count) {
    static const char* const kCounts[] = {"Kein Bit",   "Ein Bit",     "Zwei Bits",
                                          "Drei Bits",  "Vier Bits",   "Fünf Bits",
                                          "Sechs Bits", "Sieben Bits", "Acht Bits"};
    return kCounts[static_cast<std::size_t>(count)];
}

// The texts below are written in UTF-8 and converted once, at the end.
std::string conclusion(const HammingLesson& s) {
    const screens::hamming::Decoding d = s.decoding();
    const std::string syndrome = "Syndrom " + number(d.syndrome);
    // Without the overall parity there are just two outcomes: syndrome 0 or a position to flip
    // back.
    if (!s.extended) {
        if (d.verdict == Verdict::NoError)
            return syndrome + std::string(": Alle Prüfungen stimmen, das Wort gilt als richtig.");
        return syndrome + ": Der Empfänger kippt das Bit an Stelle " + number(d.syndrome) +
               std::string(" zurück.");
    }
    switch (d.verdict) {
        case Verdict::NoError:
            return syndrome + std::string(", Gesamtparität gerade: Das Wort gilt als richtig.");
        case Verdict::Corrected:
            // Syndrome 0 with odd overall parity means that the three groups agree, so only P
            // itself can be the single wrong bit.
            if (d.syndrome == 0)
                return syndrome +
                       std::string(", Gesamtparität ungerade: P an Stelle 8 wird gekippt.");
            return syndrome + std::string(", Gesamtparität ungerade: Stelle ") +
                   number(d.correctedPosition) + " wird gekippt.";
        case Verdict::NotCorrectable:
            return syndrome +
                   std::string(", Gesamtparität gerade: zwei Fehler: nicht korrigierbar");
    }
    return syndrome;
}

std::vector<VerdictLine> verdictInUtf8(const HammingLesson& s) {
    const screens::hamming::Decoding d = s.decoding();
    const int flips = std::popcount(s.flipped);
    std::vector<VerdictLine> lines{{conclusion(s), Tone::Plain}};
    const std::string where = " (Stelle" + std::string(flips > 1 ? "n " : " ") +
                              positionList(s.flipped, s.positions()) + ")";
    if (flips == 0) {
        lines.push_back(
            {std::string("Kein Bit gestört: Die Daten kommen richtig an."), Tone::Right});
        return lines;
    }
    // This case must leave before the comparison below, since a rejected word has no correction to
    // judge.
    if (d.verdict == Verdict::NotCorrectable) {
        // Four or more flips can look just like two to the receiver, so the lesson words that case
        // differently.
        if (flips == 2) {
            lines.push_back({bitsFlipped(flips) + std::string(" gestört") + where +
                                 ": erkannt, aber nicht korrigierbar.",
                             Tone::Wrong});
            lines.push_back({"Der Empfänger muss das Wort noch einmal anfordern.", Tone::Wrong});
        } else {
            lines.push_back({bitsFlipped(flips) + std::string(" gestört") + where +
                                 std::string(": Der Empfänger hält es für zwei."),
                             Tone::Wrong});
            lines.push_back(
                {"Er erkennt den Fehler, kann ihn aber nicht korrigieren.", Tone::Wrong});
        }
        return lines;
    }
    // Compares with the word sent, not with the verdict: two flips in the (7,4) code also give
    // Corrected, but with a wrong word.
    const int wrongBits = screens::hamming::distance(d.corrected, s.sent(), s.positions());
    if (wrongBits == 0) {
        lines.push_back({bitsFlipped(flips) + std::string(" gestört") + where +
                             std::string(": gefunden und korrigiert, die Daten stimmen."),
                         Tone::Right});
        return lines;
    }
    lines.push_back({bitsFlipped(flips) + std::string(" gestört") + where +
                         std::string(": mehr, als der Code korrigieren kann."),
                     Tone::Wrong});
    std::string outcome;
    // NoError comes first because it has no corrected position to look up. In the (7,4) code,
    // flips at 3 and 5 give syndrome 6, an undisturbed position, so a third error arises; flips at
    // 1, 3, 5 and 6 give syndrome 1, which repairs one error and leaves three.
    if (d.verdict == Verdict::NoError)
        outcome = "Die Prüfungen bemerken nichts";
    else if (screens::hamming::bitAt(s.flipped, d.correctedPosition) == 0)
        outcome = "Die »Korrektur« macht an Stelle " + number(d.correctedPosition) +
                  (flips == 2 ? " einen dritten Fehler" : " einen weiteren Fehler");
    else
        outcome = "Die »Korrektur« trifft nur einen der Fehler";
    outcome += ": " + number(wrongBits) + " Bit" + (wrongBits > 1 ? "s" : "") + " falsch, " +
               (d.data == s.data ? "die Daten stimmen zufällig." : "die Daten sind falsch!");
    lines.push_back({outcome, Tone::Wrong});
    return lines;
}

}  // namespace

// conclusion itself must stay in UTF-8, because verdictInUtf8 reuses it and verdictLines converts
// the result; converting there too would do it twice.
std::string receiverConclusion(const HammingLesson& s) { return cp437::fromUtf8(conclusion(s)); }

std::vector<VerdictLine> verdictLines(const HammingLesson& s) {
    std::vector<VerdictLine> lines = verdictInUtf8(s);
    for (VerdictLine& line : lines) line.text = cp437::fromUtf8(line.text);
    return lines;
}

}  // namespace lesson11
