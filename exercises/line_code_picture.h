// The picture of a line-code task, drawn as lesson 10 draws a code: the
// bits over their cells where the task gives them (or the solution shows
// them), the signal on its level axis, HDB3's V and B marked.
#pragma once

#include <string>
#include <string_view>

#include "exercises/task.h"
#include "screens/app.h"

namespace exercises {

void drawLineCodePicture(screens::App& app, const Task& task, bool withAnswer);

// The bits where the picture shows them and the signal's levels, half bit
// by half bit, or that the signal is sought.
std::string describeLineCodePicture(const Task& task, bool withAnswer);

// The convention the task's picture follows, in one line under it (code
// page 437).
std::string_view lineCodeNote(const TaskData& d);

}  // namespace exercises
