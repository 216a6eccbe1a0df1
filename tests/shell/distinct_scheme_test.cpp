// The scheme for every pupil (b): its colours measured again over the list
// of pairs and texts beside it, and its place in the colour selection.
#include <gtest/gtest.h>

#include "shell/colour_roles.h"
#include "shell/colour_schemes.h"
#include "tests/shell/shell_trace.h"
#include "tools/colour_vision/colour_vision.h"

namespace {

using colour_vision::kVisions;
using colour_vision::nameOf;
using shell::kSchemeWhiteDistinct;

const screens::ColourScheme& b = kSchemeWhiteDistinct;

TEST(DistinctScheme, EveryListedPairStaysApartForEveryVision) {
    for (const auto& p : shell::kColoursToTellApart) {
        const uint32_t first = b.rgbOf(b.*p.first), second = b.rgbOf(b.*p.second);
        for (auto vision : kVisions)
            EXPECT_GE(colour_vision::differenceUnder(vision, first, second), 20)
                << p.where << " (" << nameOf(vision) << ")";
    }
}

TEST(DistinctScheme, EveryTextColourReaches4_5To1OnItsGround) {
    for (const auto& t : shell::kTextColours)
        EXPECT_GE(colour_vision::contrastRatio(b.rgbOf(b.*t.text), b.rgbOf(b.*t.ground)), 4.5)
            << t.where;
}

TEST(DistinctScheme, ColoursThatTextsNameKeepTheirColour) {
    for (const auto& n : shell::kColoursNamedOnScreen)
        EXPECT_EQ(b.rgbOf(b.*n.slot), gfx::Palette::rgbOfCode(n.code)) << n.where;
}

// The background is white on index 0 and on index 15, the erasing colour.
TEST(DistinctScheme, HasAWhiteBackground) {
    EXPECT_EQ(b.colBackground, 63);
    EXPECT_EQ(b.rgbOf(0), 0xFFFFFFu);
    EXPECT_EQ(b.rgbOf(b.colBackground), 0xFFFFFFu);
    EXPECT_TRUE(b.shapeCues);
}

// "b" puts the scheme in force with its palette; a scheme chosen after it
// gets the standard colours back, so the other five look as they always did.
TEST(DistinctScheme, ChosenWithBAndLeftWithoutATrace) {
    screens::ColourScheme inForce;
    auto result = shell_test::runKeepingScheme({"f", "b"}, inForce);
    EXPECT_EQ(inForce, kSchemeWhiteDistinct);
    EXPECT_EQ(result.surface.palette.reg[0], 63);
    for (std::size_t i = 1; i < 16; ++i) EXPECT_EQ(result.surface.palette.reg[i], b.palette[i]);
    EXPECT_EQ(result.surface.at(0, 200), b.colWhite);  // the frame line of the menu

    for (const char* next : {"c", "f", "s", "w", "RET"}) {
        result = shell_test::runKeepingScheme({"f", "b", "f", next}, inForce);
        for (std::size_t i = 1; i < 16; ++i)
            EXPECT_EQ(result.surface.palette.reg[i], gfx::kStandardPalette[i]) << next;
    }
    result = shell_test::runKeepingScheme({"f", "b", "f", "B"}, inForce);
    EXPECT_EQ(inForce, kSchemeWhiteDistinct);  // a capital keeps the scheme
}

TEST(DistinctScheme, SelectionKeysNameTheSixSchemes) {
    const struct {
        const char* key;
        const screens::ColourScheme* scheme;
    } cases[] = {
        {"\r", &shell::kSchemeFullColour},
        {"c", &shell::kSchemeWhiteColour},
        {"f", &shell::kSchemeBlackColour},
        {"s", &shell::kSchemeWhiteMono},
        {"w", &shell::kSchemeBlackMono},
        {"b", &kSchemeWhiteDistinct},
        {"B", nullptr},
        {"x", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        screens::ColourScheme inForce;
        const auto result = headless::runScript({}, {}, [&](gfx::Machine& m) {
            screens::App app(m);
            app.c = shell::kSchemeBlackMono;
            EXPECT_EQ(shell::applySchemeOfKey(app, c.key), c.scheme != nullptr) << c.key;
            inForce = app.c;
            return 0;
        });
        EXPECT_EQ(inForce, c.scheme ? *c.scheme : shell::kSchemeBlackMono) << c.key;
        const auto& expected = (c.scheme ? *c.scheme : shell::kSchemeBlackMono).palette;
        for (std::size_t i = 1; i < 16; ++i)
            EXPECT_EQ(result.surface.palette.reg[i], expected[i]) << c.key;
    }
}

}  // namespace
