// Lesson 7's diagrams in words, for the screen's text version: UTF-8, for
// the browser page, never drawn.
#pragma once

#include <string>

#include "lessons/lesson7/settings.h"

namespace lesson7 {

// The sampling diagram's pulses and the staircase's stairs for these
// settings: "... PAM-Signal mit 26 Abtastimpulsen; ... mit 17 Stufen von je
// 10 Pixel Breite ..."
std::string describeLesson7(const Settings& settings);

}  // namespace lesson7
