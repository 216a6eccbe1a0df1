// The keys the page's strip offers on a touch device.
#include "platform/web/key_strip.h"

#include <gtest/gtest.h>

#include "gfx/pointer_areas.h"

namespace {

using web::StripKey;
using web::stripKeysOf;

// Joins the labels in strip order, each followed by a space, so that one string comparison checks
// which keys are offered, their order and that none appears twice.
std::string labels(const std::vector<StripKey>& keys) {
    std::string text;
    for (const StripKey& k : keys) text += k.label + " ";
    return text;
}

TEST(KeyStrip, OffersTheScreensKeysOnceEachOrTheKeysOfTheLineBeingTyped) {
    gfx::PointerAreas areas;
    areas.add(0, 0, 9, 9, {true, gfx::scan::Up});
    areas.add(10, 0, 19, 9, {true, gfx::scan::Down});
    areas.add(20, 0, 29, 9, {true, gfx::scan::F1 + 3});
    areas.add(30, 0, 39, 9, {false, '\r'});
    areas.add(40, 0, 49, 9, {false, '\r'});  // "RETURN <┘" names it twice
    areas.add(50, 0, 59, 9, {false, ' '});
    areas.add(60, 0, 69, 9, {false, 'j'});
    areas.add(70, 0, 79, 9, {false, 27});
    EXPECT_EQ(labels(stripKeysOf(&areas, {})), "↑ ↓ F4 ↵ Leertaste j ESC ");
    // A line: its characters, BACKSPACE, RETURN, and ESC where it takes the
    // line back; the screen's areas wait meanwhile.
    const struct {
        gfx::LineKeys line;
        std::string labels;
    } lines[] = {
        {{.reading = true, .characters = "0123456789-"}, "0 1 2 3 4 5 6 7 8 9 − ⌫ ↵ "},
        {{.reading = true, .characters = "01R ", .escapeCancels = true},
         "0 1 R Leertaste ⌫ ↵ ESC "},
        // A name: its letters come from the system's keyboard.
        {{.reading = true, .escapeCancels = true}, "⌫ ↵ ESC "},
    };
    for (const auto& l : lines) EXPECT_EQ(labels(stripKeysOf(&areas, l.line)), l.labels);
    // A screen that waits for any key gets RETURN.
    EXPECT_EQ(labels(stripKeysOf(nullptr, {})), "↵ ");
    const gfx::PointerAreas none;
    EXPECT_EQ(labels(stripKeysOf(&none, {})), "↵ ");
    EXPECT_EQ(web::stripText(stripKeysOf(&areas, {})).substr(0, 23), "↑\t328\n↓\t336\nF4\t318\n");
}

}  // namespace
