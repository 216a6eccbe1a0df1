// The fixed parts of the lesson-3 screen.
#pragma once

#include "screens/app.h"

namespace lesson3 {

// Frame, title, footer, explanation, and the two halves of the lower part
// with their headings; the number lines below them stay empty.
void drawHexLessonScreen(screens::App& app);

}  // namespace lesson3
