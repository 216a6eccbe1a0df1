#include "shell/startup.h"

#include "gfx/fonts/fonts.h"

namespace shell {

bool startUp(App& app) {
    gfx::Machine& m = app.m;
    for (int id : {31, 32, 34, 35}) {
        m.kit().selectFontId(id);
        m.kit().registerFont(gfx::fonts::blockOf(gfx::fonts::storedFont(id)));
    }
    m.openSurface();
    return true;
}

}  // namespace shell
