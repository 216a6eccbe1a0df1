/*
 * Evaluates the sine as an offset downwards from the zero line: a phase of 90 degrees gives
 * -amplitude, the crest.
 */
#include "screens/pcm_pass.h"

#include <cmath>

#include "screens/globals.h"

namespace screens {

float pcmSignalAt(const PcmPass& pass, float t) {
    return -pass.amplitude * std::sin(radians(t * pass.frequency));
}

}  // namespace screens
