// The trace as the headless runner writes it: one JSON object per line,
// with the fields of each op in a fixed order.
#pragma once

#include <iosfwd>
#include <string>

#include "gfx/trace.h"

namespace headless {

std::string traceRecordJson(const gfx::TraceRecord& record);

void writeTraceJsonLines(const gfx::Trace& trace, std::ostream& out);

}  // namespace headless
