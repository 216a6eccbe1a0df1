// The sampling diagram of the left half: an analog signal whose frequency
// rises from left to right (NF) and the pulse-amplitude-modulated signal
// taken from it (PAM), with the rate line under it.
#pragma once

#include "lessons/lesson7/settings.h"
#include "screens/app.h"

namespace lesson7 {

// One pixel of the time axis stands for 1/96000 s.
inline constexpr float kTimeAxisPixelsPerSecond = 96000;

// "Samplingfrequenz = ..." and "Tastpulsabstand = ..." under the diagram.
void showSamplingRate(screens::App& app, const Settings& settings);

// Clears and draws both diagrams, pausing settings.sampleDelay before
// every sampling pulse. Reads no key: a key pressed meanwhile is handled
// after the diagram is complete.
void drawSamplingDiagram(screens::App& app, const Settings& settings);

// The sampling pulses the diagram draws: one at the start of the time axis
// and one every settings.sampleSpacing pixels up to its end.
int samplingPulseCount(const Settings& settings);

// The row at which a pulse for signal value v ends (245 is the zero line):
// v rounded down, so a pulse never falls short of the signal above the line.
int pulseLevel(float v);

// Draws one sampling pulse from the zero line of the PAM diagram to the
// level of signal value v.
void drawSamplingPulse(screens::App& app, int x, float v);

// The key actions of <- and ->: one pixel narrower or wider within the
// bounds, then the rate line. The diagram is redrawn by the caller.
void narrowSampleSpacing(screens::App& app, Settings& settings);
void widenSampleSpacing(screens::App& app, Settings& settings);

}  // namespace lesson7
