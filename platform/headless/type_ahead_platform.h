// The headless runner's second pace: the script is a typist with a clock
// of its own. Every key goes into the keyboard buffer at its virtual time
// whether or not the program asks for one, so keys arrive while a screen
// is still drawing or pausing, as they do when a learner types ahead.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "gfx/platform.h"
#include "platform/headless/script.h"

namespace headless {

class TypeAheadPlatform final : public gfx::Platform {
public:
    // Key i arrives gapSeconds after key i - 1 (the first one gapSeconds
    // after the start); wait=S adds S; a shot is taken when its place in
    // the script comes due, one gap after the key before it. After the last
    // step the run ends at the first poll one gap later, or one gap after
    // the program has taken the last key, whichever is later. After stepLimit
    // calls (0: no limit) the run is cut off with a ScriptError.
    TypeAheadPlatform(const std::vector<ScriptStep>& steps, double gapSeconds,
                      long long stepLimit = 0);

    void present(const gfx::Surface&) override { step(); }
    void pollKeys(gfx::KeySink& sink) override;
    void waitKeys(gfx::KeySink& sink, double seconds) override;
    void keyBufferEmpty(gfx::KeySink& sink, bool willWait) override;
    double now() override {
        step();
        return now_;
    }
    void tone(int, double) override { step(); }
    gfx::CalendarTime calendarTime() override { return gfx::scriptCalendarTime(now_); }
    // Into the picture folder as a PDF file, where the run has one.
    gfx::PrintOutcome printDocument(const gfx::PrintDocument& document) override {
        return documents_.print(document);
    }
    void setPictureFolder(std::string folder) { documents_.folder = std::move(folder); }
    const std::vector<std::string>& unwrittenDocuments() const { return documents_.unwritten; }
    double clock() const { return now_; }

private:
    struct Timed {
        double at = 0;
        const ScriptStep* step = nullptr;
    };

    void step();
    bool deliverDue(gfx::KeySink& sink);

    long long stepLimit_;
    long long stepsTaken_ = 0;
    std::vector<Timed> timeline_;  // the keys and shots, in order
    std::size_t next_ = 0;
    double gap_;
    double end_ = 0;
    double caughtUpAt_ = -1;  // when the program first found nothing left
    double now_ = 0;
    DocumentFolder documents_;
};

}  // namespace headless
