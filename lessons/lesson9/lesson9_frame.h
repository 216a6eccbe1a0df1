// The fixed parts of the lesson 9 screen, drawn once on entry.
#pragma once

#include "screens/app.h"

namespace lesson9 {

// Outline, separating lines, title, value-row caption and notes heading.
void drawLesson9Frame(screens::App& app);

// The explanations below the notes heading.
void drawPcmNotes(screens::App& app);

// Version tag, key hints with their key symbols, and separators.
void drawLesson9Footer(screens::App& app);

}  // namespace lesson9
