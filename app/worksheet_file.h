// --worksheet FILE.pdf and --answer-key FILE.pdf: the worksheet of the
// round the preset options name and its answer key, written as PDF files
// (one, or each part in its own), without running the program. For the desktop
// program and the runner alike; the browser prints its own page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/preset_options.h"
#include "exercises/preset.h"
#include "exercises/worksheet.h"

namespace program {

// Writes the parts of the worksheet to the file, replacing one of that name
// whole or not at all; an empty text when it is there, else one line
// saying why not.
std::string writeWorksheetFile(const exercises::Preset& preset, exercises::SheetParts parts,
                               const std::string& file);

// A start with --worksheet or --answer-key writes the files in place of
// running (the worksheet first; the key is not written where it failed): its exit
// status (0 written; 1 not, with one line "programName: why" on stderr).
// Nothing when the arguments ask for no worksheet.
std::optional<int> writeWorksheetIfAsked(const PresetArguments& arguments,
                                         std::string_view programName);

}  // namespace program
