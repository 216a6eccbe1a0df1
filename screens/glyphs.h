// The glyphs of our fonts that have no character of their own: codes below
// 32, and codes whose code page 437 character a font draws as something
// else. Each name carries its font, because the same code is a different
// picture in each font. Every glyph is a one-glyph text, ready for drawText
// and for joining with other texts.
#pragma once

#include <string_view>

namespace screens::glyph {

// Font 31.
inline constexpr std::string_view kFont31LeftTriangle = "\x07";
inline constexpr std::string_view kFont31SmallRightTriangle = "\x08";
inline constexpr std::string_view kFont31CircledR = "\x0d";
inline constexpr std::string_view kFont31KeyCap = "\x12";  // the frame of a key symbol
inline constexpr std::string_view kFont31ArrowUp = "\x15";
inline constexpr std::string_view kFont31ArrowDown = "\x16";
inline constexpr std::string_view kFont31ArrowRight = "\x17";
inline constexpr std::string_view kFont31ArrowLeft = "\x18";
inline constexpr std::string_view kFont31UpTriangle = "\x1b";
inline constexpr std::string_view kFont31DownTriangle = "\x1c";
inline constexpr std::string_view kFont31LongArrowRight = "\xC5";  // in place of "┼"

// Font 32.
inline constexpr std::string_view kFont32SmallArrowUp = "\x18";
inline constexpr std::string_view kFont32SmallArrowDown = "\x19";
inline constexpr std::string_view kFont32SmallArrowRight = "\x1a";
inline constexpr std::string_view kFont32SmallArrowLeft = "\x1b";

}  // namespace screens::glyph
