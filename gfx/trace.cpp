/*
 * Writes a trace record as text without a line break: the operation, its fields as name=value,
 * then the quoted text converted to UTF-8.
 */
#include "gfx/trace.h"

#include <ostream>

#include "gfx/cp437.h"

namespace gfx {

std::ostream& operator<<(std::ostream& out, const TraceRecord& record) {
    out << record.op;
    // Print records leave early: their text goes out unconverted, and the page count appears even
    // when 0.
    if (record.op == "print")
        return out << " pages=" << record.pages << (record.done ? " done" : " refused") << " \""
                   << record.text << "\": " << record.detail;
    const std::pair<const char*, int> fields[] = {
        {"x", record.x},
        {"y", record.y},
        {"colour", record.colour},
        {"font", record.font},
        {"spacing", record.spacing},
        {"row", record.row},
        {"col", record.col},
        {"hz", record.hz},
        {"ticks", record.ticks},
    };
    // Zero fields are left out, so a missing x means x = 0.
    for (const auto& [name, value] : fields)
        if (value != 0) out << ' ' << name << '=' << value;
    if (!record.text.empty()) out << " \"" << cp437::toUtf8(record.text) << '"';
    return out;
}

}  // namespace gfx
