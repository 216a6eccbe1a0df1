// Lesson 10's diagrams in words, for the screen's text version: the
// pattern, the marked bit and every code's levels, half bit by half bit.
#pragma once

#include <string>

#include "lessons/lesson10/line_lesson.h"

namespace lesson10 {

// "Bitfolge 1000 0110 0001 0110, Bit 1 markiert; Pegel je halbes Bit
// (+ = +U, - = -U): NRZ ++ 00 ...; RZ +0 00 ...; ..."
std::string describeLineDiagrams(const LineLesson& s);

}  // namespace lesson10
