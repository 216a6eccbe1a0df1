// Lesson 1: where our fonts meet the fixed positions of the screen. Every
// underline sits under the word it names, the two "µ" of font 32 sit in
// the gaps behind their numbers, and no line runs out of its half.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "lessons/lesson1/lesson1_texts.h"
#include "tests/support/program_fonts.h"
#include "tests/support/text_ink.h"

namespace lesson1 {
namespace {

using testing_support::inkOf;

class Lesson1Layout : public testing_support::ProgramFontsTest {
protected:
    // The first and last column of ink of `word` in a line of the block.
    std::pair<int, int> wordInk(const screens::TextBlock& block, int line,
                                std::string_view word) const {
        const std::string_view text = block.lines[static_cast<std::size_t>(line)];
        const auto pos = text.find(word);
        EXPECT_NE(pos, std::string_view::npos) << word;
        const int x = block.x + kit.textWidth(block.font, 0, text.substr(0, pos));
        const testing_support::InkedText ink = inkOf(x, block.y, block.font, word);
        return {ink.left, ink.right};
    }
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
        const testing_support::InkedText micro = inkOf(mu.x, mu.y, 32, "µ"_cp);
        const int muFirst = micro.left, muLast = micro.right;
        EXPECT_GE(muFirst - numberLast, 2) << "the µ touches its number";
        EXPECT_LE(muFirst - numberLast, 4) << "the µ stands apart from its number";

        // Behind the number two blanks keep the place free; the unit follows.
        const auto gap = line.find(std::string(mu.number) + "  ");
        ASSERT_NE(gap, std::string_view::npos);
        const auto unit = gap + mu.number.size() + 2;
        const int unitX = kDigitalSummary.x + kit.textWidth(35, 0, line.substr(0, unit));
        const int unitFirst = inkOf(unitX, mu.y, 35, line.substr(unit, 1)).left;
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
            EXPECT_LE(inkOf(block->x, block->y, block->font, line).right, right) << line;
    }
}

}  // namespace
}  // namespace lesson1
