// A document for paper saved as a PDF file beside the screen pictures: a
// new file named after the document, never replacing one.
#pragma once

#include <filesystem>

#include "gfx/print_document.h"

namespace output {

// Writes the document into `folder` as NAME.pdf, or NAME-2.pdf, NAME-3.pdf
// ... where that exists, and says in German where it went or why it did
// not ("Arbeitsblatt gespeichert: …", "Arbeitsblatt nicht gespeichert: …").
gfx::PrintOutcome saveDocumentIn(const gfx::PrintDocument& document,
                                 const std::filesystem::path& folder);

}  // namespace output
