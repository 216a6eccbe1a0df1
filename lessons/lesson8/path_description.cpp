/*
 * Puts into German text what the signal diagrams show, once for the undisturbed path and once for
 * the line with noise. The first text is worked out afresh from the parameters, while the second
 * reads a line already transmitted, so that it names the very errors that line's noise caused.
 * Both pass over samples whose values are not shown on the screen.
 */
#include "lessons/lesson8/path_description.h"

#include <algorithm>
#include <vector>

#include "lessons/lesson8/path_signal.h"
#include "lessons/lesson8/path_signals.h"
#include "screens/decimal_text.h"

namespace lesson8 {

namespace {

// Only exactly 1 takes the singular, so zero gives "0 Werte".
std::string count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string describePath(const PathParameters& p) {
    const int samples = sampleCount(p);
    // The limits start at opposite ends so that the first value counted replaces them.
    int lowest = kLargestCode, highest = -kLargestCode, overdriven = 0;
    for (int k = 0; k < samples; ++k) {
        // The range and the marks are those of the values shown: none beside
        // the frame's edge.
        if (!sampleValuesFit(sampleCodeX(p, k))) continue;
        const QuantisedSample q = quantise(sampleVolts(sampleValue(p, k)));
        lowest = std::min(lowest, q.volts);
        highest = std::max(highest, q.volts);
        if (q.overdriven) ++overdriven;
    }
    // The number of samples covers the whole signal, including those left out of the range and the
    // overdriven count.
    std::string text =
        "Signale A bis F: analoges Eingangssignal, Sampling-Impulse im Abstand von " +
        std::to_string(p.sampleInterval) + " Pixel, " +
        count(samples, "Abtastwert", "Abtastwerte") +
        " als PCM-Codewörter mit Synchronsignal, quantisiert von " + std::to_string(lowest) +
        " bis " + std::to_string(highest) + " V; ";
    if (overdriven == 0) return text + "kein Wert übersteuert";
    return text + count(overdriven, "Wert", "Werte") + " übersteuert";
}

std::string describeDisturbedLine(const LineDisturbance& d, const DisturbedLine& line) {
    std::vector<std::string> wrong;
    int words = 0;
    for (std::size_t i = 0; i < line.samples.size(); ++i) {
        const LineSample& s = line.samples[i];
        if (!s.onScreen) continue;
        ++words;
        // A word with several wrong bits makes one entry. Its number counts from 1 through all
        // samples, skipped ones included.
        if (s.received != s.sent)
            wrong.push_back("Abtastwert " + std::to_string(i + 1) + " (" +
                            std::to_string(s.received) + " statt " + std::to_string(s.sent) +
                            " V)");
    }
    std::string text = "Leitung mit Störung bis ±" + screens::decimalText(d.volts, 1) +
                       " V: " + count(words, "Codewort", "Codewörter");
    if (wrong.empty()) return text + ", alle richtig empfangen";
    text += ", falsch empfangen: ";
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        // The last entry is joined by "und", the earlier ones by commas: three entries read "a, b
        // und c", two read "a und b".
        if (i > 0) text += i + 1 == wrong.size() ? " und " : ", ";
        text += wrong[i];
    }
    return text;
}

}  // namespace lesson8
