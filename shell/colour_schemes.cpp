/*
 * Puts colour schemes in force: a key is looked up in one table, whose function copies the scheme
 * into the app, loads its palette and, for all but the full-colour scheme, sets the drawing
 * colours. The key test, the key list and the applying function walk that same table, so they
 * agree on which keys exist.
 */
#include "shell/colour_schemes.h"

#include <cstddef>

namespace shell {

namespace {

// Every scheme brings its own colours for indices 1 to 15; index 0 follows
// colBackground once the scheme is shown.
void applyPalette(screens::App& app, const screens::ColourScheme& scheme) {
    for (std::size_t i = 1; i < scheme.palette.size(); ++i)
        app.m.setPalette(static_cast<int>(i), scheme.palette[i]);
}

void applyAndShow(screens::App& app, const screens::ColourScheme& scheme) {
    // Copied first, since the setColour call below reads its colours from app.c.
    app.c = scheme;
    applyPalette(app, scheme);
    app.m.setColour(app.c.colWhite, app.c.colBackground);
}

}  // namespace

void applySchemeFullColour(screens::App& app) {
    app.c = kSchemeFullColour;
    applyPalette(app, kSchemeFullColour);
}
void applySchemeWhiteColour(screens::App& app) { applyAndShow(app, kSchemeWhiteColour); }
void applySchemeBlackColour(screens::App& app) { applyAndShow(app, kSchemeBlackColour); }
void applySchemeWhiteMono(screens::App& app) { applyAndShow(app, kSchemeWhiteMono); }
void applySchemeBlackMono(screens::App& app) { applyAndShow(app, kSchemeBlackMono); }
void applySchemeWhiteDistinct(screens::App& app) { applyAndShow(app, kSchemeWhiteDistinct); }

namespace {

struct KeyedScheme {
    std::string_view key;
    void (*apply)(screens::App&);
};

// The row order is the order schemeKeys returns. Keys match exactly, so "C" or an empty key finds
// nothing.
constexpr KeyedScheme kSchemes[] = {
    {"\r", applySchemeFullColour}, {"c", applySchemeWhiteColour}, {"f", applySchemeBlackColour},
    {"s", applySchemeWhiteMono},   {"w", applySchemeBlackMono},   {"b", applySchemeWhiteDistinct},
};

}  // namespace

bool isSchemeKey(std::string_view key) {
    for (const KeyedScheme& s : kSchemes)
        if (s.key == key) return true;
    return false;
}

std::vector<std::string_view> schemeKeys() {
    std::vector<std::string_view> keys;
    for (const KeyedScheme& s : kSchemes) keys.push_back(s.key);
    return keys;
}

bool applySchemeOfKey(screens::App& app, std::string_view key) {
    for (const KeyedScheme& s : kSchemes)
        if (s.key == key) {
            s.apply(app);
            return true;
        }
    // An unknown key leaves the app's colours as they were.
    return false;
}

}  // namespace shell
