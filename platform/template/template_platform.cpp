#include "platform/template/template_platform.h"

#include <chrono>
#include <set>
#include <thread>

#include "gfx/frame_rgb.h"

namespace backend_template {

namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TemplatePlatform::TemplatePlatform() : start_(steadySeconds()) {}

// Called for every frame the machine shows: at every wait and at least every
// 16 ms of long drawing. Convert the surface through its palette
// (gfx::surfaceToArgb, or gfx::changedArea and gfx::surfaceToPixels for only
// what changed since the last frame) and show it. A host without threads may
// yield here so that it can draw; it must come back with nothing changed but
// the clock. May throw gfx::ProgramEnd (the window was closed).
void TemplatePlatform::present(const gfx::Surface& surface) {
    gfx::surfaceToArgb(surface, pixels_.data(), gfx::kWidth);
    ++frames_;
}

int TemplatePlatform::coloursOfLastFrame() const {
    std::set<uint32_t> colours(pixels_.begin(), pixels_.end());
    return static_cast<int>(colours.size());
}

// Hands every key press that has arrived to `sink`, without waiting:
// characters as platform::keysOfText makes them from typed text (code page
// 437), keys without a character as {extended = true, code = gfx::scan::...}.
// Must return at once and must not throw.
void TemplatePlatform::pollKeys(gfx::KeySink& sink) { (void)sink; }

// Blocks until a key press arrives or `seconds` have passed on the clock of
// now(), then hands over what arrived as pollKeys does. Every delay of the
// program comes here too (the blinking prompts are delays), so it must
// really wait and never spin. A host without threads yields here until the
// time is up or a key arrives. May throw gfx::ProgramEnd.
void TemplatePlatform::waitKeys(gfx::KeySink& sink, double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    pollKeys(sink);
}

// The program asks for a key and the buffer is empty; with `willWait` it is
// about to block until one comes (a host without threads may yield here as
// in waitKeys), without it this must return at once. A backend that can get
// no key any more must end the program here by throwing gfx::ProgramEnd:
// otherwise it would blink at the main menu forever. This stand-in has no
// keyboard at all, so it ends at the first question, after showing what has
// been drawn up to it (sink.drawnSurface: the menu, not yet presented).
void TemplatePlatform::keyBufferEmpty(gfx::KeySink& sink, bool willWait) {
    (void)willWait;
    if (const gfx::Surface* drawn = sink.drawnSurface()) present(*drawn);
    throw gfx::ProgramEnd{};
}

// Seconds on a monotonic clock, from any origin; must return at once.
double TemplatePlatform::now() { return steadySeconds() - start_; }

// Queues a square-wave tone behind those already queued and returns at once;
// a silent backend may drop it. platform::ToneSynth renders the samples for
// an audio callback.
void TemplatePlatform::tone(int hz, double seconds) {
    (void)hz;
    (void)seconds;
}

// The program is about to end: let the queued tones play out.
void TemplatePlatform::finishTones() {}

// The screen shows a finished piece of work, described by a JSON document,
// or none any more (an empty document). Hand it to whatever keeps such
// results on this host, or ignore it; must return at once.
void TemplatePlatform::resultShown(const std::string& json) { (void)json; }

// The learner's name where the host knows it, else empty; must return at
// once.
std::string TemplatePlatform::learnerName() { return {}; }

// A document for paper (a worksheet: A4 pages in millimetres, see
// gfx/print_document.h). Write it as this host can (a file, a page to
// print) and say in German where it went; a host without paper refuses
// with the platform's default sentence. Must return at once.
gfx::PrintOutcome TemplatePlatform::printDocument(const gfx::PrintDocument& document) {
    return gfx::Platform::printDocument(document);
}

}  // namespace backend_template
