// Keyboard, key traps, waiting, tones and the random generator.
//
// A key whose trap is on never enters the keyboard buffer: its handler is
// queued and runs at the next key-reading operation, so a handler never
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
    const int n = trapNumberOf(key);
    if (const Trap* t = trapOf(n); t != nullptr && t->on) {
        pendingTraps_.push_back(n);
        return;
    }
    if (keys_.size() >= kKeyBufferSize) return;  // a full buffer drops the key
    if (key.extended) {
        keys_.push_back(key::extended(key.code));
    } else {
        keys_.push_back(std::string(1, static_cast<char>(key.code)));
    }
}

// Runs the queued handlers in press order. A handler that is running (its
// own screen may read keys) is not entered again: its presses wait until it
// has returned. A trap switched off meanwhile drops its presses.
bool Machine::runPendingHandlers() {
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
    std::string k = std::move(keys_.front());
    keys_.pop_front();
    return k;
}

void Machine::waitKeyPress() {
    for (;;) {
        pumpKeys();
        if (runPendingHandlers() || !keys_.empty()) return;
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
