// One table of a class's results: a row for each pupil and round, put
// together from the result files the pupils hand in (exercises/round_report.h
// says what they hold), sorted by round and then by name. Two pupils with
// the same name in the same round stay two rows, both marked, so that the
// teacher sees that one name was typed twice. The table goes out as a CSV
// file for a spreadsheet and as pages for paper.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/task.h"
#include "gfx/print_document.h"

namespace exercises {

// One finished round of one pupil. Texts are UTF-8.
struct ClassRow {
    std::string name{};
    Kind kind = Kind::DecimalToDual;
    int level = 1;
    int roundNumber = 0;
    std::string group{};  // empty: a practice round, which has no groups
    int right = 0;
    double seconds = 0;
    std::vector<bool> verdicts{};  // each task's, in the round's order
    std::string file{};            // the file it came from
    bool sameNameTwice = false;    // another row of its round has its name
};

// A file that is no result: its name and why (German, UTF-8).
struct SkippedFile {
    std::string file{};
    std::string reason{};
};

struct ClassTable {
    std::vector<ClassRow> rows{};
    std::vector<SkippedFile> skipped{};
    std::optional<int> onlyRound{};  // the table of that round alone
};

// Sorts the rows (round, then name as a German reader sorts: Ä with A,
// case aside; then kind, level, group, file) and marks every row whose
// name another row of the same round, kind and level has too.
void putInOrder(ClassTable& table);

// The share of right answers in whole percent, rounded half up.
int percentOf(const ClassRow& row);

// The table as a CSV file: UTF-8 with a byte order mark, fields separated by
// semicolons, lines ended by CR LF, as German spreadsheet programs open it
// on a double click. Columns: Name; Aufgabenart; Stufe; Runde; Gruppe;
// Richtig; Aufgaben; Prozent; Zeit (s); Hinweis; then one column a task
// ("Aufgabe 1" ...) with "richtig" or "falsch". A field that a spreadsheet
// would take for a formula (it begins with = + - @) is preceded by a '.
std::string classCsv(const ClassTable& table);

// The same table on A4 pages: a section for each round, kind and level,
// with a row for each pupil; the files that were skipped, and why, at the end.
gfx::PrintDocument classTableDocument(const ClassTable& table);

// "klassenergebnis" or "klassenergebnis-runde-0042": the name of the
// table's files, before their extension.
std::string classTableName(const ClassTable& table);

}  // namespace exercises
