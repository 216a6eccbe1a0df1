// The keys of lesson 10. Each changes only the state; the lesson's loop
// redraws afterwards.
#pragma once

#include <string_view>

#include "gfx/machine.h"
#include "lessons/lesson10/line_lesson.h"

namespace lesson10 {

// A typed digit: 0 or 1, or a hex digit (four bits) where hexInput is set.
// The first digit after any other key starts a new pattern, the next ones
// append to it; a digit that would pass 16 bits starts a new pattern too.
// The cursor goes to the last bit typed. False for a key that is no digit.
bool typeDigit(LineLesson& s, char key);

void switchInput(LineLesson& s);  // binary <-> hex

// The patterns that show the point: 16 zeros, 16 ones, 1010... and the
// eight bits of `byte`.
void allZeros(LineLesson& s);
void allOnes(LineLesson& s);
void alternating(LineLesson& s);
void randomByte(LineLesson& s, unsigned byte);

void cursorLeft(LineLesson& s);
void cursorRight(LineLesson& s);
void toggleBit(LineLesson& s);  // the bit under the cursor

// Turns over the received pulse of the bit under the cursor, or puts it
// right again if it is that bit's.
void flipPulse(LineLesson& s);

// The ordinary keys of the lesson (digits, h, the space bar), read from
// the buffer: true if key is one of them and has been handled.
bool takeLineKey(LineLesson& s, std::string_view key);

// Points the traps of the cursor keys and F3 to F6 at the handlers above.
void installLineKeyHandlers(gfx::Machine& m, LineLesson& s);

}  // namespace lesson10
