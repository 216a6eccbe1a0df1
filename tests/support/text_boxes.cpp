/*
 * Checks the layout of drawn texts in two separate ways. One computes a cell box for each text
 * from its font's width and height and reports boxes that leave the screen or overlap; the other
 * draws the texts on a scratch surface and compares the pixels they really ink. Cell boxes may
 * overlap where no ink meets, so the first check is the stricter one and takes a list of permitted
 * overlaps.
 */
#include "tests/support/text_boxes.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "gfx/cp437.h"

namespace testing_support {

namespace {

// Rows of a text cell, from which the inclusive bottom edge is derived.
int heightOf(int font) {
    switch (font) {
        case 32: return 8;
        case 34: return 16;
        default: return 12;  // fonts 31 and 35
    }
}

// Bytes from 128 up become "?", since code page 437 text is not valid UTF-8 in a message.
std::string shown(const TextBox& b) {
    std::string s;
    for (char c : b.text) s += static_cast<unsigned char>(c) < 128 ? std::string(1, c) : "?";
    return "\"" + s + "\" (" + std::to_string(b.left) + "," + std::to_string(b.top) + ")-(" +
           std::to_string(b.right) + "," + std::to_string(b.bottom) + ")";
}

// Searching backwards from position 0 can only match at the start; an empty start matches every
// text.
bool begins(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

}  // namespace

std::vector<TextBox> textBoxesOf(const gfx::FontKit& kit, const gfx::Trace& trace) {
    std::vector<TextBox> boxes;
    for (const gfx::TraceRecord& r : trace.records()) {
        if (r.op == "clearScreen") boxes.clear();
        if (r.op != "drawText") continue;
        const std::size_t first = r.text.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const std::size_t last = r.text.find_last_not_of(' ');
        const int left = r.x + kit.textWidth(r.font, r.spacing, r.text.substr(0, first));
        // A glyph's width ends in its blank column, the text's in the spacing.
        const int right =
            r.x + kit.textWidth(r.font, r.spacing, r.text.substr(0, last + 1)) - 2 - r.spacing;
        // With x 30, spacing 1 and a width of 81 up to the last non-blank, right is 30 + 81 - 2 -
        // 1 = 108. The maximum keeps a very narrow text from getting an inverted box.
        boxes.push_back({left, r.y, std::max(left, right), r.y + heightOf(r.font) - 1, r.text});
    }
    return boxes;
}

std::vector<std::string> fitProblems(const std::vector<TextBox>& boxes,
                                     const std::vector<AllowedOverlap>& allowed) {
    std::vector<std::string> problems;
    for (const TextBox& b : boxes)
        if (b.left < 1 || b.right > 638 || b.top < 0 || b.bottom > 479)
            problems.push_back("off the screen: " + shown(b));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const TextBox &a = boxes[i], &b = boxes[j];
            // Bounds are inclusive: a right edge of 100 overlaps a left edge of 100, but not one
            // of 101.
            if (a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top)
                continue;
            // Tried both ways round, as the pair may be drawn in either order.
            const bool ok = std::any_of(allowed.begin(), allowed.end(), [&](const auto& o) {
                return (begins(a.text, o.first) && begins(b.text, o.second)) ||
                       (begins(b.text, o.first) && begins(a.text, o.second));
            });
            if (!ok) problems.push_back("overlap: " + shown(a) + " and " + shown(b));
        }
    return problems;
}

std::vector<InkedBox> inkOf(const gfx::FontKit& kit, const std::vector<gfx::TraceRecord>& records) {
    auto scratch = std::make_unique<gfx::Surface>();
    std::vector<InkedBox> out;
    for (const gfx::TraceRecord& r : records) {
        if (r.op != "drawText") continue;
        kit.drawText(*scratch, r.y, r.x, 1, r.font, r.spacing, r.text);
        // A glyph stays within its advance and 16 rows (font 34) of its top.
        const int right = std::min(gfx::kWidth, r.x + kit.textWidth(r.font, r.spacing, r.text) + 2);
        // The box starts inside out, so the first inked pixel sets all four bounds.
        InkedBox t{{gfx::kWidth, gfx::kHeight, -1, -1, r.text}, {}};
        for (int y = std::max(0, r.y - 2); y < std::min(gfx::kHeight, r.y + 20); ++y)
            for (int x = std::max(0, r.x - 2); x < right; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * gfx::kWidth + x);
                if (scratch->pixels[i] == 0) continue;
                // Wiped at once, so the next text finds the shared surface empty and is measured
                // alone.
                scratch->pixels[i] = 0;
                // Going row by row keeps the indices ascending, which the intersection in
                // inkClashes relies on.
                t.pixels.push_back(static_cast<int>(i));
                t.box = {std::min(t.box.left, x), std::min(t.box.top, y), std::max(t.box.right, x),
                         std::max(t.box.bottom, y), r.text};
            }
        // Texts without ink are dropped, so positions in the result can differ from those in the
        // records.
        if (!t.pixels.empty()) out.push_back(std::move(t));
    }
    return out;
}

std::vector<std::pair<std::size_t, std::size_t>> inkClashes(const std::vector<InkedBox>& texts) {
    std::vector<std::pair<std::size_t, std::size_t>> clashes;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            // The boxes bound the ink, so texts with separate boxes cannot share a pixel and skip
            // the costlier comparison.
            const TextBox &a = texts[i].box, &b = texts[j].box;
            if (a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top)
                continue;
            std::vector<int> both;
            std::set_intersection(texts[i].pixels.begin(), texts[i].pixels.end(),
                                  texts[j].pixels.begin(), texts[j].pixels.end(),
                                  std::back_inserter(both));
            if (!both.empty()) clashes.emplace_back(i, j);
        }
    return clashes;
}

}  // namespace testing_support
