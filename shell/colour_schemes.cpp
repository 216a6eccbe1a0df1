#include "shell/colour_schemes.h"

namespace shell {

namespace {

void applyAndShow(screens::App& app, const screens::ColourScheme& scheme) {
    app.c = scheme;
    app.m.setColour(app.c.colWhite, app.c.colBackground);
}

}  // namespace

void applySchemeFullColour(screens::App& app) { app.c = kSchemeFullColour; }
void applySchemeWhiteColour(screens::App& app) { applyAndShow(app, kSchemeWhiteColour); }
void applySchemeBlackColour(screens::App& app) { applyAndShow(app, kSchemeBlackColour); }
void applySchemeWhiteMono(screens::App& app) { applyAndShow(app, kSchemeWhiteMono); }
void applySchemeBlackMono(screens::App& app) { applyAndShow(app, kSchemeBlackMono); }

}  // namespace shell
