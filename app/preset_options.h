// The exercise preset among a program's start options: --exercise KIND
// --level N --round N --tasks N --test-mode --no-lessons, the same as the
// browser page's link, and --worksheet FILE and --answer-key FILE for the
// round's worksheet and its answer key.
// They are rows of each program's table of options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercises/preset.h"
#include "platform/common/command_line.h"

namespace program {

struct PresetArguments {
    std::optional<exercises::Preset> preset;  // set by finishPresetArguments
    // --worksheet FILE: write the round's worksheet there instead of
    // running the program (only with a preset, which has a round number,
    // and with no other options).
    std::string worksheetFile;
    // --answer-key FILE: the answer key as a file of its own (then the
    // worksheet's file, if one is asked for, holds only the tasks).
    std::string answerKeyFile;
    exercises::Preset read{};  // what the options said
    bool kindGiven = false;

    bool writesPaper() const { return !worksheetFile.empty() || !answerKeyFile.empty(); }
};

// The preset's rows, which write into `into`.
cli::Table presetOptions(PresetArguments& into);

// The rules that span several options, once the whole command line has
// been read: sets `preset` where --exercise was given, and returns why the
// preset options were refused, in one line, or nothing.
std::string finishPresetArguments(PresetArguments& arguments, const cli::Reading& reading);

}  // namespace program
