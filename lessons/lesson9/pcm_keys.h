// The key handlers of lesson 9: the four cursor keys and + and - for the
// bits per sample. Each only changes its value within its bounds; the
// lesson's loop redraws afterwards.
#pragma once

#include <string_view>

#include "gfx/machine.h"
#include "lessons/lesson9/pcm_lesson.h"

namespace lesson9 {

inline constexpr float kAmplitudeStep = 0.5f;
inline constexpr float kMaxAmplitude = 30.0f;
inline constexpr float kFrequencyStep = 0.05f;
inline constexpr float kMinFrequency = 0.3f;
inline constexpr float kMaxFrequency = 9.0f;

void raiseAmplitude(PcmLesson& s);  // up
void lowerAmplitude(PcmLesson& s);  // down
void raiseFrequency(PcmLesson& s);  // right
void lowerFrequency(PcmLesson& s);  // left

// One bit more or less per sample (2..8); either opens the resolution
// experiment.
void addBit(PcmLesson& s);     // +
void removeBit(PcmLesson& s);  // -

// + and - are ordinary keys, read from the buffer: true if key is one of
// them (and has been handled), false for a key that leaves the lesson.
bool takePcmKey(PcmLesson& s, std::string_view key);

// Points the traps of the four cursor keys at the handlers above.
void installPcmKeyHandlers(gfx::Machine& m, PcmLesson& s);

}  // namespace lesson9
