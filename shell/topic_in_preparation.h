// Topic 6 of the menu has no lesson yet: a short note in the lower panel
// says so, and the menu goes on where it was.
#pragma once

#include "screens/app.h"

namespace shell {

void showTopicInPreparation(screens::App& app);

}  // namespace shell
