// A record of what the program showed and played, in call order. The
// headless runner writes it as JSON lines (platform/headless/trace_json.h);
// screen tests read it directly.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace gfx {

struct TraceRecord {
    // clearScreen, drawText, printText, tone, beep, key, result, print, exit
    std::string op;
    int y = 0, x = 0, colour = 0, font = 0, spacing = 0;  // drawText
    int row = 0, col = 0;                                 // printText (and colour)
    int hz = 0, ticks = 0;                                // tone
    // Code page 437 for drawText/printText; the token for key; UTF-8 JSON
    // for result; the document's title (UTF-8) for print.
    std::string text{};
    // print: the document's pages, whether the host took it, and what it
    // said about it (UTF-8).
    int pages = 0;
    bool done = false;
    std::string detail{};

    bool operator==(const TraceRecord&) const = default;
};

// The record on one line: its op, the fields that are set and the text in
// UTF-8, for logs and failed comparisons.
std::ostream& operator<<(std::ostream& out, const TraceRecord& record);

class Trace {
public:
    using Listener = std::function<void(const TraceRecord&)>;

    void add(TraceRecord record) {
        if (listener_) listener_(record);
        if (keep_) records_.push_back(std::move(record));
    }
    // Each record goes to the listener as it is added, and is held in
    // memory only while keep is on (the default).
    void setListener(Listener listener) { listener_ = std::move(listener); }
    void keepRecords(bool keep) { keep_ = keep; }
    const std::vector<TraceRecord>& records() const { return records_; }
    void clear() { records_.clear(); }

private:
    std::vector<TraceRecord> records_;
    Listener listener_;
    bool keep_ = true;
};

}  // namespace gfx
