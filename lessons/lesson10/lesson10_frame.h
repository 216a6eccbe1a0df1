// The fixed parts of lesson 10: frame and title, the notes and the footer.
#pragma once

#include "screens/app.h"

namespace lesson10 {

void drawLesson10Frame(screens::App& app);
void drawLineNotes(screens::App& app);
void drawLesson10Footer(screens::App& app);

}  // namespace lesson10
