// Lesson 1: where our fonts meet the fixed positions of the screen. Every
// underline sits under the word it names, the two "µ" of font 32 sit in
// the gaps behind their numbers, and no line runs out of its half.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "gfx/fonts/fonts.h"
#include "lessons/lesson1/lesson1_texts.h"

namespace lesson1 {
namespace {

class Lesson1Layout : public ::testing::Test {
protected:
    Lesson1Layout() { gfx::fonts::registerProgramFonts(kit); }

    // The first and last column of ink of text drawn at x, or {x, x - 1}
    // for text without ink.
    std::pair<int, int> inkOf(int font, int x, std::string_view text) const {
        auto surface = std::make_unique<gfx::Surface>();
        kit.drawText(*surface, 100, x, 15, font, 0, text);
        int first = gfx::kWidth, last = -1;
        for (int y = 100; y < 130; ++y)
            for (int px = 0; px < gfx::kWidth; ++px)
                if (surface->at(px, y) != 0) {
                    first = std::min(first, px);
                    last = std::max(last, px);
                }
        return last < 0 ? std::pair{x, x - 1} : std::pair{first, last};
    }

    // Where `word` stands in a line of the block drawn at x.
    std::pair<int, int> wordInk(const screens::TextBlock& block, int line,
                                std::string_view word) const {
        const std::string_view text = block.lines[static_cast<std::size_t>(line)];
        const auto pos = text.find(word);
        EXPECT_NE(pos, std::string_view::npos) << word;
        const int x = block.x + kit.textWidth(block.font, 0, text.substr(0, pos));
        return inkOf(block.font, x, word);
    }

    gfx::FontKit kit;
};

// An underline the screen places sits under its word when the word's ink
// lies within it and the two ends stick out about evenly; an underline that
// follows its word covers exactly the word's ink.
TEST_F(Lesson1Layout, UnderlinesSitUnderTheirWords) {
    for (const screens::TextBlock* block :
         {&kAnalogIntro, &kInstrumentLead, &kThermometerLead, &kAnalogSummary, &kDigitalSummary}) {
        for (const screens::Underline& u : block->underlines) {
            SCOPED_TRACE(std::string(u.word));
            const auto [first, last] = wordInk(*block, u.line, u.word);
            const auto [x1, x2] = screens::underlineSpan(kit, *block, u);
            EXPECT_EQ(u.y, block->y + block->lineStep * u.line + 11);  // below the descenders
            if (u.x1 == screens::Underline::kUnderTheWord) {
                EXPECT_EQ(x1, first);
                EXPECT_EQ(x2, last);
            } else {
                EXPECT_GE(first, x1 - 1);
                EXPECT_LE(last, x2 + 1);
                EXPECT_LE(std::abs((first - x1) - (x2 - last)), 4) << "off centre";
            }
        }
    }
}

TEST_F(Lesson1Layout, MicroSignsFollowTheirNumbers) {
    for (const MicroSign& mu : kMicroSigns) {
        SCOPED_TRACE(std::string(mu.number));
        const std::string_view line = kDigitalSummary.lines[static_cast<std::size_t>(mu.line)];
        EXPECT_EQ(mu.y, kDigitalSummary.y + kDigitalSummary.lineStep * mu.line + 4);
        const auto [numberFirst, numberLast] = wordInk(kDigitalSummary, mu.line, mu.number);
        (void)numberFirst;
        const auto [muFirst, muLast] = inkOf(32, mu.x, "µ"_cp);
        EXPECT_GE(muFirst - numberLast, 2) << "the µ touches its number";
        EXPECT_LE(muFirst - numberLast, 4) << "the µ stands apart from its number";

        // Behind the number two blanks keep the place free; the unit follows.
        const auto gap = line.find(std::string(mu.number) + "  ");
        ASSERT_NE(gap, std::string_view::npos);
        const auto unit = gap + mu.number.size() + 2;
        const int unitX = kDigitalSummary.x + kit.textWidth(35, 0, line.substr(0, unit));
        const auto [unitFirst, unitLast] = inkOf(35, unitX, line.substr(unit, 1));
        (void)unitLast;
        EXPECT_GE(unitFirst - muLast, 2) << "the unit touches the µ";
        EXPECT_LE(unitFirst - muLast, 4) << "the unit stands apart from the µ";
    }
}

TEST_F(Lesson1Layout, LinesStayInTheirHalf) {
    const std::pair<const screens::TextBlock*, int> blocks[] = {
        {&kAnalogIntro, 314},   {&kInstrumentLead, 314}, {&kThermometerLead, 314},
        {&kAnalogSummary, 314}, {&kDigitalIntro, 637},   {&kDigitalSummary, 637},
    };
    for (auto [block, right] : blocks) {
        for (std::string_view line : block->lines)
            EXPECT_LE(inkOf(block->font, block->x, line).second, right) << line;
    }
}

}  // namespace
}  // namespace lesson1
