// Messages for the terminal that name what the user gave (an argument, a
// file name, a line of a settings file).
#pragma once

#include "platform/common/printable_text.h"

namespace program {

using platform::printable;

}  // namespace program
