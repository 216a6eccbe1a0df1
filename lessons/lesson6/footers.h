// The three footers of lesson 6: the code table and its two modes. The
// separator at x 551 and the version tag stay.
#pragma once

#include "screens/app.h"

namespace lesson6 {

void drawTableFooter(screens::App& app);
void drawNumberFooter(screens::App& app);
// While the number mode asks for a number.
void drawNumberQuestionFooter(screens::App& app);
// The character mode's; `characterSent` once the first character went out.
void drawErrorFooter(screens::App& app, bool characterSent);

}  // namespace lesson6
