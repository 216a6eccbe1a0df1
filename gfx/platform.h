// The thin layer under the machine: a place to show frames, a source of key
// presses, a clock and a tone generator. The desktop build implements it
// with SDL, the headless runner with a virtual clock and scripted keys.
//
// A new backend implements Platform and nothing else; what several backends
// need and none owns (tone synthesis, typed text as key presses, where the
// surface sits in a window) is in platform/common.
//
// Where a backend may yield. The program is one blocking, straight-line
// routine: it never returns to its host until it ends. Every place where it
// waits or shows a frame is a call of this interface, so a backend without
// threads (a browser page, for example) can run it by suspending inside
// these calls and resuming from its own event loop:
//
//   - present: every frame the machine shows, at every wait and at least
//     every 16 ms of long drawing. A backend may yield here to let its host
//     draw the frame; it must return with nothing changed but the clock.
//   - waitKeys: every wait for a key and every delay (the blinking prompts
//     are delays). The backend blocks here, or yields until a key arrives
//     or the time is up.
//   - keyBufferEmpty(willWait = true): the program is about to block for a
//     key; a backend may yield here as in waitKeys.
//
// pollKeys, keyBufferEmpty(willWait = false), now and tone must return at
// once: the program calls them between drawing calls and expects no time to
// pass that the clock does not show. Only ProgramEnd may be thrown, and only
// from present, waitKeys and keyBufferEmpty.
#pragma once

#include <string>

#include "gfx/print_document.h"
#include "gfx/surface.h"

namespace gfx {

class PointerAreas;

// A key press as the machine sees it: a code page 437 character, or a key
// without a character named by its scan code.
struct KeyPress {
    bool extended = false;   // true: CHR$(0) + scanCode
    unsigned char code = 0;  // character, or scan code when extended
};

// Scan codes of the keys without a character.
namespace scan {
inline constexpr unsigned char F1 = 59;  // F1..F10 are 59..68
inline constexpr unsigned char F11 = 133;
inline constexpr unsigned char F12 = 134;
inline constexpr unsigned char Up = 72;
inline constexpr unsigned char Left = 75;
inline constexpr unsigned char Right = 77;
inline constexpr unsigned char Down = 80;
}  // namespace scan

// A line the program reads as it is typed: which characters it takes, so
// that a backend with keys of its own (the browser's strip) offers them
// with BACKSPACE and RETURN, and ESC where ESC takes the line back.
struct LineKeys {
    bool reading = false;
    std::string characters{};  // code page 437; empty: any (a name)
    bool escapeCancels = false;

    bool operator==(const LineKeys&) const = default;
};

// Where a platform delivers the key presses it has collected: the machine.
class KeySink {
public:
    virtual void keyPressed(KeyPress key) = 0;

    // A key that a script typed: recorded in the trace under `token`, then
    // delivered like keyPressed.
    virtual void scriptedKeyPressed(KeyPress key, std::string token) {
        (void)token;
        keyPressed(key);
    }

    // A click or tap on the surface pixel (x, y): the key of the pointer
    // area there goes in as if it were typed. False where there is none.
    virtual bool pointerPressed(int x, int y) {
        (void)x;
        (void)y;
        return false;
    }

    // A click that a script made: recorded in the trace under `token`, then
    // delivered like pointerPressed.
    virtual bool scriptedPointerPressed(int x, int y, std::string token) {
        (void)token;
        return pointerPressed(x, y);
    }

    // The places of the screen that stand for a key (gfx/pointer_areas.h),
    // for a backend that shows a hand cursor over them or lists their keys.
    // Null where there are none.
    virtual const PointerAreas* pointerAreas() const { return nullptr; }

    // The line the program is reading, if any (a number, an answer).
    virtual LineKeys lineKeys() const { return {}; }

    // Whether the blinking of the screens is stopped (Machine::kBlinkKey),
    // for a backend that shows it.
    virtual bool blinkingStopped() const { return false; }

    // What the program has drawn so far, presented or not: what a
    // screenshot shows that is taken while the program asks for a key.
    // Null where there is no surface to show.
    virtual const Surface* drawnSurface() const { return nullptr; }

protected:
    ~KeySink() = default;
};

// A moment on the local calendar, to the minute.
struct CalendarTime {
    int year = 2026, month = 1, day = 1;
    int hour = 0, minute = 0;
};

// The runner's calendar: a fixed morning, on which its virtual clock runs
// on, so that its pictures and traces repeat.
CalendarTime scriptCalendarTime(double seconds);

class Platform {
public:
    virtual ~Platform() = default;

    // Shows the surface through the palette.
    virtual void present(const Surface& surface) = 0;

    // Hands over the key presses collected so far, without waiting.
    virtual void pollKeys(KeySink& sink) = 0;

    // Blocks until a key press arrives or `seconds` have passed on the
    // platform clock, handing over what arrived. Never spins.
    virtual void waitKeys(KeySink& sink, double seconds) = 0;

    // Called when the program asks for a key and the buffer is empty;
    // `willWait` tells whether it is about to block until one arrives. The
    // headless runner hands over its next scripted key here; a desktop
    // platform has nothing to add.
    virtual void keyBufferEmpty(KeySink& sink, bool willWait) {
        (void)sink;
        (void)willWait;
    }

    // Seconds on a monotonic clock (virtual on the headless platform).
    virtual double now() = 0;

    // Queues a square-wave tone; tones sound one after another.
    virtual void tone(int hz, double seconds) = 0;

    // Lets the queued tones play out (the program is about to end).
    virtual void finishTones() {}

    // The screen now shows a finished piece of work, described by a JSON
    // document (an exercise round's result), or shows none any more (an
    // empty document). The browser page hands it to the school's learning
    // platform; the desktop saves it beside a screen picture. Must return
    // at once.
    virtual void resultShown(const std::string& json) { (void)json; }

    // The learner's name where the host knows it (a learning platform's),
    // else empty. Must return at once.
    virtual std::string learnerName() { return {}; }

    // The local date and time, for what a result records. The desktop and
    // the browser read their clocks; without one it is the runner's
    // calendar at its start.
    virtual CalendarTime calendarTime() { return scriptCalendarTime(0); }

    // Puts a document on paper as this host can: the desktop and the
    // runner write a PDF file, the browser opens a page to print. Returns
    // what became of it, in a sentence for the learner. A host that cannot
    // refuses. Must return at once (no waiting for keys).
    virtual PrintOutcome printDocument(const PrintDocument& document) {
        (void)document;
        return {.done = false, .message = kPrintRefused};
    }
    static constexpr const char* kPrintRefused =
        "Arbeitsblätter kann dieses Programm hier nicht ausgeben.";
};

// Thrown by a platform to end the program from wherever it is waiting: the
// window was closed, or the script has run out of keys.
struct ProgramEnd {};

}  // namespace gfx
