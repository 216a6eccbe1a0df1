// The one reader of the programs' command lines: a table of long options,
// each one row, read the same way everywhere. A value comes as the next
// argument or after "=" ("--round 5", "--round=5"); a switch takes none.
// Only the names as the table has them are options: an abbreviation is
// unknown. An option given twice is refused, naming it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct Option {
    std::string_view name;   // without the dashes: "picture-dir"
    std::string_view value;  // its value in the help ("DIR"); empty for a switch
    std::string_view help;   // what it does, for --help (lines may follow with '\n')
    // (the value and the help are marked for the catalogue and translated there)
    // Takes the value (empty for a switch); returns why it was refused,
    // in one line (refusal() makes one), or nothing.
    std::function<std::string(const std::string& value)> take;
    char letter = 0;  // a short form ("-h"), if any
};

using Table = std::vector<Option>;

// What to do with an argument that is no option of the table.
enum class Others {
    Refused,  // "unknown option '--x'", "unknown argument 'x'"
    Kept,     // it goes into `rest` (the runner's tokens)
};

struct Reading {
    std::vector<std::string> given;  // the names of the options given, in order
    std::vector<std::string> rest;   // what was no option, in order; all after "--"
    std::string refusal;             // one line when the command line is refused
};

// Reads `args` (without the program's name) against `table`; stops at the
// first refusal.
Reading read(const std::vector<std::string>& args, const Table& table, Others others);

// "--round needs a round number from 0 to 9999, not '12345'" (without the
// quoted part where the value is empty).
std::string refusal(std::string_view option, std::string_view needs, std::string_view value);

// The options' lines for --help: name and value, the help from column 24, the help
// beside it.
std::string helpOf(const Table& table);

// The table's rows one after the other.
Table joined(Table first, const Table& second);

// The `take` of a switch that sets `target` to `value`.
template <typename T>
std::function<std::string(const std::string&)> sets(T& target, T value) {
    return [&target, value](const std::string&) -> std::string {
        target = value;
        return {};
    };
}

}  // namespace cli
