// Every character that the screens draw has a glyph in its font: a run
// through the menu, the shell screens and each lesson with its modes, and
// every text drawn on the way.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gfx/fonts/font_block.h"
#include "gfx/fonts/fonts.h"
#include "tests/support/screen_run.h"

namespace {

// An empty block and a code at or past the character count both answer false, so the glyph record
// is looked up only for codes the font holds. One inked pixel is enough. A blank record answers
// false too, which is why the caller leaves out the space.
bool hasInk(int font, int code) {
    const std::span<const uint8_t> block = gfx::fonts::blockOf(gfx::fonts::storedFont(font));
    if (block.empty() || code >= gfx::fonts::characterCount(block)) return false;
    const gfx::fonts::GlyphRecord g = gfx::fonts::glyphRecord(block, code);
    for (int r = 0; r < g.height; ++r)
        for (int i = 0; i < g.width; ++i)
            if (g.ink(i, r)) return true;
    return false;
}

TEST(FontCoverage, EveryCharacterTheScreensDrawHasAGlyph) {
    const std::vector<std::vector<std::string>> runs = {
        {"F1", "SPACE", "F2", "SPACE", "f", "c", "RET"},
        {"1", "RET", "SPACE"},
        {"2", "RET", "SPACE"},
        {"3", "d", "2", "4", "3", "RET", "RIGHT", "RET", "h", "F", "3", "RET", "RET", "RET"},
        {"4", "a", "RET", "RET", "s", "RET", "n", "RET", "RET"},
        {"5", "m", "RET", "d", "RET", "RET"},
        {"6", "DOWN", "F4", "2", "0", "2", "6", "RET", "RET", "F5", "a", "SPACE", "ä", "RET",
         "RET"},
        {"7", "F3", "F4", "RET", "RET"},
        {"8", "F3", "UP", "RET", "RET"},
        {"9", "UP", "RIGHT", "RET", "RET"},
    };
    // A set reports each font and code once, however often the screens draw it.
    std::set<std::pair<int, int>> missing;
    std::set<int> fontsSeen;
    for (const auto& keys : runs) {
        const auto result = testing_support::runProgram(keys);
        int texts = 0;
        for (const auto& r : result.trace.records()) {
            if (r.op != "drawText") continue;
            ++texts;
            fontsSeen.insert(r.font);
            for (const char ch : r.text) {
                // Where char is signed, a code of 128 or more is negative: without the cast, 132
                // would arrive as -124.
                const int code = static_cast<unsigned char>(ch);
                // Fonts 34 and 35 hold 226 characters and drawText skips codes beyond them, so
                // code 230 needs a glyph in font 31 but not in font 34.
                const bool drawnAtAll = r.font == 31 || r.font == 32 || code < 226;
                if (code != ' ' && drawnAtAll && !hasInk(r.font, code))
                    missing.emplace(r.font, code);
            }
        }
        // A run that stalled early would draw little and find nothing missing, so each run must
        // prove that it reached its screens.
        EXPECT_GT(texts, 30) << keys.front();
    }
    EXPECT_EQ(fontsSeen, (std::set<int>{31, 32, 34, 35}));
    for (const auto& [font, code] : missing)
        ADD_FAILURE() << "font " << font << " has no glyph for code " << code;
}

}  // namespace
