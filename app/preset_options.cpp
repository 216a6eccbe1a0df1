/*
 * Turns the command line's exercise options into a preset in two stages. The rows from
 * presetOptions check each value by itself while the line is being read and store it in
 * PresetArguments::read. Once all options are known, finishPresetArguments checks how they combine
 * and only then copies `read` into `preset`. Combinations cannot be judged in the rows, because
 * options may come in any order, such as --group before --test-mode.
 */
#include "app/preset_options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/common/printable_text.h"
#include "platform/common/translation.h"

namespace program {

namespace {

std::string kindNames() {
    std::string names;
    for (exercises::Kind kind : exercises::kKinds)
        names += (names.empty() ? "" : ", ") + std::string(exercises::linkNameOf(kind));
    return names;
}

// Has to name the same options as the rows of presetOptions. A row missing here would not be
// refused when --exercise is absent, and would be refused as foreign when a sheet is written.
constexpr std::array<std::string_view, 9> kPresetNames = {"exercise",   "level",     "round",
                                                          "tasks",      "test-mode", "group",
                                                          "no-lessons", "worksheet", "answer-key"};

bool isPresetOption(std::string_view name) {
    return std::find(kPresetNames.begin(), kPresetNames.end(), name) != kPresetNames.end();
}

}  // namespace

cli::Table presetOptions(PresetArguments& into) {
    // The rows capture p and `into` by reference, so the PresetArguments must stay in place for as
    // long as the table is used.
    exercises::Preset& p = into.read;
    return {
        {"exercise", N_("KIND"),
         N_("open straight in a round of the exercises; KIND is one of\n"
            "dezimal-dual dual-dezimal hexadezimal addieren-subtrahieren\n"
            "zweierkomplement multiplizieren-dividieren codes paritaet\n"
            "abtastung pcm leitungscodes hamming"),
         [&into, &p](const std::string& v) -> std::string {
             const auto kind = exercises::kindOfLinkName(v);
             if (!kind)
                 return cli::refusal("exercise", platform::filled(_("one of %s"), {kindNames()}),
                                     v);
             p.kind = *kind;
             // Noted separately because `read` starts out with default values, so the kind alone
             // does not show whether --exercise was given.
             into.kindGiven = true;
             return {};
         }},
        {"level", "N", N_("its level, 1 to 3 (default 1)"),
         [&p](const std::string& v) -> std::string {
             const auto level = exercises::presetLevel(v);
             if (!level) return cli::refusal("level", _("a level from 1 to 3"), v);
             p.level = *level;
             return {};
         }},
        {"round", "N", N_("its round number, 0 to 9999 (default: drawn)"),
         [&p](const std::string& v) -> std::string {
             const auto number = exercises::presetRoundNumber(v);
             if (!number) return cli::refusal("round", _("a round number from 0 to 9999"), v);
             p.roundNumber = *number;
             return {};
         }},
        {"tasks", "N", N_("its number of tasks, 1 to 20 (default 10)"),
         [&p](const std::string& v) -> std::string {
             const auto count = exercises::presetTaskCount(v);
             if (!count) return cli::refusal("tasks", _("a number of tasks from 1 to 20"), v);
             p.count = *count;
             return {};
         }},
        {"test-mode", "", N_("a test: no verdict and no solution until the round ends"),
         cli::sets(p.testMode, true)},
        {"group", N_("G"),
         N_("the test's group, A to D (default A): each group has\n"
            "tasks of its own; needs --test-mode"),
         [&p](const std::string& v) -> std::string {
             const auto group = exercises::presetGroup(v);
             if (!group) return cli::refusal("group", _("a group from A to D"), v);
             p.group = *group;
             return {};
         }},
        {"no-lessons", "", N_("keep the lessons closed for the whole run"),
         cli::sets(p.lessonsHidden, true)},
        {"worksheet", N_("FILE"),
         N_("write the worksheet of the round (--exercise, --level,\n"
            "--round, --tasks) with its answer key to FILE as a PDF\n"
            "and end; needs --round. Task pages and key pages are\n"
            "numbered each on their own"),
         [&into](const std::string& v) -> std::string {
             // An empty name has to be refused here, since an empty worksheetFile means that no
             // worksheet was asked for; the option would otherwise be silently ignored.
             if (v.empty()) return _("--worksheet needs a file name");
             into.worksheetFile = v;
             return {};
         }},
        {"answer-key", N_("FILE"),
         N_("write the answer key to FILE on its own (with --worksheet,\n"
            "that file then holds only the tasks); needs --round"),
         [&into](const std::string& v) -> std::string {
             if (v.empty()) return _("--answer-key needs a file name");
             into.answerKeyFile = v;
             return {};
         }},
    };
}

std::string finishPresetArguments(PresetArguments& arguments, const cli::Reading& reading) {
    const exercises::Preset& preset = arguments.read;
    // Without --exercise, the first preset option in the order given is refused: "--level 2" alone
    // yields "--level needs --exercise KIND". Options that are not the preset's are left alone,
    // and with none of the preset's the result is no refusal and no preset.
    if (!arguments.kindGiven) {
        for (const std::string& name : reading.given)
            if (isPresetOption(name))
                return platform::filled(_("--%s needs --exercise KIND"), {name});
        return {};
    }
    // Goes by the option's name rather than by the stored group, since the group has a default and
    // its value does not tell whether it was typed.
    if (!preset.testMode &&
        std::find(reading.given.begin(), reading.given.end(), "group") != reading.given.end())
        return _("--group needs --test-mode: only a test has groups");
    if (arguments.writesPaper()) {
        // A sheet is written, not a round run: it needs the number it prints.
        const std::string paper = arguments.worksheetFile.empty() ? "--answer-key" : "--worksheet";
        if (!preset.roundNumber)
            return platform::filled(_("%s needs --round N, the round number printed on the sheet"),
                                    {paper});
        // Since --group was already refused without --test-mode, refusing --test-mode here also
        // keeps groups off the sheets.
        if (preset.testMode || preset.lessonsHidden)
            return platform::filled(_("%s does not go with %s, which runs no round"),
                                    {preset.testMode ? "--test-mode" : "--no-lessons", paper});
        // At least one of the names is filled at this point, so equal names mean that both were
        // given and are the same. The second sheet would then replace or collide with the first.
        if (arguments.worksheetFile == arguments.answerKeyFile)
            return _("--answer-key needs a file of its own, not the worksheet's");
        // Anything outside the preset's own options is refused, for example --fullscreen, which
        // could have no effect when no window opens.
        for (const std::string& name : reading.given)
            if (!isPresetOption(name))
                return platform::filled(_("%s takes only the options of the round, not %s"),
                                        {paper, platform::quoted("--" + name)});
        if (!reading.rest.empty())
            return platform::filled(_("%s takes only the options of the round, not %s"),
                                    {paper, platform::quoted(reading.rest[0])});
    }
    // The last step, so `preset` is set only after every rule has passed; each refusal above
    // returns before it.
    arguments.preset = preset;
    return {};
}

}  // namespace program
