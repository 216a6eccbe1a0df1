#include "platform/headless/trace_json.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "gfx/cp437.h"

namespace headless {

std::string traceRecordJson(const gfx::TraceRecord& r) {
    // ordered_json keeps the fields in the order in which they are set.
    nlohmann::ordered_json j;
    j["op"] = r.op;
    if (r.op == "drawText") {
        j["y"] = r.y;
        j["x"] = r.x;
        j["colour"] = r.colour;
        j["font"] = r.font;
        j["spacing"] = r.spacing;
        j["text"] = cp437::toUtf8(r.text);
    } else if (r.op == "printText") {
        j["row"] = r.row;
        j["col"] = r.col;
        j["colour"] = r.colour;
        j["text"] = cp437::toUtf8(r.text);
    } else if (r.op == "tone") {
        j["hz"] = r.hz;
        j["ticks"] = r.ticks;
    } else if (r.op == "key") {
        j["key"] = r.text;
    } else if (r.op == "result") {
        // The document the screen shows, as it is (UTF-8 JSON); none once
        // the screen no longer shows it.
        j["result"] = r.text.empty() ? nlohmann::ordered_json()
                                     : nlohmann::ordered_json::parse(r.text, nullptr, false);
    } else if (r.op == "print") {
        j["title"] = r.text;
        j["pages"] = r.pages;
        j["done"] = r.done;
        j["message"] = r.detail;
    }
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void writeTraceJsonLines(const gfx::Trace& trace, std::ostream& out) {
    for (const gfx::TraceRecord& r : trace.records()) out << traceRecordJson(r) << '\n';
}

}  // namespace headless
