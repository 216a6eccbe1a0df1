// The resolution experiment of lesson 9: its figures in place of the
// notes, the caption of the value row for the word length, and the footer
// with the keys + and -.
#pragma once

#include "lessons/lesson9/pcm_lesson.h"
#include "screens/app.h"

namespace lesson9 {

// Redraws the value-row caption, the notes area and the footer.
void drawResolutionPanel(screens::App& app, const PcmLesson& s);

}  // namespace lesson9
