#include "app/preset_options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/common/printable_text.h"
namespace program {

namespace {

std::string kindNames() {
    std::string names;
    for (exercises::Kind kind : exercises::kKinds)
        names += (names.empty() ? "" : ", ") + std::string(exercises::linkNameOf(kind));
    return names;
}

constexpr std::array<std::string_view, 7> kPresetNames = {
    "exercise", "level", "round", "tasks", "test-mode", "no-lessons", "worksheet"};

bool isPresetOption(std::string_view name) {
    return std::find(kPresetNames.begin(), kPresetNames.end(), name) != kPresetNames.end();
}

}  // namespace

cli::Table presetOptions(PresetArguments& into) {
    exercises::Preset& p = into.read;
    return {
        {"exercise", "KIND",
         "open straight in a round of the exercises; KIND is one of\n"
         "dezimal-dual dual-dezimal hexadezimal addieren-subtrahieren\n"
         "zweierkomplement multiplizieren-dividieren codes paritaet\n"
         "abtastung pcm",
         [&into, &p](const std::string& v) -> std::string {
             const auto kind = exercises::kindOfLinkName(v);
             if (!kind) return cli::refusal("exercise", "one of " + kindNames(), v);
             p.kind = *kind;
             into.kindGiven = true;
             return {};
         }},
        {"level", "N", "its level, 1 to 3 (default 1)",
         [&p](const std::string& v) -> std::string {
             const auto level = exercises::presetLevel(v);
             if (!level) return cli::refusal("level", "a level from 1 to 3", v);
             p.level = *level;
             return {};
         }},
        {"round", "N", "its round number, 0 to 9999 (default: drawn)",
         [&p](const std::string& v) -> std::string {
             const auto number = exercises::presetRoundNumber(v);
             if (!number) return cli::refusal("round", "a round number from 0 to 9999", v);
             p.roundNumber = *number;
             return {};
         }},
        {"tasks", "N", "its number of tasks, 1 to 20 (default 10)",
         [&p](const std::string& v) -> std::string {
             const auto count = exercises::presetTaskCount(v);
             if (!count) return cli::refusal("tasks", "a number of tasks from 1 to 20", v);
             p.count = *count;
             return {};
         }},
        {"test-mode", "", "a test: no verdict and no solution until the round ends",
         cli::sets(p.testMode, true)},
        {"no-lessons", "", "keep the lessons closed for the whole run",
         cli::sets(p.lessonsHidden, true)},
        {"worksheet", "FILE",
         "write the worksheet of the round (--exercise, --level,\n"
         "--round, --tasks) with its answer key to FILE as a PDF\n"
         "and end; needs --round",
         [&into](const std::string& v) -> std::string {
             if (v.empty()) return "--worksheet needs a file name";
             into.worksheetFile = v;
             return {};
         }},
    };
}

std::string finishPresetArguments(PresetArguments& arguments, const cli::Reading& reading) {
    const exercises::Preset& preset = arguments.read;
    if (!arguments.kindGiven) {
        for (const std::string& name : reading.given)
            if (isPresetOption(name)) return "--" + name + " needs --exercise KIND";
        return {};
    }
    if (!arguments.worksheetFile.empty()) {
        // A sheet is written, not a round run: it needs the number it prints.
        if (!preset.roundNumber)
            return "--worksheet needs --round N, the round number printed on the sheet";
        if (preset.testMode || preset.lessonsHidden)
            return std::string(preset.testMode ? "--test-mode" : "--no-lessons") +
                   " does not go with --worksheet, which runs no round";
        for (const std::string& name : reading.given)
            if (!isPresetOption(name))
                return "--worksheet takes only the options of the round, not '--" + name + "'";
        if (!reading.rest.empty())
            return "--worksheet takes only the options of the round, not " +
                   platform::quoted(reading.rest[0]);
    }
    arguments.preset = preset;
    return {};
}

}  // namespace program
