// Lesson 10: line codes. The learner types a bit pattern and sees it in
// NRZ, RZ, Manchester, AMI and HDB3, with the measured properties of each
// and what each receiver makes of a pulse turned over on the line.
#pragma once

#include "screens/app.h"

namespace lesson10 {

screens::Screen enterLesson10(screens::App& app);

}  // namespace lesson10
