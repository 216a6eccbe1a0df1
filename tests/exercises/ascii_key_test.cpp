// The ASCII key beside a received frame: each character stands in the row
// and the column its bits name.
#include <gtest/gtest.h>

#include <optional>

#include "exercises/ascii_key.h"
#include "exercises/task_text.h"
#include "tests/support/started_app.h"
#include "tests/support/trace_query.h"

namespace exercises {
namespace {

TEST(AsciiKey, EveryCharacterStandsUnderItsColumnAndBesideItsRow) {
    testing_support::StartedApp s;
    s.m.enableTrace(true);
    drawAsciiKey(s.app, 366, 72);
    const auto texts = testing_support::drawnTexts(s.m.trace());
    const auto find = [&](std::string_view text, int font, std::optional<int> y = {}) {
        std::optional<gfx::TraceRecord> found;
        for (const auto& r : texts)
            if (r.text == text && r.font == font && (!y || r.y == *y)) {
                EXPECT_FALSE(found) << "twice: " << text;
                found = r;
            }
        return found;
    };
    const int headY = 72 + 12;
    int characters = 0;
    for (unsigned code = 0x21; code < 0x7F; ++code) {
        SCOPED_TRACE(code);
        const auto cell = find(std::string(1, static_cast<char>(code)), 35);
        const auto column = find(hexText(code & 0xFu), 32, headY);
        const auto row = find(dualText(code >> 4, 3), 32);
        ASSERT_TRUE(cell && column && row);
        // The character's cell is centred on its column's label, on its row's line.
        const int cellMiddle = cell->x + s.m.kit().textWidth(35, 0, cell->text) / 2;
        const int columnMiddle = column->x + s.m.kit().textWidth(32, 0, column->text) / 2;
        EXPECT_LE(std::abs(cellMiddle - columnMiddle), 2);
        EXPECT_EQ(cell->y + 2, row->y);
        ++characters;
    }
    EXPECT_EQ(characters, 94);
    // The blank has its name in its cell; everything stays inside the key.
    EXPECT_TRUE(find("SP", 32));
    for (const auto& r : texts) {
        EXPECT_GE(r.x, 366);
        EXPECT_LE(r.x + s.m.kit().textWidth(r.font, r.spacing, r.text), 366 + kAsciiKeyWidth)
            << r.text;
        EXPECT_LE(r.y + 12, 72 + kAsciiKeyHeight) << r.text;
    }
}

}  // namespace
}  // namespace exercises
