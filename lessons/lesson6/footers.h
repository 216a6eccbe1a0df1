// The three footers of lesson 6: the code table and its two modes. The
// separator at x 551 and the version tag stay.
#pragma once

#include "shell/app.h"

namespace lesson6 {

void drawTableFooter(shell::App& app);
void drawNumberFooter(shell::App& app);
void drawErrorFooter(shell::App& app);

}  // namespace lesson6
