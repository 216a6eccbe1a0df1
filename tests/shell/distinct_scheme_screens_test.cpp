// Every state of the documentation gallery in the scheme for every pupil (b):
// each text on show reads at least 4.5:1 against the pixels around it,
// measured on the finished screen.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/cell_glyphs.h"
#include "shell/colour_schemes.h"
#include "tests/support/gallery_shots.h"
#include "tests/support/screen_run.h"
#include "tests/support/text_ink.h"
#include "tools/colour_vision/colour_vision.h"

namespace {

using State = testing_support::GalleryShot;

// The gallery's shots as the script lists them, each with the keys that
// choose scheme b in front. Shots that choose a scheme of their own are
// left out, and so are shots already taken in scheme b.
std::vector<State> galleryStatesInSchemeB() {
    std::vector<State> states;
    for (State s : testing_support::galleryShots()) {
        if (s.tokens.size() >= 2 && s.tokens[0] == "f") continue;
        s.tokens.insert(s.tokens.begin(), {"f", "b"});
        states.push_back(std::move(s));
    }
    return states;
}

// The ink of a cell text as it was printed: glyph pixels, one cell after
// the other from the record's row and column.
testing_support::InkedText inkOfCells(const gfx::TraceRecord& r) {
    testing_support::InkedText t{r, {}, gfx::kWidth, -1, gfx::kHeight, -1};
    int row = r.row, col = r.col;
    for (char ch : r.text) {
        const auto& glyph = gfx::kCellGlyphs[static_cast<unsigned char>(ch)];
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                if ((glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1)
                    t.pixels.push_back(
                        gfx::Surface::indexOf(8 * (col - 1) + x, 16 * (row - 1) + y));
        if (++col > 80) {
            col = 1;
            row = std::min(row + 1, 30);
        }
    }
    return t;
}

// The cell texts after the last cleared screen whose ink is still on show.
std::vector<testing_support::InkedText> cellTextsOnShow(const gfx::Trace& trace,
                                                        const gfx::Surface& surface) {
    std::vector<testing_support::InkedText> shown;
    for (const auto& r : trace.records()) {
        if (r.op == "clearScreen") shown.clear();
        if (r.op != "printText") continue;
        auto t = inkOfCells(r);
        shown.push_back(std::move(t));
    }
    std::erase_if(shown, [&](const testing_support::InkedText& t) {
        const auto colour = static_cast<uint8_t>(t.record.colour & 15);
        return t.pixels.empty() || std::any_of(t.pixels.begin(), t.pixels.end(),
                                               [&](auto p) { return surface.pixels[p] != colour; });
    });
    return shown;
}

// The colour index most common among the pixels that touch the text's ink
// (its eight neighbours) without being ink of it.
int groundOf(const testing_support::InkedText& t, const gfx::Surface& surface) {
    std::vector<bool> ink(gfx::kWidth * gfx::kHeight, false);
    for (auto p : t.pixels) ink[p] = true;
    std::map<int, int> counts;
    std::vector<bool> seen(gfx::kWidth * gfx::kHeight, false);
    for (auto p : t.pixels) {
        const int x = static_cast<int>(p % gfx::kWidth), y = static_cast<int>(p / gfx::kWidth);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!gfx::Surface::inside(x + dx, y + dy)) continue;
                const auto q = gfx::Surface::indexOf(x + dx, y + dy);
                if (ink[q] || seen[q]) continue;
                seen[q] = true;
                ++counts[surface.pixels[q]];
            }
    }
    int best = -1, most = 0;
    for (const auto& [index, n] : counts)
        if (n > most) {
            best = index;
            most = n;
        }
    return best;
}

TEST(DistinctSchemeScreens, EveryTextReads4_5To1OnEveryGalleryState) {
    const auto states = galleryStatesInSchemeB();
    ASSERT_GE(states.size(), 25u);
    const screens::ColourScheme& b = shell::kSchemeWhiteDistinct;
    int checked = 0;
    for (const State& s : states) {
        const auto run = testing_support::runProgram(s.tokens);
        ASSERT_EQ(run.surface.palette.reg[1], shell::kSchemeWhiteDistinct.palette[1]) << s.name;
        auto texts = testing_support::textsOnShow(run.trace, run.surface);
        const auto cells = cellTextsOnShow(run.trace, run.surface);
        texts.insert(texts.end(), cells.begin(), cells.end());
        EXPECT_FALSE(texts.empty()) << s.name;
        for (const auto& t : texts) {
            const int ground = groundOf(t, run.surface);
            if (ground < 0) continue;  // a text without a pixel around it
            const uint32_t inkRgb = run.surface.palette.rgbOfIndex(t.record.colour);
            const uint32_t groundRgb = run.surface.palette.rgbOfIndex(ground);
            // A text drawn in the erasing colour on the background is how a
            // blinking prompt goes out, not a text.
            const bool erased = (t.record.colour & 15) == (b.colBackground & 15) &&
                                groundRgb == b.rgbOf(b.colBackground);
            if (erased) continue;
            ++checked;
            const double contrast = colour_vision::contrastRatio(inkRgb, groundRgb);
            EXPECT_GE(contrast, 4.5) << s.name << ": " << testing_support::describe(t)
                                     << " in index " << t.record.colour << " on index " << ground;
        }
    }
    EXPECT_GT(checked, 1000);  // the gallery's screens are full of text
}

}  // namespace
