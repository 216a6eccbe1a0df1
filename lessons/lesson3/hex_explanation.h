// The upper part of lesson 3: what decimal and hexadecimal numbers are.
#pragma once

#include "screens/app.h"

namespace lesson3 {

void drawHexExplanation(screens::App& app);

}  // namespace lesson3
