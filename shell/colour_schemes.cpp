#include "shell/colour_schemes.h"

namespace shell {

namespace {

void applyAndShow(App& app, const ColourScheme& scheme) {
    app.c = scheme;
    app.m.setColour(app.c.colWhite, app.c.colBackground);
}

}  // namespace

void applySchemeFullColour(App& app) { app.c = kSchemeFullColour; }
void applySchemeWhiteColour(App& app) { applyAndShow(app, kSchemeWhiteColour); }
void applySchemeBlackColour(App& app) { applyAndShow(app, kSchemeBlackColour); }
void applySchemeWhiteMono(App& app) { applyAndShow(app, kSchemeWhiteMono); }
void applySchemeBlackMono(App& app) { applyAndShow(app, kSchemeBlackMono); }

}  // namespace shell
