#include "tests/support/text_ink.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "gfx/cp437.h"
#include "tests/support/program_fonts.h"

namespace testing_support {

namespace {

constexpr double kShownShare = 0.95;  // of a text's ink still in its colour

// Fewer blank columns than these between two texts on one line read as no
// space at all: about a word space of font 35 and of bold font 31.
constexpr int kWordGap = 3;
constexpr int kWordGapOf31 = 4;

// A drawing runs through a text where its ink has the text's ink this near
// on all four sides: an underline, an axis or a frame beside a text has
// not, as it lies below or beside the glyphs.
constexpr int kCrossingReach = 3;

bool onShow(const InkedText& t, const gfx::Surface& surface) {
    if (t.pixels.empty()) return false;
    const auto colour = static_cast<uint8_t>(t.record.colour & 15);
    const auto shown = std::count_if(t.pixels.begin(), t.pixels.end(),
                                     [&](std::size_t p) { return surface.pixels[p] == colour; });
    return static_cast<double>(shown) >= kShownShare * static_cast<double>(t.pixels.size());
}

// The point (x, y) of a pixel index.
std::pair<int, int> pointOf(std::size_t pixel) {
    return {static_cast<int>(pixel % gfx::kWidth), static_cast<int>(pixel / gfx::kWidth)};
}

// A text of symbol glyphs only: codes below 32 (key caps, arrows, ...) and
// the line pieces of the RETURN symbol.
bool isSymbol(const InkedText& t) {
    return std::all_of(t.record.text.begin(), t.record.text.end(), [](char ch) {
        const auto code = static_cast<unsigned char>(ch);
        return code < 32 || code == 0xC4 || code == 0xD9;
    });
}

}  // namespace

InkedText inkOf(const gfx::TraceRecord& record) {
    const gfx::FontKit& kit = programFonts();
    auto surface = std::make_unique<gfx::Surface>();
    kit.drawText(*surface, record.y, record.x, 15, record.font, record.spacing, record.text);
    InkedText t{record, {}, gfx::kWidth, -1, gfx::kHeight, -1};
    // Glyphs are at most 16 rows high and lie within the text's advance.
    const int right =
        std::min(gfx::kWidth, record.x + kit.textWidth(record.font, record.spacing, record.text));
    for (int y = std::max(record.y, 0); y < std::min(record.y + 16, gfx::kHeight); ++y)
        for (int x = std::max(record.x, 0); x < right; ++x)
            if (surface->at(x, y) != 0) {
                t.pixels.push_back(gfx::Surface::indexOf(x, y));
                t.left = std::min(t.left, x);
                t.right = std::max(t.right, x);
                t.top = std::min(t.top, y);
                t.bottom = std::max(t.bottom, y);
            }
    return t;
}

InkedText inkOf(int x, int y, int font, std::string_view text) {
    return inkOf({.op = "drawText", .y = y, .x = x, .font = font, .text = std::string(text)});
}

std::vector<InkedText> textsOnShow(const gfx::Trace& trace, const gfx::Surface& surface) {
    // The last drawing of each text at its place stands for all of them;
    // nothing drawn before the last cleared screen is on show, whatever
    // pixels of the same colour now stand where it was.
    std::map<std::tuple<int, int, int, int, std::string>, gfx::TraceRecord> latest;
    std::vector<std::tuple<int, int, int, int, std::string>> order;
    for (const auto& r : trace.records()) {
        if (r.op == "clearScreen") {
            latest.clear();
            order.clear();
        }
        if (r.op != "drawText") continue;
        auto key = std::tuple{r.y, r.x, r.font, r.spacing, r.text};
        if (!latest.contains(key)) order.push_back(key);
        latest[key] = r;
    }
    std::vector<InkedText> shown;
    for (const auto& key : order) {
        InkedText t = inkOf(latest[key]);
        if (onShow(t, surface)) shown.push_back(std::move(t));
    }
    return shown;
}

std::vector<TextClash> clashingTexts(const std::vector<InkedText>& texts) {
    // Which text owns each pixel (texts.size() for none); a pixel inked by
    // two texts is an overlap.
    const std::size_t none = texts.size();
    std::vector<std::size_t> owner(gfx::kWidth * gfx::kHeight, none);
    // (i, j), i < j: their smallest gap and a pixel where it is
    std::map<std::pair<std::size_t, std::size_t>, std::pair<int, std::size_t>> closest;
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> shared;  // pixels inked by both
    const auto note = [&](std::size_t i, std::size_t j, int gap, std::size_t pixel) {
        const auto key = std::minmax(i, j);
        auto [it, added] = closest.try_emplace(key, gap, pixel);
        if (!added && gap < it->second.first) it->second = {gap, pixel};
    };
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (const std::size_t p : texts[i].pixels) {
            if (owner[p] != none && owner[p] != i) {
                note(owner[p], i, -1, p);
                ++shared[std::minmax(owner[p], i)];
            }
            owner[p] = i;
        }
    const int reach = kWordGapOf31;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (const std::size_t p : texts[i].pixels) {
            const int x = static_cast<int>(p % gfx::kWidth);
            for (int dx = 1; dx <= reach && x + dx < gfx::kWidth; ++dx) {
                const std::size_t other = owner[p + static_cast<std::size_t>(dx)];
                if (other != none && other != i) note(i, other, dx - 1, p);
            }
        }
    }
    std::vector<TextClash> clashes;
    for (const auto& [pair, where] : closest) {
        const auto [gap, pixel] = where;
        const InkedText &a = texts[pair.first], &b = texts[pair.second];
        if (isSymbol(a) || isSymbol(b)) continue;  // placed into the gaps left for them
        if (a.record.x == b.record.x && a.record.y == b.record.y) continue;  // a value redrawn
        // A text drawn over another one that it covers all but a little of
        // replaces it (the trace does not show the box that erased the first).
        const auto smaller = std::min(a.pixels.size(), b.pixels.size());
        const auto it = shared.find(pair);
        if (it != shared.end() && 2 * it->second >= smaller) continue;
        const int minGap = a.record.font == 31 || b.record.font == 31 ? kWordGapOf31 : kWordGap;
        const auto [x, y] = pointOf(pixel);
        if (gap < minGap) clashes.push_back({a, b, gap, x, y});
    }
    return clashes;
}

std::vector<TextOnDrawing> textsTouchingDrawings(const std::vector<InkedText>& texts,
                                                 const gfx::Surface& surface,
                                                 const std::vector<int>& background) {
    std::vector<bool> textInk(gfx::kWidth * gfx::kHeight, false);
    for (const InkedText& t : texts)
        for (const std::size_t p : t.pixels) textInk[p] = true;
    const auto isDrawing = [&](int x, int y) {
        if (!gfx::Surface::inside(x, y) || textInk[gfx::Surface::indexOf(x, y)]) return false;
        const int colour = surface.at(x, y);
        return std::find(background.begin(), background.end(), colour) == background.end();
    };
    std::vector<TextOnDrawing> found;
    for (const InkedText& t : texts) {
        if (isSymbol(t)) continue;
        TextOnDrawing hit{t};
        for (const std::size_t p : t.pixels) {
            const auto [x, y] = pointOf(p);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (isDrawing(x + dx, y + dy)) {
                        if (hit.contacts++ == 0) hit.x = x + dx, hit.y = y + dy;
                    }
        }
        if (hit.contacts > 0) found.push_back(hit);
    }
    return found;
}

std::vector<TextCrossing> textsCrossedByDrawings(const std::vector<InkedText>& texts,
                                                 const gfx::Surface& surface) {
    // Which text inks each pixel (texts.size() for none).
    const std::size_t none = texts.size();
    std::vector<std::size_t> owner(gfx::kWidth * gfx::kHeight, none);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (const std::size_t p : texts[i].pixels) owner[p] = i;
    std::vector<TextCrossing> found;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const InkedText& t = texts[i];
        if (isSymbol(t) || t.pixels.empty()) continue;
        // The colour around the text: the commonest one between its glyphs.
        std::map<int, int> count;
        for (int y = t.top; y <= t.bottom; ++y)
            for (int x = t.left; x <= t.right; ++x)
                if (owner[gfx::Surface::indexOf(x, y)] == none) ++count[surface.at(x, y)];
        const auto commonest = std::max_element(
            count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; });
        const uint32_t around =
            surface.palette.rgbOfIndex(commonest == count.end() ? 0 : commonest->first);
        const uint32_t colour = surface.palette.rgbOfIndex(t.record.colour);
        TextCrossing hit{t};
        const auto note = [&](std::size_t p) {
            if (hit.pixels++ == 0) std::tie(hit.x, hit.y) = pointOf(p);
        };
        // Ink of this text within reach of (x, y), stepping by (dx, dy).
        const auto inkToward = [&](int x, int y, int dx, int dy) {
            for (int k = 1; k <= kCrossingReach; ++k) {
                const int px = x + k * dx, py = y + k * dy;
                if (gfx::Surface::inside(px, py) && owner[gfx::Surface::indexOf(px, py)] == i)
                    return true;
            }
            return false;
        };
        for (int y = t.top; y <= t.bottom; ++y)
            for (int x = t.left; x <= t.right; ++x) {
                const std::size_t p = gfx::Surface::indexOf(x, y);
                // Compared as shown: two palette registers may hold one colour.
                const uint32_t shown = surface.palette.rgbOfIndex(surface.pixels[p]);
                if (shown == around) continue;
                if (owner[p] == i
                        ? shown != colour
                        : owner[p] == none && inkToward(x, y, -1, 0) && inkToward(x, y, 1, 0) &&
                              inkToward(x, y, 0, -1) && inkToward(x, y, 0, 1))
                    note(p);
            }
        if (hit.pixels > 0) found.push_back(hit);
    }
    return found;
}

std::string describe(const InkedText& text) {
    return "\"" + cp437::toUtf8(text.record.text) + "\" at " + std::to_string(text.record.x) + "," +
           std::to_string(text.record.y);
}

}  // namespace testing_support
