/*
 * Holds the input side of a lesson: key caps that can be clicked, two loops that redraw between
 * key presses, and the common way out. The loops tell a trapped key from an ordinary one by
 * whether anything is waiting after the wait.
 */
#include "screens/lesson_ui.h"

#include <optional>
#include <string>

#include "screens/lesson_ending.h"

namespace screens {

namespace {

std::optional<std::string> keyOfArrow(std::string_view arrow) {
    if (arrow == glyph::kFont31ArrowUp) return gfx::key::Up;
    if (arrow == glyph::kFont31ArrowDown) return gfx::key::Down;
    if (arrow == glyph::kFont31ArrowLeft) return gfx::key::Left;
    if (arrow == glyph::kFont31ArrowRight) return gfx::key::Right;
    return std::nullopt;
}

}  // namespace

void drawKeyCap(gfx::Machine& m, int x, int y, std::string_view arrow, int colour) {
    m.drawText(y + 2, x + 2, colour, 31, 1, arrow);
    m.drawText(y, x, colour, 31, 1, glyph::kFont31KeyCap);
    // The area is slightly larger than the cap; a glyph other than the four arrows is drawn but
    // gets no area.
    if (const auto key = keyOfArrow(arrow)) m.addPointerArea(x - 1, y - 2, x + 12, y + 12, *key);
}

void repeatWhileTrappedKeys(gfx::Machine& m, const std::function<void()>& pass) {
    do {
        pass();
        m.waitKeyPress();
    } while (!m.keyWaiting());
}

void repeatWhileLessonKeys(gfx::Machine& m, const std::function<void()>& pass,
                           const std::function<bool(std::string_view key)>& takeKey) {
    for (;;) {
        pass();
        m.waitKeyPress();
        // Nothing waiting means a trapped key was handled, so the next pass shows its effect and
        // readKey is not called.
        if (m.keyWaiting() && !takeKey(m.readKey())) return;
    }
}

Screen leaveLesson(App& app) {
    // Without this flush the key that ended the lesson would also satisfy the wait below, and the
    // caption would vanish at once.
    app.m.flushKeys();
    drawFooterCaption(app);
    // With the caption shown, every key leaves: a trapped key must not
    // change the lesson any more without it being seen.
    resetKeyTraps(app.m);
    app.m.waitUntilKeyWaiting();
    app.m.flushKeys();
    return Screen::MainMenu;
}

}  // namespace screens
