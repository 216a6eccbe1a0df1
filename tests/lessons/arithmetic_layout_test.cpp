// Lessons 4 and 5: where the texts in font 35 meet the fixed positions of
// the two panels. Every text stays on its side of the divider at x 320 and
// inside the frame, and the gaps left in fixed sentences for a key symbol
// or a value keep the words beside them clear.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gfx/cp437.h"
#include "tests/support/program_fonts.h"
#include "tests/support/screen_run.h"
#include "tests/support/text_ink.h"
#include "tests/support/trace_query.h"

namespace {

using screens::Screen;

using testing_support::inkOf;

class ArithmeticLayout : public testing_support::ProgramFontsTest {
protected:
    // The columns of ink of the words of a fixed sentence before and after
    // its blank run.
    std::pair<int, int> gapOf(const headless::ScriptResult& run, int x, int y) const {
        const auto line = testing_support::lastDrawnAt(run.trace, x, y);
        EXPECT_TRUE(line.has_value()) << "nothing drawn at " << x << "," << y;
        if (!line) return {0, 0};
        const std::string& text = line->text;
        const std::size_t blanks = text.find("     ");
        EXPECT_NE(blanks, std::string::npos) << text;
        const std::size_t after = text.find_first_not_of(' ', blanks);
        gfx::TraceRecord before = *line, behind = *line;
        before.text = text.substr(0, blanks);
        behind.x = x + kit.textWidth(35, line->spacing, text.substr(0, after));
        behind.text = text.substr(after);
        return {inkOf(before).right, inkOf(behind).left};
    }
};

TEST_F(ArithmeticLayout, TextsStayOnTheirSideOfTheDivider) {
    const std::pair<Screen, std::vector<std::string>> runs[] = {
        {Screen{"lesson4"}, {"a"}}, {Screen{"lesson4"}, {"s"}}, {Screen{"lesson4"}, {"n"}},
        {Screen{"lesson5"}, {"m"}}, {Screen{"lesson5"}, {"d"}},
    };
    for (const auto& [screen, keys] : runs) {
        const auto run = testing_support::runScreens(screen, keys);
        for (const gfx::TraceRecord& t : testing_support::drawnTexts(run.trace)) {
            if (t.font != 35) continue;
            const testing_support::InkedText ink = inkOf(t);
            const int first = ink.left, last = ink.right;
            if (last < first) continue;
            SCOPED_TRACE(keys.front() + ": " + cp437::toUtf8(t.text));
            if (first < 320)
                EXPECT_LE(last, 318) << "at " << t.x << "," << t.y;
            else
                EXPECT_LE(last, 637) << "at " << t.x << "," << t.y;
        }
    }
}

TEST_F(ArithmeticLayout, GapsOfFixedSentencesHoldTheirKeySymbolOrValue) {
    struct Gap {
        Screen screen;
        std::string key;
        int x, y;
        int from, to;  // the columns the key frame or the value box takes
    };
    for (const Gap& g : {Gap{Screen{"lesson4"}, "a", 5, 252, 300, 310},
                         Gap{Screen{"lesson4"}, "n", 476, 135, 518, 528},
                         Gap{Screen{"lesson5"}, "d", 327, 312, 588, 598}}) {
        SCOPED_TRACE(g.key + " " + std::to_string(g.x) + "," + std::to_string(g.y));
        const auto run = testing_support::runScreens(g.screen, {g.key});
        const auto [before, behind] = gapOf(run, g.x, g.y);
        EXPECT_LT(before, g.from - 1) << "the word before the gap touches it";
        EXPECT_GT(behind, g.to) << "the word behind the gap runs into it";
    }
}

TEST_F(ArithmeticLayout, ExponentOfTheSolvedAdditionStandsBehindItsBase) {
    // Solving the addition notes the weight 2 to the power 8 of the new
    // place; the small "8" is drawn at (263, 264) into the blanks behind
    // the "2".
    std::vector<std::string> keys = {"a"};
    keys.insert(keys.end(), 8, "LEFT");
    const auto run = testing_support::runScreens(Screen{"lesson4"}, keys);
    const auto exponent = testing_support::lastDrawnAt(run.trace, 263, 264);
    ASSERT_TRUE(exponent.has_value());
    const auto line = testing_support::lastDrawnAt(run.trace, 5, 264);
    ASSERT_TRUE(line.has_value());
    const std::size_t base = line->text.find("  2    = 256.");
    ASSERT_NE(base, std::string::npos) << line->text;
    gfx::TraceRecord two = *line, rest = *line;
    two.text = line->text.substr(0, base + 3);
    rest.x = line->x + kit.textWidth(35, 0, two.text) + kit.textWidth(35, 0, "    ");
    rest.text = "=";
    const testing_support::InkedText ink = inkOf(*exponent);
    EXPECT_LT(inkOf(two).right, ink.left - 1) << "the exponent touches its base";
    EXPECT_GT(inkOf(rest).left, ink.right + 1) << "the exponent touches the \"=\"";
}

}  // namespace
