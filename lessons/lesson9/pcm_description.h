// Lesson 9's diagrams in words, for the screen's text version: the signal,
// how many samples it gives and the code word of the first.
#pragma once

#include <string>

#include "lessons/lesson9/pcm_lesson.h"

namespace lesson9 {

// "Sinus 25 Vss, 5,5 kHz; 29 Abtastwerte; Codewort von Abtastwert 1: 0 1 1 0 1"
std::string describePcm(const PcmLesson& s);

}  // namespace lesson9
