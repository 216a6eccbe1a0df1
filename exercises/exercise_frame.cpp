/*
 * Draws the parts the exercise screens have in common and reads the reply to a yes-or-no question.
 * The footer and the row of answers both step x to the right by the measured width of what they
 * drew and place their pointer areas from that same x, so the areas follow the text.
 * drawYesOrNoKeys only draws and waitForYesOrNo only reads, so a caller draws first and waits
 * afterwards.
 */
#include "exercises/exercise_frame.h"

#include "exercises/task_text.h"
#include "screens/glyphs.h"
#include "screens/key_areas.h"
#include "screens/lesson_frame.h"
#include "screens/lesson_ui.h"
#include "screens/screen_geometry.h"

namespace exercises {

void drawExerciseFrame(screens::App& app, std::string_view title) {
    gfx::Machine& m = app.m;
    m.clearScreen();
    // Half of what the title leaves of the 640 pixels: a title 400 wide starts at x 120.
    const int x = (640 - m.kit().textWidth(34, 1, title)) / 2;
    screens::drawLessonFrame(app, {.title = title, .titleX = x, .titleY = 0});
}

void drawExerciseFooter(screens::App& app, std::initializer_list<std::string_view> hints) {
    gfx::Machine& m = app.m;
    m.line(1, 464, 553, 478, app.c.colBackground, gfx::LineKind::FilledBox);
    int x = 5;
    for (std::string_view hint : hints) {
        // A cursor-key glyph in a hint is drawn as its key cap; the text
        // between them in runs.
        std::size_t start = 0;
        // Draws the text from start up to end and moves x past it. In "Stufe = \x15\x16" the first
        // glyph, at index 8, flushes "Stufe = "; the second flushes an empty run, as start is then
        // already 9.
        const auto flush = [&](std::size_t end) {
            const std::string_view run = hint.substr(start, end - start);
            m.drawText(466, x, app.c.colX44, 31, 1, run);
            screens::addKeyAreas(m, x, screens::kFooterInsideTop, screens::kFooterInsideBottom, 31,
                                 1, run);
            x += m.kit().textWidth(31, 1, run);
        };
        for (std::size_t i = 0; i < hint.size(); ++i) {
            // The range test needs the four glyph codes to stay consecutive, with Up lowest and
            // Left highest.
            if (hint[i] < kUpKeyGlyph || hint[i] > kLeftKeyGlyph) continue;
            flush(i);
            screens::drawKeyCap(m, x, 466, hint.substr(i, 1), app.c.colX44);
            x += 13;
            start = i + 1;
        }
        flush(hint.size());
        x += 4;
        m.line(x, 463, x, 479, app.c.colWhite);
        x += 6;
    }
}

namespace {

// Fonts 34 and 35 have no degree sign.
bool fontDraws(int font, std::string_view text) {
    return (font != 34 && font != 35) || text.find('\xF8') == std::string_view::npos;
}

}  // namespace

int drawFittedText(screens::App& app, int x, int y, int width, int colour,
                   std::initializer_list<int> fonts, std::string_view text) {
    // The list must not be empty, as its last font is read here. If that font cannot draw the text
    // either, 32 stands in, and the text may then be wider than `width`.
    int font = fontDraws(*(fonts.end() - 1), text) ? *(fonts.end() - 1) : 32;
    for (int f : fonts)
        if (fontDraws(f, text) && app.m.kit().textWidth(f, 1, text) <= width) {
            font = f;
            break;
        }
    app.m.drawText(y, x, colour, font, 1, text);
    return font;
}

void drawYesOrNoKeys(screens::App& app, int x, int y, std::string_view yes, std::string_view no) {
    gfx::Machine& m = app.m;
    const struct {
        std::string_view key, label, answer;
    } hints[] = {{"j", "j = ", yes}, {"n", "n = ", no}, {gfx::key::Escape, "ESC = ", no}};
    for (const auto& hint : hints) {
        const std::string text = join({hint.label, hint.answer});
        const int width = m.kit().textWidth(31, 1, text);
        m.drawText(y, x, app.c.colWhite, 31, 1, text);
        // The area reaches 2 pixels past the text on both sides; the step of 30 keeps neighbours
        // apart. A text 60 wide at x 20 gets 18 to 82, and the next area begins at 108.
        m.addPointerArea(x - 2, y - 2, x + width + 2, y + 14, hint.key);
        x += width + 30;
    }
}

bool waitForYesOrNo(gfx::Machine& m) {
    for (;;) {
        const std::string key = m.waitAndReadKey();
        if (key == "j" || key == "J") return true;
        if (key == "n" || key == "N" || key == gfx::key::Escape) return false;
    }
}

}  // namespace exercises
