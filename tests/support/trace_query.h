// Questions screen tests ask of a trace.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "gfx/cp437.h"
#include "gfx/trace.h"

namespace testing_support {

// The caption a lesson shows in its footer on the way out.
inline constexpr std::string_view kLessonCaption = "ein »Varnelli\x0d« -Programm"_cp;

// The drawText records, in order, optionally only those at (x, y).
inline std::vector<gfx::TraceRecord> drawnTexts(const gfx::Trace& trace) {
    std::vector<gfx::TraceRecord> out;
    for (const auto& r : trace.records())
        if (r.op == "drawText") out.push_back(r);
    return out;
}

inline std::vector<gfx::TraceRecord> drawnTextsAt(const gfx::Trace& trace, int x, int y) {
    std::vector<gfx::TraceRecord> out;
    for (const auto& r : drawnTexts(trace))
        if (r.x == x && r.y == y) out.push_back(r);
    return out;
}

// The last drawText at (x, y), if any: cells are erased with filled boxes,
// which the trace does not record, so the last text is the one on show.
inline std::optional<gfx::TraceRecord> lastDrawnAt(const gfx::Trace& trace, int x, int y) {
    const auto texts = drawnTextsAt(trace, x, y);
    if (texts.empty()) return std::nullopt;
    return texts.back();
}

// The last printText starting at (row, col), if any.
inline std::optional<gfx::TraceRecord> lastPrintedAt(const gfx::Trace& trace, int row, int col) {
    std::optional<gfx::TraceRecord> found;
    for (const auto& r : trace.records())
        if (r.op == "printText" && r.row == row && r.col == col) found = r;
    return found;
}

// How often the code page 437 text was drawn.
inline int timesDrawn(const gfx::Trace& trace, std::string_view text) {
    const auto texts = drawnTexts(trace);
    return static_cast<int>(
        std::count_if(texts.begin(), texts.end(), [&](const auto& r) { return r.text == text; }));
}

// The index of the first record after `from` that satisfies pred, or -1.
template <class Pred>
int findRecord(const gfx::Trace& trace, Pred pred, int from = 0) {
    const auto& r = trace.records();
    for (int i = std::max(from, 0); i < static_cast<int>(r.size()); ++i)
        if (pred(r[static_cast<std::size_t>(i)])) return i;
    return -1;
}

}  // namespace testing_support
