// The picture of a task above its input line (y 70 to 200), in the
// lessons' style: the bit weights above a dual answer's places, the
// operands in columns, the serial frame of the parity lesson, the code
// word and the sine of the PCM lesson.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exercises/task.h"
#include "screens/app.h"

namespace exercises {

// With `withAnswer` the places and the result row hold the right answer
// (with the worked solution); otherwise they wait empty for the pupil's.
// Paper leaves out the ASCII key beside a received frame
// (`withAsciiKey` false): a worksheet prints it once for all its tasks.
void drawTaskPicture(screens::App& app, const Task& task, bool withAnswer = false,
                     bool withAsciiKey = true);

// The picture in words, for the screen's text version: the places with
// what stands in them, the operands in columns, the received frame, the
// marked sample; empty where the picture says nothing the texts do not.
std::string describeTaskPicture(const Task& task, bool withAnswer = false);

// Whether the task's picture has the ASCII key beside it.
bool needsAsciiKey(const Task& task);

// Where the picture is drawn: the area to clear before drawing it again.
inline constexpr int kPictureTop = 70, kPictureBottom = 206;

// The hint the picture shows under it (code page 437), in its own row from
// kNoteY on, or nothing. Paper prints it as text of its own.
std::string_view taskNote(const Task& task);
inline constexpr int kNoteY = 180;

// The boxes of the places where a task's picture shows a code word under
// them as a PCM frame (empty where it shows none): their screen columns,
// left to right. The boxes end above row kPlacesBottom, the frame below.
struct PlaceBox {
    int left, right;  // the box's first and last column
};
std::vector<PlaceBox> codeWordPlaces(const Task& task);
inline constexpr int kPlacesBottom = 116;

// The 1 bits of a frame with its resting line, as the parity lesson draws
// it: Start, D0 ... D6, P, Stop with their labels and values, from x.
void drawSerialFrame(screens::App& app, int x, int y, unsigned transmitted, unsigned marked);

}  // namespace exercises
