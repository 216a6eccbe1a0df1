// How the exercises write numbers in prompts, answers and worked solutions.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace exercises {

// The pieces as one string. The exercises build their lines from many
// pieces; one call in place of a chain of + keeps the code small, which
// the browser build feels.
std::string join(std::initializer_list<std::string_view> parts);

// The low `width` bits of value, most significant first; width 0: as few
// digits as the value needs ("0" for 0).
std::string dualText(unsigned long value, int width = 0);

// The value in upper-case hex digits, at least `width` of them.
std::string hexText(unsigned long value, int width = 0);

// A whole number with a minus sign where it is negative.
std::string decimalText(long value);

// A number that is not negative with at least `digits` digits, leading
// zeros in front: the decimal codes write every digit place, 0 included.
std::string digitsText(long value, int digits);

// A decimal number as a task shows it: marked "(dezimal)" where its digits
// are all 0 and 1, so that it cannot be read as a dual number.
std::string decimalInput(std::string_view number);

// Tenths as a German decimal: -74 -> "-7,4".
std::string tenthsText(long tenths);

// Hundredths as a German decimal: 4992 -> "49,92".
std::string hundredthsText(long hundredths);

// The seven bits of an ASCII code in the lesson's form, D6 first: "110 0001".
std::string asciiBitsText(unsigned code);

// A character as the screens quote it: »a«.
std::string quotedCharacter(unsigned code);

}  // namespace exercises
