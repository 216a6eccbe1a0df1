// A pupil's result file read back: the JSON that a finished round leaves
// (exercises/round_report.h), checked field by field before it becomes a
// row of the class table. Anything else (a damaged file, a file of another
// program, a file whose numbers do not add up) is refused with the reason.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "exercises/class_table.h"

namespace program {

// The row of the round the file holds (its `file` left empty), or why it
// is none: German, UTF-8, one short sentence without the file's name.
std::variant<exercises::ClassRow, std::string> classRowOfResult(std::string_view json);

}  // namespace program
