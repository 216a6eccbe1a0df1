// The lesson's codes live in screens/ (the exercises ask for the same code
// words); the lesson knows them by their short names.
#pragma once

#include "screens/binary_codes.h"

namespace lesson6 {

using namespace screens::codes;

}  // namespace lesson6
