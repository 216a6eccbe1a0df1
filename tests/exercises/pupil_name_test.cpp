// The pupil's name in the status line of a task: shortened where even the
// smaller font cannot fit it, never off the screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_fonts.h"
#include "tests/support/screen_run.h"
#include "tests/support/trace_query.h"

namespace {

class PupilName : public testing_support::ProgramFontsTest {};

TEST_F(PupilName, StaysInItsPlaceAndIsShortenedOnlyWhereItMustBe) {
    struct Case {
        std::string typed, shown;
    };
    const Case cases[] = {
        {"Anna", "Anna"},
        {"Maximiliane Mustermann", "Maximiliane Mustermann"},
        {"Maximiliane Mustermann-Schulz", "Maximiliane Musterman..."},
        {"1Og3j296316099732105886e751576", "1Og3j296316099732105..."},
    };
    for (const Case& c : cases) {
        auto keys = testing_support::typedLine(c.typed, {"n"});
        keys.push_back("1");  // a round of the first kind
        const auto r = testing_support::runScreens(screens::Screen{"exercises"}, keys);
        const auto name = testing_support::lastDrawnAt(r.trace, 460, 22);
        ASSERT_TRUE(name.has_value()) << c.typed;
        EXPECT_EQ(name->text, c.shown);
        EXPECT_LE(460 + kit.textWidth(name->font, name->spacing, name->text), 630) << c.typed;
    }
}

}  // namespace
