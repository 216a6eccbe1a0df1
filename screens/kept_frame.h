// The frame of a lesson's diagrams (axes, captions, titles), kept from one
// key to the next: it depends on the colours and on one value of the
// lesson's own (a word length, say; 0 where there is none).
#pragma once

#include "gfx/kept_drawing.h"
#include "screens/colour_scheme.h"

namespace screens {

struct FrameKey {
    ColourScheme colours;
    int variant = 0;
    bool operator==(const FrameKey&) const = default;
};

// Up to seven variants of a frame are kept.
using KeptFrame = gfx::KeptDrawing<FrameKey, 7>;

}  // namespace screens
