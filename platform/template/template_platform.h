// A backend to start from: every method of gfx::Platform with what it must
// do, where it may yield and what this stand-in does instead. It shows the
// frames nowhere and has no keyboard, so the program runs through start-up,
// draws the main menu and ends when it first asks for a key.
//
// To write a backend for a new host, copy this folder to platform/NAME,
// rename the class, and replace each body with the host's calls (see
// platform/README.md for the other steps).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gfx/platform.h"
#include "gfx/surface.h"

namespace backend_template {

class TemplatePlatform final : public gfx::Platform {
public:
    TemplatePlatform();

    void present(const gfx::Surface& surface) override;
    void pollKeys(gfx::KeySink& sink) override;
    void waitKeys(gfx::KeySink& sink, double seconds) override;
    void keyBufferEmpty(gfx::KeySink& sink, bool willWait) override;
    double now() override;
    void tone(int hz, double seconds) override;
    void finishTones() override;
    void resultShown(const std::string& json) override;
    std::string learnerName() override;
    gfx::PrintOutcome printDocument(const gfx::PrintDocument& document) override;

    // What this stand-in leaves to look at: how many frames were presented
    // and how many colours the last one has.
    int framesPresented() const { return frames_; }
    int coloursOfLastFrame() const;

private:
    // The frame as 0xFFRRGGBB pixels, where a real backend would hand them
    // to its window, canvas or framebuffer.
    std::array<uint32_t, gfx::kWidth * gfx::kHeight> pixels_{};
    int frames_ = 0;
    double start_ = 0;
};

}  // namespace backend_template
