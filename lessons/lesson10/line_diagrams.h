// The upper part of lesson 10: the bits with the cursor and the bit clock,
// then each code on its own axes with its measures beside it.
#pragma once

#include "lessons/lesson10/line_lesson.h"
#include "screens/app.h"
#include "screens/line_code_figure.h"

namespace lesson10 {

// Where the diagrams stand, shared by the drawing and its tests.
inline constexpr int kBitsX0 = 104;
inline constexpr int kBitWidth = 20;
inline constexpr int kPanelX = 440;
inline constexpr int kBitsY = 21;
inline constexpr int kClockTop = 36;
inline constexpr int kFirstDiagramTop = 50;
inline constexpr int kDiagramHeight = 46;
inline constexpr int kDiagramsBottom = kFirstDiagramTop + 5 * kDiagramHeight;  // 280

screens::LineCodeAxes axesOf(int codeIndex, const LineLesson& s);

// The line of a code as its diagram shows it: the pattern's signal, with
// the received pulse of the flipped bit turned over.
screens::linecode::LineSignal shownLine(screens::linecode::Code code, const LineLesson& s);

// Clears the area above the notes and draws it anew for the state.
void drawLineDiagrams(screens::App& app, const LineLesson& s);

}  // namespace lesson10
