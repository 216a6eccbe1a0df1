/*
 * Runs the two levels of key handling in the arithmetic lessons: an outer loop picks a mode from
 * the footer, and each mode runs until a key other than its cursor keys arrives.
 */
#include "screens/mode_selection.h"

#include "screens/lesson_ending.h"
#include "screens/lesson_ui.h"
#include "screens/prompt.h"
#include "screens/screen_geometry.h"

namespace screens {

std::string blinkingFooterKey(App& app, int x, int eraseRight) {
    return readKeyBlinking(app.m, BlinkingPrompt::inClearedBox(x, kFooterTextY, eraseRight,
                                                               app.c.colX44, app.c.colBackground));
}

std::string selectionKey(App& app) { return blinkingFooterKey(app, 59, 68); }

Screen runSelection(App& app, const std::function<void()>& drawSelectionFooter,
                    std::initializer_list<ModeChoice> modes) {
    for (;;) {
        drawSelectionFooter();
        const std::string key = selectionKey(app);
        const ModeChoice* chosen = nullptr;
        // The scan does not stop at a match, so with duplicate keys the last mode wins.
        for (const ModeChoice& mode : modes)
            if (mode.key == key) chosen = &mode;
        if (!chosen) return leaveLesson(app);
        chosen->run();
    }
}

std::string runMode(App& app, const ModeKeys& keys) {
    gfx::Machine& m = app.m;
    repeatWhileTrappedKeys(m, [&] {
        m.onKey(keys.firstTrap, keys.first);
        m.onKey(keys.secondTrap, keys.second);
        if (keys.eachPass) keys.eachPass();
    });
    // The loop above leaves the ending key waiting, so this read takes it and the selection prompt
    // does not see it again.
    const std::string modeKey = m.waitAndReadKey();
    resetKeyTraps(m);
    return modeKey;
}

}  // namespace screens
