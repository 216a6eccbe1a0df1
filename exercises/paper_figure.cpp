/*
 * Gives the exercises a hidden machine to draw on and turns the result into a grey picture. The
 * constructor prepares fonts and colours, the caller draws through app(), and cut() finds the
 * drawn pixels and converts their colour indices. The surface keeps its content after a cut, so
 * clear() must come before an unrelated picture.
 */
#include "exercises/paper_figure.h"

#include <algorithm>
#include <cstdint>

#include "gfx/fonts/fonts.h"

namespace exercises {

namespace {

// Distinct colour indices, so that drawing that tells colours apart still
// works; on paper index 0 is the sheet, the greys stay grey, the rest is ink.
constexpr int kPaper = 0, kGrey = 8, kLightGrey = 7;

// No slot but the background may be 0: cut() takes index 0 for blank paper, so anything drawn with
// it would be lost.
constexpr screens::ColourScheme kPaperScheme{
    .colWhite = 15,
    .colBackground = kPaper,
    .colYellow = 14,
    .colBlue = 1,
    .colRed = 4,
    .colGreen = 2,
    .colMagenta = 5,
    .colBrown = 6,
    .colDarkGray = kGrey,
    .colLightBlue = 9,
    .colLightGreen = 10,
    .colX17 = kLightGrey,
    .colX18 = 11,
    .colX19 = 12,
    .colX20 = 13,
    .colX21 = 3,
    .colX44 = 14,
    .colTitleBar = 1,
    .colTitleText = 15,
    .colFooterBar = 1,
};

uint8_t greyOf(uint8_t index) {
    switch (index) {
        case kPaper: return 255;
        case kGrey: return 110;
        case kLightGrey: return 170;
        default: return 0;
    }
}

}  // namespace

// The members build on each other in their declared order: the machine needs the platform, the app
// needs the machine.
PaperCanvas::PaperCanvas() : machine_(platform_), app_(machine_) {
    gfx::fonts::registerProgramFonts(machine_.kit());
    app_.c = kPaperScheme;
    clear();
}

void PaperCanvas::clear() { machine_.surface().pixels.fill(kPaper); }

std::optional<gfx::PrintImage> PaperCanvas::cut(int top, int bottom, int pad) const {
    const gfx::Surface& s = machine_.surface();
    top = std::max(top, 0);
    bottom = std::min(bottom, gfx::kHeight);
    // The box starts inside out, so the first drawn pixel sets all four sides. If x2 is still -1
    // afterwards, nothing was drawn or the clamped row range was empty.
    int x1 = gfx::kWidth, y1 = gfx::kHeight, x2 = -1, y2 = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < gfx::kWidth; ++x)
            if (s.at(x, y) != kPaper) {
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
    if (x2 < 0) return std::nullopt;
    gfx::PrintImage p;
    // Either may be negative when the drawing touches the edge: x1 = 0 with pad 2 gives -2.
    const int left = x1 - pad, upper = y1 - pad;
    p.x = left;
    p.y = upper;
    // Drawn columns 10 to 19 with pad 2 give 19 - 10 + 1 + 4 = 14 pixels.
    p.pixelsWide = x2 - x1 + 1 + 2 * pad;
    p.pixelsHigh = y2 - y1 + 1 + 2 * pad;
    // Starting all white leaves the margin finished; the loop below fills only the drawn box.
    p.grey.assign(static_cast<std::size_t>(p.pixelsWide * p.pixelsHigh), 255);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            p.grey[static_cast<std::size_t>((y - upper) * p.pixelsWide + (x - left))] =
                greyOf(s.at(x, y));
    return p;
}

}  // namespace exercises
