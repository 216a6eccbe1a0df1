// A round preset by a teacher: through the browser page's address
// ("#uebung=dual-dezimal&stufe=2&runde=4711&aufgaben=10") or the programs'
// start options. The program then opens straight in that round. Pure: the
// names, their checks and the link of a round.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exercises/task.h"

namespace exercises {

inline constexpr int kMostPresetTasks = 20;

struct Preset {
    Kind kind = Kind::DecimalToDual;
    int level = 1;
    std::optional<int> roundNumber{};  // none: drawn as on the exercise menu
    int count = 10;
    bool testMode = false;
    int group = 0;  // a test's group, 0 ... 3 for A ... D
    bool lessonsHidden = false;
};

// The German name of a kind in links and start options: "dual-dezimal".
std::string_view linkNameOf(Kind kind);
// The kind of a link name (upper case letters allowed), or nothing.
std::optional<Kind> kindOfLinkName(std::string_view name);

// The checks of the single values: a level 1 ... 3, a round number of up
// to four digits, a task count of 1 ... 20 (digits only, no sign or
// blank), a test's group A ... D (either case).
std::optional<int> presetLevel(std::string_view text);
std::optional<int> presetRoundNumber(std::string_view text);
std::optional<int> presetTaskCount(std::string_view text);
std::optional<int> presetGroup(std::string_view text);

// An address fragment read: the preset, or why it was refused (a German
// note, code page 437). An empty fragment is neither.
struct PresetReading {
    std::optional<Preset> preset{};
    std::string refusal{};
};

PresetReading readPresetLink(std::string_view fragment);

// The fragment that presets this round, with its '#': what the exercise
// menu shows for the teacher to copy. Only the values that differ from the
// defaults besides the four of the round: "&pruefung=1&gruppe=B",
// "&lektionen=0".
std::string presetLink(const Preset& preset);

// The same as the programs' start options: "--exercise dual-dezimal
// --level 2 --round 4711 --tasks 10", "--test-mode --group B", "--no-lessons".
std::string presetOptions(const Preset& preset);

}  // namespace exercises
