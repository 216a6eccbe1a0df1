#include "shell/startup.h"

#include "gfx/fonts/fonts.h"
#include "shell/colour_schemes.h"

namespace shell {

namespace {

// Size of the graphics kit's buffer. The kit accepts 1024 to 65000 bytes;
// the value is fixed when the program is built, so it is checked then.
constexpr int kitMemSpace = 32768;
static_assert(kitMemSpace >= 1024 && kitMemSpace <= 65000);

constexpr std::string_view kBufferMissing =
    "LAUFZEITFEHLER: POWERGRAPH GRAPHIKPUFFER KONNTE NICHT EINGERICHTET WERDEN."_cp;
constexpr std::string_view kBufferAdvice =
    "ÄNDERN SIE DEN WERT VON %PBG.MEMSPACE IN PBGRAPH.INC AUF MIND. 1024 BYTES."_cp;

// Called by kitInit. A first failed request is followed by exactly one more:
// where the program could hand memory of its own back to the system first,
// there is nothing to hand back here, so the second attempt stands alone
// and its result is only seen through the buffer size.
void kitConfigure(gfx::FontKit& kit) {
    if (kit.kitBufferSize() != 0) return;
    if (kit.allocKitBuffer(kitMemSpace) != 0) kit.allocKitBuffer(kitMemSpace);
}

// Still on the text screen: the surface is not open yet.
void reportMissingBuffer(gfx::Machine& m, const StartUpFailureReport& report) {
    m.beep();
    m.locate(1, 1);
    m.printText(kBufferMissing);
    m.printText(kBufferAdvice);
    if (report.showOnTerminal)
        report.showOnTerminal(cp437::toUtf8(kBufferMissing) + "\n" + cp437::toUtf8(kBufferAdvice) +
                              "\n");
    if (report.waitForKey) m.waitAndReadKey();
}

}  // namespace

bool startUp(screens::App& app) { return startUp(app, {}); }

bool startUp(screens::App& app, const StartUpFailureReport& report, std::string_view schemeKey) {
    gfx::Machine& m = app.m;
    gfx::FontKit& kit = m.kit();
    kit.kitInit([&kit] { kitConfigure(kit); });
    if (kit.kitBufferSize() == 0) {
        reportMissingBuffer(m, report);
        return false;
    }
    gfx::fonts::registerProgramFonts(kit);
    for (int n : gfx::trap::kAll) m.keyTrapOff(n);
    m.openSurface();
    // After openSurface, which resets the palette register it writes.
    if (!applySchemeOfKey(app, schemeKey)) applySchemeWhiteColour(app);
    return true;
}

}  // namespace shell
