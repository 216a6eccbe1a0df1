// The upper area of lesson 9: the analog signal, the sampling pulses, the
// PAM signal and the PCM signal on one time axis, with the value caption.
#pragma once

#include "lessons/lesson9/pcm_lesson.h"
#include "screens/app.h"

namespace lesson9 {

// Recomputes the two value texts from A and F and redraws the whole area
// above the value-row caption; in the resolution experiment also its
// figures, the caption and the footer.
void drawPcmDiagrams(screens::App& app, PcmLesson& s);

}  // namespace lesson9
