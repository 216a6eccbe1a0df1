// Lesson 11's circles in words, for the screen's text version: which
// circles each position's region lies in, the bit received there and the
// positions flipped on the way.
#pragma once

#include <string>

#include "lessons/lesson11/hamming_lesson.h"

namespace lesson11 {

// "Kreise p1, p2 und p4 mit den empfangenen Bits: Stelle 1 (nur p1) 0,
// Stelle 2 (nur p2) 1, Stelle 3 (p1 und p2) 1, ..., Stelle 7 (p1, p2 und
// p4) 1; rot hinterlegt: Stelle 5"
std::string describeCircles(const HammingLesson& s);

}  // namespace lesson11
