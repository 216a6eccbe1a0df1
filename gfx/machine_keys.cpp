// Keyboard, key traps, waiting, tones and the random generator.
//
// The keyboard buffer holds the presses as they arrived, in order, and a
// press is looked at only when the program reaches a key-reading
// operation. A key typed ahead, while a screen is still opening or while
// the previous key is being handled, is thereby treated exactly as if it
// had been pressed once the program was ready for it: with the traps in
// force then. A press whose trap is on at that moment never reaches
// readKey: its handler is queued and runs there, so a handler never
// interrupts a drawing and every accepted key is followed by a complete
// redraw in the screen's own loop.
#include <cmath>

#include "gfx/machine.h"

namespace gfx {

namespace {

// How long one blocking wait for a key lasts before the machine looks
// again; only bounds the sleep, it is no polling interval.
constexpr double kKeyWaitSeconds = 1.0;

bool validTrap(int n) { return (n >= 1 && n <= 14) || n == 30 || n == 31; }

}  // namespace

int Machine::trapNumberOf(KeyPress key) {
    if (!key.extended) return 0;
    const int code = key.code;
    if (code >= scan::F1 && code < scan::F1 + 10) return code - scan::F1 + 1;
    switch (code) {
        case scan::Up: return trap::Up;
        case scan::Left: return trap::Left;
        case scan::Right: return trap::Right;
        case scan::Down: return trap::Down;
        case scan::F11: return trap::F11;
        case scan::F12: return trap::F12;
        default: return 0;
    }
}

Machine::Trap* Machine::trapOf(int n) {
    return validTrap(n) ? &traps_[static_cast<std::size_t>(n)] : nullptr;
}

void Machine::keyPressed(KeyPress key) {
    keyArrived_ = true;
    if (key.extended == kBlinkKey.extended && key.code == kBlinkKey.code) {
        setBlinkingStopped(!blinkingStopped_);
        return;
    }
    if (keys_.size() >= kKeyBufferSize) return;  // a full buffer drops the key
    keys_.push_back(key);
}

// Moves the presses at the front of the buffer whose trap is on now to the
// queue of handlers, up to the first ordinary key: that one is what the
// program reads next, and the presses behind it wait for the traps of
// whatever follows it.
void Machine::takeTrappedKeys() {
    while (!keys_.empty()) {
        const int n = trapNumberOf(keys_.front());
        const Trap* t = trapOf(n);
        if (t == nullptr || !t->on) return;
        pendingTraps_.push_back(n);
        keys_.pop_front();
    }
}

// Runs the queued handlers in press order. A handler that is running (its
// own screen may read keys) is not entered again: its presses wait until it
// has returned. A trap switched off meanwhile drops its presses.
bool Machine::runPendingHandlers() {
    takeTrappedKeys();
    bool ran = false;
    for (auto it = pendingTraps_.begin(); it != pendingTraps_.end();) {
        Trap& t = *trapOf(*it);  // only valid traps are queued
        if (t.running) {
            ++it;
            continue;
        }
        it = pendingTraps_.erase(it);
        if (!t.on) continue;
        ran = true;
        if (!t.handler) continue;
        const auto handler = t.handler;  // it may install another one
        t.running = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{t.running};
        handler();
        takeTrappedKeys();           // with the traps the handler left
        it = pendingTraps_.begin();  // the handler may have changed the queue
    }
    return ran;
}

void Machine::pumpKeys() { platform_.pollKeys(*this); }

bool Machine::scriptedKeyArrived() {
    keyArrived_ = false;
    platform_.keyBufferEmpty(*this, true);
    return keyArrived_;
}

bool Machine::keyWaiting() {
    pumpKeys();
    runPendingHandlers();
    if (keys_.empty()) {
        platform_.keyBufferEmpty(*this, false);
        runPendingHandlers();
    }
    presentIfDue();
    return !keys_.empty();
}

std::string Machine::readKey() {
    if (!keyWaiting()) return {};
    const KeyPress k = keys_.front();
    keys_.pop_front();
    return k.extended ? key::extended(k.code) : std::string(1, static_cast<char>(k.code));
}

void Machine::setBlinkingStopped(bool stopped) {
    if (stopped == blinkingStopped_) return;
    blinkingStopped_ = stopped;
    blinkSwitched_ = true;
}

void Machine::waitKeyPress() { waitForPress(false); }

void Machine::waitKeyPressOrBlinkSwitch() { waitForPress(true); }

void Machine::waitForPress(bool orBlinkSwitch) {
    blinkSwitched_ = false;
    for (;;) {
        pumpKeys();
        if (runPendingHandlers() || !keys_.empty()) return;
        if (orBlinkSwitch && blinkSwitched_) return;
        if (scriptedKeyArrived()) continue;
        present();
        waitForKeys(kKeyWaitSeconds);
    }
}

void Machine::waitUntilKeyWaiting() {
    for (;;) {
        pumpKeys();
        runPendingHandlers();
        if (!keys_.empty()) return;
        if (scriptedKeyArrived()) continue;
        present();
        waitForKeys(kKeyWaitSeconds);
    }
}

std::string Machine::waitAndReadKey() {
    for (;;) {
        waitUntilKeyWaiting();
        std::string k = readKey();
        if (!k.empty()) return k;
    }
}

void Machine::flushKeys() {
    pumpKeys();
    keys_.clear();
}

void Machine::keyTrapOn(int n) {
    if (Trap* t = trapOf(n)) t->on = true;
}

void Machine::keyTrapOff(int n) {
    if (Trap* t = trapOf(n)) t->on = false;
}

void Machine::onKey(int n, std::function<void()> handler) {
    if (Trap* t = trapOf(n)) t->handler = std::move(handler);
}

void Machine::delay(double seconds) {
    if (!(seconds > 0)) return;
    const double until = platform_.now() + seconds;
    for (;;) {
        present();
        const double left = until - platform_.now();
        if (left <= 0) return;
        waitForKeys(left);
    }
}

void Machine::tone(double hz, double ticks) {
    const int wholeHz = roundHalfEven(hz);
    const int wholeTicks = roundHalfEven(ticks);
    record({.op = "tone", .hz = wholeHz, .ticks = wholeTicks});
    if (wholeHz > 0 && wholeTicks > 0) platform_.tone(wholeHz, wholeTicks / kTicksPerSecond);
}

void Machine::beep() {
    record({.op = "beep"});
    platform_.tone(800, 0.25);
}

float Machine::random() {
    seed_ = seed_ * 134775813u + 1u;
    // The top 24 bits fill a float's mantissa exactly, so 1.0 never occurs.
    return static_cast<float>(seed_ >> 8) * (1.0f / 16777216.0f);
}

void Machine::scriptedKeyPressed(KeyPress key, std::string token) {
    record({.op = "key", .text = std::move(token)});
    keyPressed(key);
}

void Machine::traceExit() { record({.op = "exit"}); }

}  // namespace gfx
