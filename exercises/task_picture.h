// The picture of a task above its input line (y 70 to 200), in the
// lessons' style: the bit weights above a dual answer's places, the
// operands in columns, the serial frame of the parity lesson, the code
// word and the sine of the PCM lesson.
#pragma once

#include "exercises/task.h"
#include "screens/app.h"

namespace exercises {

// With `withAnswer` the places and the result row hold the right answer
// (with the worked solution); otherwise they wait empty for the pupil's.
void drawTaskPicture(screens::App& app, const Task& task, bool withAnswer = false);

// Where the picture is drawn: the area to clear before drawing it again.
inline constexpr int kPictureTop = 70, kPictureBottom = 206;

// The 1 bits of a frame with its resting line, as the parity lesson draws
// it: Start, D0 ... D6, P, Stop with their labels and values, from x.
void drawSerialFrame(screens::App& app, int x, int y, unsigned transmitted, unsigned marked);

}  // namespace exercises
