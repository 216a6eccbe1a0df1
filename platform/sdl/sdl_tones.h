// The sound device playing the tone queue. Without a device the program
// runs silently.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/common/tone_synth.h"

namespace sdl {

class SdlTones {
public:
    SdlTones();  // opens the default device, if there is one
    ~SdlTones();
    SdlTones(const SdlTones&) = delete;
    SdlTones& operator=(const SdlTones&) = delete;

    bool audible() const { return device_ != 0; }
    void queue(int hz, double seconds);
    // Blocks until the queued tones have played out.
    void finish();

private:
    static void fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<platform::ToneSynth> synth_;
    double bufferSeconds_ = 0;
    bool queuedSinceFinish_ = false;
};

}  // namespace sdl
