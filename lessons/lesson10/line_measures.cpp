#include "lessons/lesson10/line_measures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "screens/decimal_text.h"

namespace lesson10 {

LineMeasures measure(const screens::linecode::LineSignal& signal) {
    LineMeasures m;
    const auto& h = signal.halves;
    m.halfBits = static_cast<int>(h.size());
    std::vector<int> runs;  // the lengths of the runs of one level, in order
    for (std::size_t i = 0; i < h.size(); ++i) {
        m.levelSum += h[i];
        if (i == 0 || h[i] != h[i - 1]) runs.push_back(0);
        ++runs.back();
    }
    if (runs.empty()) return m;
    m.changes = static_cast<int>(runs.size()) - 1;
    m.longestHalves = *std::max_element(runs.begin(), runs.end());
    if (m.changes == 0) return m;
    // The first and the last run are cut off by the ends of the pattern
    // (the line goes on before and after it); they count only where there
    // is no run between them.
    m.shortestHalves = runs.size() > 2 ? *std::min_element(runs.begin() + 1, runs.end() - 1)
                                       : std::min(runs.front(), runs.back());
    return m;
}

int meanPercent(const LineMeasures& m) {
    if (m.halfBits == 0) return 0;
    return static_cast<int>(std::lround(100.0 * m.levelSum / m.halfBits));
}

std::string meanAndChangesText(const LineMeasures& m) {
    const int mean = meanPercent(m);
    const std::string text =
        "Gleichanteil " + std::string(mean > 0 ? "+" : "") + std::to_string(mean) + " %, ";
    if (m.changes == 0) return text + "kein Wechsel";
    return text + std::to_string(m.changes) + " Wechsel";
}

// A time of half bits in bit times T: "4 T", "0,5 T".
std::string longestText(const LineMeasures& m) {
    return std::string("ohne Wechsel höchstens "_cp) +
           screens::decimalText(m.longestHalves / 2.0, m.longestHalves % 2) + " T";
}

// The fastest alternation: two runs of the shortest length make one period
// of shortestHalves bit times, so its fundamental is the bit rate divided
// by shortestHalves.
std::string fundamentalText(const LineMeasures& m) {
    if (m.shortestHalves == 0) return "Grundfrequenz 0 (kein Wechsel)";
    if (m.shortestHalves == 1) return "Grundfrequenz = Bitrate";
    return "Grundfrequenz = Bitrate / " + std::to_string(m.shortestHalves);
}

}  // namespace lesson10
