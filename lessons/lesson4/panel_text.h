// Small drawing helpers of the lesson 4 panels. Texts are font 35,
// colWhite, spacing 0 unless a panel says otherwise.
#pragma once

#include <initializer_list>
#include <string_view>

#include "lessons/lesson4/lesson4_state.h"
#include "screens/panel_text.h"
#include "screens/text_block.h"

namespace lesson4 {

using screens::digits;
using screens::dualText;
using screens::text;

// One row of a rule table: the cells at x0, x0 + 10, ...
void tableRow(Lesson4& l, int x0, int y, std::initializer_list<std::string_view> cells);

}  // namespace lesson4
