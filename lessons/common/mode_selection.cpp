/*
 * Two ways of waiting for the key that picks a mode: a blinking prompt, or a mode's passes
 * repeated until a key is waiting.
 */
#include "lessons/common/mode_selection.h"

#include "shell/lesson_ending.h"

namespace lessons {

namespace {
constexpr int kPromptX = 59, kPromptY = 466;
}

std::string selectionKey(shell::App& app) {
    gfx::Machine& m = app.m;
    const auto clearPrompt = [&] {
        m.line(kPromptX, kPromptY, kPromptX + 9, kPromptY + 12, app.c.colBackground,
               gfx::LineKind::FilledBox);
    };
    for (;;) {
        app.menuKey = m.readKey();
        clearPrompt();
        m.drawText(kPromptY, kPromptX, app.c.colX44, 31, 0, "?");
        m.delay(0.2);
        clearPrompt();
        m.drawText(kPromptY, kPromptX, app.c.colX44, 31, 0, "¿"_cp);
        m.delay(0.2);
        // The key read at the top is returned only after both prompt glyphs have been shown, about
        // 0.4 s later.
        if (!app.menuKey.empty()) return app.menuKey;
    }
}

std::string runMode(shell::App& app, const ModeKeys& keys) {
    gfx::Machine& m = app.m;
    for (;;) {
        m.onKey(keys.firstTrap, keys.first);
        m.onKey(keys.secondTrap, keys.second);
        if (keys.eachPass) keys.eachPass();
        m.waitKeyPress();
        // The loop only tests for a key; waitForKey below fetches it.
        if (m.keyWaiting()) break;
    }
    const std::string modeKey = m.waitForKey();
    shell::resetKeyTraps(m);
    return modeKey;
}

}  // namespace lessons
