// --class-results DIR [--round N] [--output FILE.csv]: the class table of
// the result files in a folder, written as a CSV file and a PDF beside it,
// without running the program.
//
// Every *.json file directly in DIR is read (in any number and order); a
// file that is no result is named on stderr and in the PDF, and skipped.
// Without --output the table goes into DIR as klassenergebnis.csv and
// klassenergebnis.pdf (with --round N: klassenergebnis-runde-NNNN.*),
// replacing the table of an earlier run; with --output FILE.csv into
// FILE.csv and FILE.pdf.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "exercises/class_table.h"

namespace program {

// The table of the results in `folder` (of that round alone, if one is
// given). Throws std::filesystem::filesystem_error when the folder cannot
// be read.
exercises::ClassTable readClassResults(const std::filesystem::path& folder,
                                       std::optional<int> onlyRound);

// A start whose first option is --class-results writes the table in place
// of running: its exit status (0 written, also with files skipped; 1 not
// written; 2 the options refused), with one line on stdout saying where
// it went and one line on stderr for each file skipped. Nothing when the
// first option is another.
std::optional<int> writeClassResultsIfAsked(int argc, char** argv, std::string_view programName);

// What --help says of it.
extern const char* const kClassResultsUsage;

}  // namespace program
