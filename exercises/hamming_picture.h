// The picture of a Hamming-Code task: the word with its positions and the
// names of its bits, as lesson 11 draws it; with the answer, each check
// bit's group with its ones and the bit the syndrome names.
#pragma once

#include "exercises/task.h"
#include "screens/app.h"

namespace exercises {

void drawHammingPicture(screens::App& app, const Task& task, bool withAnswer);

}  // namespace exercises
