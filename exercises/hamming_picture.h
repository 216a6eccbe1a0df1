// The picture of a Hamming-Code task: the word with its positions and the
// names of its bits, as lesson 11 draws it; with the answer, each check
// bit's group with its ones and the bit the syndrome names.
#pragma once

#include <string>

#include "exercises/task.h"
#include "screens/app.h"

namespace exercises {

void drawHammingPicture(screens::App& app, const Task& task, bool withAnswer);

// The word in words, position by position ("leer" for a check bit still to
// be found), and the bit the syndrome names once the answer is shown.
std::string describeHammingPicture(const Task& task, bool withAnswer);

}  // namespace exercises
