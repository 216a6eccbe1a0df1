// The numbers of the keys that can be trapped (keyTrapOn, onKey): the
// function keys, the cursor keys, F11 and F12.
#pragma once

namespace gfx::trap {

inline constexpr int F1 = 1;
inline constexpr int F2 = 2;
inline constexpr int F3 = 3;
inline constexpr int F4 = 4;
inline constexpr int F5 = 5;
inline constexpr int F6 = 6;
inline constexpr int F7 = 7;
inline constexpr int F8 = 8;
inline constexpr int F9 = 9;
inline constexpr int F10 = 10;
inline constexpr int Up = 11;
inline constexpr int Left = 12;
inline constexpr int Right = 13;
inline constexpr int Down = 14;
inline constexpr int F11 = 30;
inline constexpr int F12 = 31;

// Every trappable key, in the order of their numbers.
inline constexpr int kAll[] = {F1, F2,  F3, F4,   F5,    F6,   F7,  F8,
                               F9, F10, Up, Left, Right, Down, F11, F12};

}  // namespace gfx::trap
