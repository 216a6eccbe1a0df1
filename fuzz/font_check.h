// The property every drawText call must have, whatever the font and the
// text: it sets pixels only inside the box its advance and the glyph
// heights span.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "gfx/font_kit.h"

namespace fuzzing {

inline void drawAndCheck(const gfx::FontKit& kit, gfx::Surface& s, int y, int x, int colour,
                         int font, int spacing, std::string_view text) {
    const gfx::Surface before = s;
    kit.drawText(s, y, x, colour, font, spacing, text);
    // Glyphs are at most 255 rows high.
    const long long top = y, bottom = top + 255;
    const long long left = x, right = left + kit.textWidth(font, spacing, text);
    const int from = static_cast<int>(std::clamp<long long>(left, 0, gfx::kWidth));
    const int to = static_cast<int>(std::clamp<long long>(right, from, gfx::kWidth));
    for (int py = 0; py < gfx::kHeight; ++py) {
        const uint8_t* now = s.pixels.data() + py * gfx::kWidth;
        const uint8_t* was = before.pixels.data() + py * gfx::kWidth;
        const bool inBox = py >= top && py < bottom;
        const int boxFrom = inBox ? from : gfx::kWidth, boxTo = inBox ? to : gfx::kWidth;
        if (std::memcmp(now, was, static_cast<std::size_t>(boxFrom)) != 0 ||
            std::memcmp(now + boxTo, was + boxTo, static_cast<std::size_t>(gfx::kWidth - boxTo)) !=
                0)
            fail("text drawn in row " + std::to_string(py) + ", outside its box");
    }
}

}  // namespace fuzzing
