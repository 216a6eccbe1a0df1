// Lesson 5's worked examples in words, for the screen's text version: the
// screen draws their digits one by one, the description gives them as
// numbers.
#pragma once

#include <string>

#include "lessons/lesson5/lesson5_state.h"

namespace lesson5 {

// "Beispiel 3: 00000101 * 0011, Teilprodukte 00000000, 00000000,
// 00000101, 00000101, Produkt 000000001111 = 15; Beispiel 2 der Division:
// 3 von 8 Schritten, Quotient bisher 101" (each part only while shown).
std::string describeLesson5(const Lesson5& l);

// Notes it for the screen's text version.
void noteLesson5(Lesson5& l);

}  // namespace lesson5
