/*
 * Turns key presses into new values of the shared PcmLesson and draws nothing. The cursor keys
 * arrive through trap handlers, + and - through takePcmKey with the key text its caller has read.
 * Each change is cut back to its bounds at once, so the drawing code can rely on them.
 */
#include "lessons/lesson9/pcm_keys.h"

#include <algorithm>

#include "lessons/lesson9/quantisation.h"

namespace lesson9 {

void raiseAmplitude(PcmLesson& s) {
    s.amplitude += kAmplitudeStep;
    if (s.amplitude > kMaxAmplitude) s.amplitude = kMaxAmplitude;
}

void lowerAmplitude(PcmLesson& s) {
    s.amplitude -= kAmplitudeStep;
    if (!(s.amplitude > 0.0f)) s.amplitude = 0.0f;
}

// The frequency steps accumulate in single precision, so the bounds are
// checked against the result rather than counted in steps.
void raiseFrequency(PcmLesson& s) {
    s.frequency += kFrequencyStep;
    if (s.frequency > kMaxFrequency) s.frequency = kMaxFrequency;
}

void lowerFrequency(PcmLesson& s) {
    s.frequency -= kFrequencyStep;
    if (s.frequency < kMinFrequency) s.frequency = kMinFrequency;
}

void addBit(PcmLesson& s) {
    // At kMaxBits the value stays as it is, yet the key still opens the experiment.
    s.bits = std::min(s.bits + 1, kMaxBits);
    s.showsResolution = true;
}

void removeBit(PcmLesson& s) {
    s.bits = std::max(s.bits - 1, kMinBits);
    s.showsResolution = true;
}

bool takePcmKey(PcmLesson& s, std::string_view key) {
    if (key == "+") {
        addBit(s);
        return true;
    }
    if (key == "-") {
        removeBit(s);
        return true;
    }
    return false;
}

void installPcmKeyHandlers(gfx::Machine& m, PcmLesson& s) {
    // The handlers hold s by reference, so it must outlive them.
    m.onKey(gfx::trap::Up, [&s] { raiseAmplitude(s); });
    m.onKey(gfx::trap::Down, [&s] { lowerAmplitude(s); });
    m.onKey(gfx::trap::Right, [&s] { raiseFrequency(s); });
    m.onKey(gfx::trap::Left, [&s] { lowerFrequency(s); });
}

}  // namespace lesson9
