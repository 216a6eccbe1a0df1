// Where our fonts meet the fixed positions of the shell's screens: no text
// may run into the key label, symbol or prompt that stands behind it.
#include <gtest/gtest.h>

#include "tests/shell/shell_trace.h"
#include "tests/support/program_fonts.h"
#include "tests/support/screen_run.h"

namespace {

using shell_test::afterKey;

// Right end of a text without the spacing after its last glyph. The glyphs
// carry their own blank column, so a text whose end is x touches nothing
// that starts at x.
int inkEnd(const gfx::TraceRecord& r) {
    return r.x + testing_support::programFonts().textWidth(r.font, r.spacing, r.text) - r.spacing;
}

TEST(ShellLayout, MenuEntriesEndBeforeTheirKeyLabels) {
    const auto menu = afterKey(testing_support::runProgram({}).trace, -1);
    for (const auto& r : menu) {
        if (r.op != "drawText" || r.y < 17 || r.y > 340 || r.x >= 470) continue;
        EXPECT_LE(inkEnd(r), 470) << cp437::toUtf8(r.text);
    }
}

TEST(ShellLayout, ColourSelectionRowsEndBeforeTheirKeys) {
    const auto panel = afterKey(testing_support::runProgram({"f"}).trace, 0);
    for (const auto& r : panel) {
        if (r.op != "drawText") continue;
        if (r.x == 30) {
            EXPECT_LE(inkEnd(r), 470) << cp437::toUtf8(r.text);
        } else if (r.x == 470 && r.y == 360) {
            EXPECT_LE(inkEnd(r), 558) << cp437::toUtf8(r.text);
        }
    }
}

TEST(ShellLayout, ExitQuestionLeavesRoomForTheReturnSymbolAndThePrompt) {
    const gfx::FontKit& kit = testing_support::programFonts();
    const std::string_view question =
        "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "_cp;
    const std::string_view upToSymbol = question.substr(0, question.find("oder") + 4);
    const std::string_view upToSlash = question.substr(0, question.find('/'));
    EXPECT_LE(50 + kit.textWidth(31, 1, upToSymbol) - 1, 425);
    EXPECT_LE(435 + kit.textWidth(31, 0, "┘"_cp), 50 + kit.textWidth(31, 1, upToSlash));
    EXPECT_LT(50 + kit.textWidth(31, 1, question), 560);
}

}  // namespace
