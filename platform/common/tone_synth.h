// Square-wave tones for the sound device, one after another. Kept free of
// SDL so that the samples can be checked without a device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace platform {

class ToneSynth {
public:
    // `volume` is the peak amplitude (full scale 1); each tone fades in and
    // out over `rampSeconds` so that it starts and stops without a click.
    explicit ToneSynth(int sampleRate, float volume = 0.15f, double rampSeconds = 0.004);

    // Queues a tone after the ones already queued. A frequency the device
    // cannot reproduce sounds as a rest of the same length.
    void queue(int hz, double seconds);

    // Fills `out` with the next samples, silence once the queue is empty.
    void render(float* out, std::size_t count);

    bool idle() const { return tones_.empty(); }
    // Seconds until the queued tones have been rendered.
    double queuedSeconds() const;
    int sampleRate() const { return rate_; }

private:
    struct Tone {
        double step;      // phase advance per sample (cycles), 0 for a rest
        int64_t samples;  // length
    };

    float sample(const Tone& tone);

    int rate_;
    float volume_;
    int64_t rampSamples_;
    std::deque<Tone> tones_;
    int64_t position_ = 0;  // samples of the front tone already rendered
    double phase_ = 0;      // 0 <= phase_ < 1
};

}  // namespace platform
