// The page around the program: the few calls that cross from the machine
// into the page's script (platform/web/page/page.js), which owns the canvas,
// the keyboard events, the audio context and the page's own controls.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/frame_rgb.h"
#include "gfx/platform.h"
#include "platform/common/viewport.h"

namespace web::host {

// `area` of the 640 x 480 frame of RGBA bytes changed (the page keeps it
// for its test and for saved pictures).
void putFrame(const uint32_t* rgba, gfx::FrameRect area);

// Paints `area` of the canvas's pixels (RGBA bytes, rows `width` pixels
// long) into the canvas, which gets that many device pixels across.
void putView(const uint32_t* rgba, int width, platform::Rect area);

// What the page has collected: a key press (character or extended scan
// code, as web_keys maps it), or a click or tap on the device pixel (x, y)
// of the canvas.
struct Input {
    bool isPointer = false;
    gfx::KeyPress key;
    int x = 0, y = 0;
};
bool nextInput(Input& input);

// The keys the screen offers, or whether it reads a number, have changed.
void keysChanged();

// The screen's text version or its blinking has changed.
void screenTextChanged();

// Whether the learner's system asks for reduced motion, or the page's
// option stops the blinking.
bool motionReduced();

// Asks the page to give the screen its room now (digitransSetRoom).
void requestRoom();

// Suspends the program until a key press arrives or `seconds` have passed;
// the page runs meanwhile. Returns at once when a key press is waiting.
void waitForKey(double seconds);

// Hands control to the browser for a moment, so that it shows the frames
// and handles input during a long drawing.
void yieldToBrowser();

// Tells the page that the program asks for a key and has none; true when
// the page wants the screen as it is now (its test mode).
bool keyRequested(bool willWait);
// The screen asked for is on the canvas.
void screenShown();

// Queues a square-wave tone after the ones already queued.
void tone(int hz, double seconds);

// The screen shows a finished result (a JSON document; empty: none any
// more), for the page to report to the school's learning platform.
void resultShown(const std::string& json);

// The learner's name as the learning platform knows it, or empty.
std::string learnerName();

// The fragment of the page's address, without its '#' and percent-decoded
// ("uebung=pcm&stufe=2"), in UTF-8, or empty: a teacher's preset.
std::string addressFragment();

// The program has ended with `status`.
void programEnded(int status);

}  // namespace web::host
