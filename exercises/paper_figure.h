// The exercises' pictures for paper: drawn by the same code as on the
// screen, into a machine of their own that shows nothing, then cut out and
// turned black on white. Works wherever the program runs (it needs no
// window and no files).
#pragma once

#include <optional>

#include "gfx/machine.h"
#include "gfx/print_document.h"
#include "screens/app.h"

namespace exercises {

// Shows nothing and has no keys; a wait passes at once. The pictures
// drawn for paper never wait for a key.
class QuietPlatform final : public gfx::Platform {
public:
    void present(const gfx::Surface&) override {}
    void pollKeys(gfx::KeySink&) override {}
    void waitKeys(gfx::KeySink&, double seconds) override { clock_ += seconds; }
    double now() override { return clock_; }
    void tone(int, double) override {}

private:
    double clock_ = 0;
};

class PaperCanvas {
public:
    PaperCanvas();
    PaperCanvas(const PaperCanvas&) = delete;
    PaperCanvas& operator=(const PaperCanvas&) = delete;

    // The app to draw on, with the program's fonts and a colour scheme in
    // which the background is paper and every other slot ink.
    screens::App& app() { return app_; }

    // An empty surface for the next picture.
    void clear();

    // What was drawn in the rows top ... bottom - 1, cut to the drawn
    // pixels with `pad` pixels of paper round them, as a picture of that
    // many pixels (0 black ... 255 white); its x and y are where its top
    // left pixel stood on the screen, its size is not set. Nothing where
    // those rows are blank.
    std::optional<gfx::PrintImage> cut(int top, int bottom, int pad = 2) const;

private:
    QuietPlatform platform_;
    gfx::Machine machine_;
    screens::App app_;
};

}  // namespace exercises
