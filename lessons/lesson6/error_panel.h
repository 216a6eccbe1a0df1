// The error mode (F5) in the lower halves: the sender with the character's
// ASCII code, parity bit and serial frame on the left; the receiver with
// the disturbed frame, the character it stands for and the parity check
// on the right.
#pragma once

#include <string>
#include <vector>

#include "lessons/lesson6/lesson6_keys.h"
#include "lessons/lesson6/lesson6_state.h"

namespace lesson6 {

// Clears the lower halves and draws the headings, the explanations and the
// request for a key.
void drawErrorPanel(Lesson6& lesson);

// Shows a hint for a key that sends nothing (red), or the request again.
void showKeyHint(Lesson6& lesson, ErrorKey refused);
void showKeyRequest(Lesson6& lesson);

// Draws both halves' frames and texts for lesson.transmission.
void showTransmission(Lesson6& lesson);

// The receiver's verdict, one or two lines.
std::vector<std::string> parityVerdict(const Transmission& t);

// Where the frames start, and the x of cell k (0: the resting line
// before the start bit, 1: the start bit, ..., 10: the stop bit).
inline constexpr int kSenderFrameX = 14;
inline constexpr int kReceiverFrameX = 332;
int frameCellX(int frameX, int cell);

}  // namespace lesson6
