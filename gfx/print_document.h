// A document for paper: pages laid out once, in millimetres on A4, black
// on white, for whatever writes it (a PDF file, a page for the browser's
// print dialog). Everything is decided here: where a page ends, where each
// text, line and picture stands. A writer only puts the items on its
// pages, in the order of the lists, and adds nothing.
//
// Coordinates are millimetres from the page's top left corner, x to the
// right, y downwards. Texts are UTF-8 (not code page 437: paper has
// „…“ and →).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

inline constexpr double kPageWidthMm = 210;   // A4
inline constexpr double kPageHeightMm = 297;  // A4
// How far from each edge of the sheet a printer surely prints; no item
// reaches beyond it.
inline constexpr double kPrintMarginMm = 12;

inline constexpr double kMmPerPoint = 25.4 / 72;

// One line of text, never wrapped. (x, y) is the left end of its
// baseline. The sans-serif face is DejaVu Sans, the monospaced one DejaVu
// Sans Mono (digits in columns). A writer that places a text by the top
// of its line box (the font's own line height, as CSS's `line-height:
// normal`) puts that top kAscent * size above the baseline.
struct PrintText {
    double x = 0, y = 0;
    double size = 11;  // points
    bool bold = false;
    bool mono = false;
    std::string text{};
    // The widest the text may be (0: no limit): a writer whose font makes
    // it wider shrinks it to fit. The layout keeps texts well inside this.
    double maxWidth = 0;

    static constexpr double kAscent = 0.928;  // both faces' ascent, in em
};

// A straight line, black, `width` mm thick.
struct PrintLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0.3;
};

// The outline of a rectangle, black; the stroke is centred on the edges.
struct PrintRect {
    double x = 0, y = 0, width = 0, height = 0;
    double strokeWidth = 0.3;
};

// A grey raster picture stretched over the rectangle at (x, y), each pixel
// drawn as a sharp square (nearest neighbour, never smoothed).
struct PrintImage {
    double x = 0, y = 0, width = 0, height = 0;  // mm
    int pixelsWide = 0, pixelsHigh = 0;
    // One byte a pixel, row by row from the top: 0 black ... 255 white.
    std::vector<uint8_t> grey{};
};

struct PrintPage {
    std::vector<PrintImage> images{};
    std::vector<PrintRect> rects{};
    std::vector<PrintLine> lines{};
    std::vector<PrintText> texts{};
};

struct PrintDocument {
    std::string title{};  // UTF-8: the file's title, and the printed page's
    // ASCII letters, digits and '-': the name a host gives its file, before
    // any extension ("arbeitsblatt-dual-dezimal-stufe-2-runde-4711").
    std::string name{};
    std::vector<PrintPage> pages{};
};

// What became of a document handed to a platform: `message` says, in
// German and UTF-8, where it went ("Arbeitsblatt gespeichert: …") or why
// it was not written.
struct PrintOutcome {
    bool done = false;
    std::string message{};
};

}  // namespace gfx
