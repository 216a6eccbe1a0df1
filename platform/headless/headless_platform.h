// The platform of the headless runner: a virtual clock and a script of
// keys, pauses and screenshots.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "gfx/platform.h"
#include "platform/headless/script.h"

namespace headless {

class HeadlessPlatform final : public gfx::Platform {
public:
    // After stepLimit calls (0: no limit) the run is cut off with a
    // ScriptError: a program that never asks for keys again would run on.
    HeadlessPlatform(const std::vector<ScriptStep>& steps, double gapSeconds,
                     long long stepLimit = 0);

    void present(const gfx::Surface&) override { step(); }
    void pollKeys(gfx::KeySink&) override { step(); }
    void waitKeys(gfx::KeySink&, double seconds) override;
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
    // The clock as it stands, without counting as a step.
    double clock() const { return now_; }

private:
    void step();

    long long stepLimit_;
    long long stepsTaken_ = 0;
    const std::vector<ScriptStep>& steps_;
    std::size_t next_ = 0;
    double gap_;
    double now_ = 0;
    DocumentFolder documents_;
    double due_;  // when the next step is handed over
};

}  // namespace headless
