// The boxes of the texts a screen shows, from its trace, and what is wrong
// with them: a box that leaves the screen, two boxes that overlap.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gfx/font_kit.h"
#include "gfx/trace.h"

namespace testing_support {

// Inclusive pixel bounds of a text's cell, its blanks at either end left out.
struct TextBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    std::string text{};  // code page 437
};

// The texts drawn since the last clearScreen of the trace.
std::vector<TextBox> textBoxesOf(const gfx::FontKit& kit, const gfx::Trace& trace);

// Two texts that may overlap on purpose (each named by how it begins), and why.
struct AllowedOverlap {
    std::string first, second;
    const char* reason;
};

// One line a problem: a box beyond the 640 x 480 screen (or its frame, x 1
// to 638), or two boxes that overlap and are not allowed to.
std::vector<std::string> fitProblems(const std::vector<TextBox>& boxes,
                                     const std::vector<AllowedOverlap>& allowed = {});

// The pixels a drawText record inks, each as y * 640 + x, in order; its box
// is the bounds of that ink.
struct InkedBox {
    TextBox box;
    std::vector<int> pixels;
};

// The texts of `records` that ink anything, measured by drawing each alone.
std::vector<InkedBox> inkOf(const gfx::FontKit& kit, const std::vector<gfx::TraceRecord>& records);

// The pairs of texts that ink one pixel both.
std::vector<std::pair<std::size_t, std::size_t>> inkClashes(const std::vector<InkedBox>& texts);

}  // namespace testing_support
