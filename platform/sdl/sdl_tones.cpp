#include "platform/sdl/sdl_tones.h"

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

namespace sdl {

namespace {

// The sound servers first; ALSA only where there is a sound card, as it
// reports a missing one at length on stderr. SDL_AUDIODRIVER overrides.
void chooseAudioDrivers() {
    if (const char* chosen = std::getenv("SDL_AUDIODRIVER"); chosen && *chosen) return;
    const bool soundCard = access("/dev/snd", F_OK) == 0;
    SDL_SetHint(SDL_HINT_AUDIODRIVER,
                soundCard ? "pipewire,pulseaudio,alsa" : "pipewire,pulseaudio");
}

}  // namespace

SdlTones::SdlTones() {
    chooseAudioDrivers();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlTones::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    synth_ = std::make_unique<platform::ToneSynth>(have.freq);
    bufferSeconds_ = double(have.samples) / have.freq;
    SDL_PauseAudioDevice(device_, 0);
}

SdlTones::~SdlTones() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlTones::fill(void* self, Uint8* stream, int bytes) {
    auto* tones = static_cast<SdlTones*>(self);
    tones->synth_->render(reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float));
}

void SdlTones::queue(int hz, double seconds) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    synth_->queue(hz, seconds);
    SDL_UnlockAudioDevice(device_);
    queuedSinceFinish_ = true;
}

void SdlTones::finish() {
    if (device_ == 0 || !queuedSinceFinish_) return;
    queuedSinceFinish_ = false;
    SDL_LockAudioDevice(device_);
    double left = synth_->queuedSeconds();
    SDL_UnlockAudioDevice(device_);
    // A device that stops calling back must not keep the program alive.
    const Uint64 giveUp = SDL_GetTicks64() + Uint64((left + 1.0) * 1000);
    while (left > 0 && SDL_GetTicks64() < giveUp) {
        SDL_Delay(Uint32(std::clamp(left * 1000, 5.0, 50.0)));
        SDL_LockAudioDevice(device_);
        left = synth_->queuedSeconds();
        SDL_UnlockAudioDevice(device_);
    }
    // The last samples are still in the device's buffers.
    SDL_Delay(Uint32(2 * bufferSeconds_ * 1000) + 10);
}

}  // namespace sdl
