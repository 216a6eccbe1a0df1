#include "app/preset_options.h"

#include <string_view>

namespace program {

const char* const kPresetUsage =
    "  --exercise KIND      open straight in a round of the exercises; KIND is one of\n"
    "                       dezimal-dual dual-dezimal hexadezimal addieren-subtrahieren\n"
    "                       zweierkomplement multiplizieren-dividieren codes paritaet\n"
    "                       abtastung pcm leitungscodes hamming\n"
    "  --level N            its level, 1 to 3 (default 1)\n"
    "  --round N            its round number, 0 to 9999 (default: drawn)\n"
    "  --tasks N            its number of tasks, 1 to 20 (default 10)\n"
    "  --test-mode          a test: no verdict and no solution until the round ends\n"
    "  --no-lessons         keep the lessons closed for the whole run\n"
    "  --worksheet FILE     write the worksheet of the round (--exercise, --level,\n"
    "                       --round, --tasks) with its answer key to FILE as a PDF\n"
    "                       and end; needs --round\n";

namespace {

std::string kindNames() {
    std::string names;
    for (exercises::Kind kind : exercises::kKinds)
        names += (names.empty() ? "" : ", ") + std::string(exercises::linkNameOf(kind));
    return names;
}

}  // namespace

PresetArguments takePresetArguments(int argc, char** argv) {
    PresetArguments out;
    exercises::Preset preset;
    bool kindGiven = false;
    std::vector<std::string> given;
    std::string firstWithoutKind;
    out.rest.emplace_back(argc > 0 ? argv[0] : "");
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            for (; i < argc; ++i) out.rest.emplace_back(argv[i]);
            break;
        }
        const bool flag = arg == "--test-mode" || arg == "--no-lessons";
        const bool valued = arg == "--exercise" || arg == "--level" || arg == "--round" ||
                            arg == "--tasks" || arg == "--worksheet";
        if (!flag && !valued) {
            out.rest.emplace_back(arg);
            continue;
        }
        for (const std::string& g : given)
            if (g == arg) {
                out.refusal = std::string(arg) + " is given twice";
                return out;
            }
        given.emplace_back(arg);
        if (arg != "--exercise" && firstWithoutKind.empty()) firstWithoutKind = arg;
        if (arg == "--test-mode") {
            preset.testMode = true;
            continue;
        }
        if (arg == "--no-lessons") {
            preset.lessonsHidden = true;
            continue;
        }
        if (i + 1 >= argc) {
            out.refusal = std::string(arg) + " needs a value";
            return out;
        }
        const std::string value = argv[++i];
        const auto refuse = [&](std::string_view wanted) {
            out.refusal = std::string(arg) + " needs " + std::string(wanted) + ": '" + value + "'";
        };
        if (arg == "--exercise") {
            const auto kind = exercises::kindOfLinkName(value);
            if (!kind) {
                refuse("one of " + kindNames());
                return out;
            }
            preset.kind = *kind;
            kindGiven = true;
        } else if (arg == "--level") {
            const auto level = exercises::presetLevel(value);
            if (!level) {
                refuse("a level from 1 to 3");
                return out;
            }
            preset.level = *level;
        } else if (arg == "--worksheet") {
            if (value.empty()) {
                out.refusal = "--worksheet needs a file name";
                return out;
            }
            out.worksheetFile = value;
        } else if (arg == "--round") {
            const auto number = exercises::presetRoundNumber(value);
            if (!number) {
                refuse("a round number from 0 to 9999");
                return out;
            }
            preset.roundNumber = *number;
        } else {
            const auto count = exercises::presetTaskCount(value);
            if (!count) {
                refuse("a number of tasks from 1 to 20");
                return out;
            }
            preset.count = *count;
        }
    }
    if (kindGiven)
        out.preset = preset;
    else if (!firstWithoutKind.empty())
        out.refusal = firstWithoutKind + " needs --exercise KIND";
    else
        return out;
    if (out.worksheetFile.empty() || !out.refusal.empty()) return out;
    // A sheet is written, not a round run: it needs the number it prints.
    if (!preset.roundNumber)
        out.refusal = "--worksheet needs --round N, the round number printed on the sheet";
    else if (preset.testMode || preset.lessonsHidden)
        out.refusal = std::string(preset.testMode ? "--test-mode" : "--no-lessons") +
                      " does not go with --worksheet, which runs no round";
    else if (out.rest.size() > 1)
        out.refusal = "--worksheet takes only the options of the round, not '" + out.rest[1] + "'";
    if (!out.refusal.empty()) out.preset.reset();
    return out;
}

std::vector<char*> PresetArguments::restArgv() {
    std::vector<char*> argv;
    for (std::string& arg : rest) argv.push_back(arg.data());
    return argv;
}

}  // namespace program
