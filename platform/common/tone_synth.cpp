#include "platform/common/tone_synth.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The correction that takes the step out of a naive square wave near its
// edges (polynomial band-limited step), so high tones do not alias into
// audible whistles.
double edgeCorrection(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

ToneSynth::ToneSynth(int sampleRate, float volume, double rampSeconds)
    : rate_(std::max(sampleRate, 1)),
      volume_(volume),
      rampSamples_(std::max<int64_t>(1, std::llround(rampSeconds * rate_))) {}

void ToneSynth::queue(int hz, double seconds) {
    if (!(seconds > 0)) return;
    // Longer than any tone of the program; keeps the sample count sane.
    seconds = std::min(seconds, 3600.0);
    const int64_t samples = std::llround(seconds * rate_);
    if (samples <= 0) return;
    const bool audible = hz > 0 && hz < rate_ / 2;
    tones_.push_back({audible ? double(hz) / rate_ : 0.0, samples});
}

double ToneSynth::queuedSeconds() const {
    int64_t samples = -position_;
    for (const Tone& t : tones_) samples += t.samples;
    return double(std::max<int64_t>(samples, 0)) / rate_;
}

float ToneSynth::sample(const Tone& tone) {
    if (tone.step == 0) return 0.0f;
    const double t = phase_;
    double v = t < 0.5 ? 1.0 : -1.0;
    v += edgeCorrection(t, tone.step);
    v -= edgeCorrection(std::fmod(t + 0.5, 1.0), tone.step);
    phase_ += tone.step;
    if (phase_ >= 1.0) phase_ -= 1.0;

    const int64_t fromStart = position_ + 1, toEnd = tone.samples - position_;
    const int64_t edge = std::min(fromStart, toEnd);
    const double envelope = edge >= rampSamples_ ? 1.0 : double(edge) / double(rampSamples_);
    return static_cast<float>(v * envelope * volume_);
}

void ToneSynth::render(float* out, std::size_t count) {
    std::size_t i = 0;
    while (i < count && !tones_.empty()) {
        const Tone& tone = tones_.front();
        out[i++] = sample(tone);
        if (++position_ >= tone.samples) {
            tones_.pop_front();
            position_ = 0;
            phase_ = 0;
        }
    }
    std::fill(out + i, out + count, 0.0f);
}

}  // namespace platform
