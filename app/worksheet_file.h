// --worksheet FILE.pdf: the worksheet of the round the preset options name,
// written as a PDF file, without running the program. For the desktop
// program and the runner alike; the browser prints its own page.
#pragma once

#include <string>

#include "exercises/preset.h"

namespace program {

// Writes the file, replacing one of that name whole or not at all; an
// empty text when it is there, else one line saying why not.
std::string writeWorksheetFile(const exercises::Preset& preset, const std::string& file);

}  // namespace program
