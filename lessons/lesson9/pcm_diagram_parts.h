// The pieces of drawPcmDiagrams, in the order it draws them.
#pragma once

#include "gfx/machine.h"
#include "lessons/lesson9/pcm_lesson.h"
#include "screens/colour_scheme.h"

namespace lesson9 {

// Dotted frame borders of the PCM diagram, every 22 pixels, or where a
// word of two frames starts.
void drawPcmFrameBorders(gfx::Machine& m, const screens::ColourScheme& c, int bits);

// Vertical axes, y ticks, time axes and x ticks of the four diagrams, in
// the current foreground colour; the PCM diagram's ticks where its words
// start.
void drawPcmAxes(gfx::Machine& m, int bits);

// The four diagram titles and their cell-text letters at the left edge;
// leaves the foreground at colDarkGray.
// The PCM title names the word length.
void drawPcmLabels(gfx::Machine& m, const screens::ColourScheme& c, int bits);

// Dotted sampling pulses and the dotted bit cells of the PCM frames, as
// wide as the bits of the current word length.
void drawPcmPulseGrid(gfx::Machine& m, const screens::ColourScheme& c, int bits);

// The pixels of a bit in the PCM diagram: the frame's share for words of
// one frame, the 42 pixels of two frames shared out for longer ones.
int pcmBitWidth(int bits);

// The quantised samples held from one sampling instant to the next, in
// the PAM diagram (light blue): the staircase that the code words stand for.
void drawQuantisedStaircase(gfx::Machine& m, const screens::ColourScheme& c, const PcmLesson& s);

// One pass along the time axis: the analog signal, and at every sampling
// instant its PCM frame and PAM pulse; the dotted copy of the signal in
// the PAM diagram. Sets frameIndex and codeValue as it goes.
void drawPcmSignal(gfx::Machine& m, const screens::ColourScheme& c, PcmLesson& s);

}  // namespace lesson9
