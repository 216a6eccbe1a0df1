// Where the parts that every screen shares stand on the surface: its last
// column and row, and the footer bar along the bottom edge.
#pragma once

#include "gfx/surface.h"

namespace screens {

inline constexpr int kLastX = gfx::kWidth - 1;   // 639
inline constexpr int kLastY = gfx::kHeight - 1;  // 479

// The footer: its top rule, the inside of the bar between that rule and the
// bottom edge, and the y of its texts, key symbols and prompts.
inline constexpr int kFooterRuleY = 463;
inline constexpr int kFooterInsideTop = kFooterRuleY + 1;
inline constexpr int kFooterInsideBottom = kLastY - 1;
inline constexpr int kFooterTextY = 466;

}  // namespace screens
