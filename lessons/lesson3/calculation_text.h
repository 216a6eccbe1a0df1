// The texts of the calculations below the number lines of both halves.
#pragma once

#include <string_view>

#include "screens/app.h"

namespace lesson3 {

// A text in font 35, colWhite, spacing 1.
inline void text(screens::App& app, int x, int y, std::string_view s) {
    app.m.drawText(y, x, app.c.colWhite, 35, 1, s);
}

}  // namespace lesson3
