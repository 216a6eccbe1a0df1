// A pupil's result file read back: the JSON that a finished round leaves
// (exercises/round_report.h), checked field by field before it becomes a
// row of the class table. Anything else (a damaged file, a file of another
// program, a file whose numbers do not add up) is refused with the reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exercises/class_table.h"

namespace program {

// The row of the round the file holds (its `file` left empty), or why it
// is none: German, UTF-8, one short sentence without the file's name.
std::variant<exercises::ClassRow, std::string> classRowOfResult(std::string_view json);

// A file handed in: its name (UTF-8, without its folder) and its bytes.
struct HandedIn {
    std::string name;
    std::string bytes;
    std::string problem{};  // why it could not be read; then `bytes` is empty
};

// The class table of the files, taken in the order of their names (of one
// round alone, if given): every result a row, every other file skipped
// with its reason; rows in their order (exercises::putInOrder).
exercises::ClassTable classTableOf(std::vector<HandedIn> files, std::optional<int> onlyRound);

// The largest file that can be a result: far more than any, far less than
// what would be a burden to read.
inline constexpr std::size_t kLargestResult = 1 << 20;

}  // namespace program
