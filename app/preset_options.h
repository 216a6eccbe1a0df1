// The exercise preset among a program's start options: --exercise KIND
// --level N --round N --tasks N --test-mode --no-lessons, the same as the
// browser page's link, and --worksheet FILE and --answer-key FILE for the
// round's worksheet and its answer key.
// They are taken out before the program's other options are read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercises/preset.h"

namespace program {

struct PresetArguments {
    std::vector<std::string> rest;  // the other arguments, the program's name first
    std::optional<exercises::Preset> preset;
    std::string refusal;  // one line: why the preset options were refused
    // --worksheet FILE: write the round's worksheet there instead of
    // running the program (only with a preset, which has a round number,
    // and with no other options).
    std::string worksheetFile;
    // --answer-key FILE: the answer key as a file of its own (then the
    // worksheet's file, if one is asked for, holds only the tasks).
    std::string answerKeyFile;

    bool writesPaper() const { return !worksheetFile.empty() || !answerKeyFile.empty(); }

    // The rest as an argv for the program's own options (pointing into
    // `rest`, which must outlive it).
    std::vector<char*> restArgv();
};

// Reads up to a "--", after which everything belongs to the rest.
PresetArguments takePresetArguments(int argc, char** argv);

// What --help says of them.
extern const char* const kPresetUsage;

}  // namespace program
