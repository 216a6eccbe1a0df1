// digitrans in the browser: the program on the page's canvas. When the
// learner has left it, the page offers to start again. A teacher's preset
// comes in the page's address ("digitrans.html#uebung=pcm&stufe=2").
#include "app/program.h"
#include "exercises/preset.h"
#include "gfx/cp437.h"
#include "gfx/drawn_texts.h"
#include "gfx/machine.h"
#include "platform/web/web_host.h"
#include "platform/web/web_platform.h"
#include "screens/screen_text.h"

int main() {
    web::WebPlatform platform;
    gfx::Machine m(platform);
    // The page's text version of every screen, for screen readers and
    // large type.
    gfx::DrawnTexts texts;
    m.collectTexts(&texts);
    platform.showScreenText(&texts, &screens::screenTextDocument);
    m.setBlinkingStopped(web::host::motionReduced());
    const exercises::PresetReading reading =
        exercises::readPresetLink(cp437::fromUtf8(web::host::addressFragment()));
    const int status =
        program::runProgramWith(m, {}, "c", {.preset = reading.preset, .note = reading.refusal});
    web::host::programEnded(status);
    return status;
}
