// A document for paper as a PDF file's bytes (cairo draws the pages, pango
// sets the texts in DejaVu Sans, whose glyphs go into the file with it):
// A4 pages, black on white, pictures with sharp pixels.
#pragma once

#include <stdexcept>
#include <string>

#include "gfx/print_document.h"

namespace output {

struct PdfError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws PdfError when cairo cannot make the file (out of memory, mostly).
std::string pdfOf(const gfx::PrintDocument& document);

// Held by main for the whole run: at its end the caches that fontconfig,
// pango and cairo keep for the process are released, so that nothing of
// them outlives it (fontconfig keeps its patterns where a leak checker
// cannot see them). No PDF may be made after that.
class PdfLibraries {
public:
    PdfLibraries() = default;
    PdfLibraries(const PdfLibraries&) = delete;
    PdfLibraries& operator=(const PdfLibraries&) = delete;
    ~PdfLibraries();
};

}  // namespace output
