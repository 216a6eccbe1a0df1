/*
 * Reads a round preset from an address fragment and writes one back, as a fragment or as start
 * options. readPresetLink cuts the fragment at each '&', hands the value to the check that belongs
 * to its name, and gives up at the first thing it cannot accept, returning a note instead of a
 * half-filled preset. Reading and writing share one table of kind names, so a kind that is written
 * reads back as itself. No state is kept between calls.
 */
#include "exercises/preset.h"

#include <array>

#include "exercises/round.h"
#include "exercises/task_text.h"
#include "gfx/cp437.h"

namespace exercises {

namespace {

// Indexed by the numeric value of Kind, so the order here must be that of the enumerators. The
// names must stay in lower case, because kindOfLinkName lowers its input before comparing and
// would never match a capital.
constexpr std::array<std::string_view, kKinds.size()> kLinkNames = {
    "dezimal-dual",
    "dual-dezimal",
    "hexadezimal",
    "addieren-subtrahieren",
    "zweierkomplement",
    "multiplizieren-dividieren",
    "codes",
    "paritaet",
    "abtastung",
    "pcm",
    "leitungscodes",
    "hamming",
};

// Leading zeros count as digits: with maxDigits 4, "0042" gives 42 but "00042" is refused.
std::optional<int> digitsInRange(std::string_view text, std::size_t maxDigits, int lowest,
                                 int highest) {
    // The length limit also keeps the sum below from overflowing: four digits reach 9999 at most.
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// A value from the address as a note quotes it: printable ASCII only, and
// short, since the address is anybody's to write.
std::string quoted(std::string_view value) {
    std::string shown;
    // Counts bytes, not characters: a value of 30 bytes shows its first 24 and then "...". A byte
    // above '~' becomes '?' whether char is signed or not, since as a negative number it is below
    // the blank.
    for (char c : value.substr(0, 24)) shown += (c >= ' ' && c <= '~') ? c : '?';
    if (value.size() > 24) shown += "...";
    return join({"»"_cp, shown, "«"_cp});
}

std::string refusedValue(std::string_view what, std::string_view value, std::string_view allowed) {
    return join({what, " ", quoted(value), " gibt es nicht, erlaubt sind "_cp, allowed, "."});
}

}  // namespace

std::string_view linkNameOf(Kind kind) { return kLinkNames[static_cast<std::size_t>(kind)]; }

std::optional<Kind> kindOfLinkName(std::string_view name) {
    std::string lower(name);
    // Lowers ASCII letters by hand, so the result does not depend on the locale.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (Kind kind : kKinds)
        if (linkNameOf(kind) == lower) return kind;
    return std::nullopt;
}

std::optional<int> presetLevel(std::string_view text) {
    return digitsInRange(text, 1, 1, kLevelCount);
}

std::optional<int> presetRoundNumber(std::string_view text) {
    return digitsInRange(text, 4, 0, kLargestRoundNumber);
}

std::optional<int> presetTaskCount(std::string_view text) {
    return digitsInRange(text, 2, 1, kMostPresetTasks);
}

PresetReading readPresetLink(std::string_view fragment) {
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    // A lone "#" ends here too, so it counts as no preset rather than as a faulty one.
    if (fragment.empty()) return {};
    Preset preset;
    bool kindGiven = false;
    unsigned seen = 0;  // one bit per name, so that none is given twice
    const auto refuse = [](std::string_view note) { return PresetReading{{}, std::string(note)}; };
    while (!fragment.empty()) {
        const std::size_t end = fragment.find('&');
        const std::string_view pair = fragment.substr(0, end);
        // The last pair has no '&' behind it and must empty the fragment explicitly: npos + 1
        // wraps to 0, so substr would return the same text and the loop would never end.
        fragment = end == std::string_view::npos ? std::string_view() : fragment.substr(end + 1);
        if (pair.empty()) continue;  // "a&&b" and a trailing '&'
        const std::size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        // The position in this array chooses both the case in the switch and the bit in `seen`, so
        // a new name needs a case of the same number.
        constexpr std::array<std::string_view, 6> kNames = {"uebung",   "stufe",    "runde",
                                                            "aufgaben", "pruefung", "lektionen"};
        std::size_t index = 0;
        while (index < kNames.size() && kNames[index] != name) ++index;
        // Catches "stufe" as well as "stufe=", so the cases below never get an empty value. An
        // unknown name passes on to the next check, with or without a value.
        if (index < kNames.size() && value.empty())
            return refuse(join({"Im Link fehlt der Wert für "_cp, name, "."}));
        if (index == kNames.size())
            return refuse(join({"Der Link enthält "_cp, quoted(name),
                                ", erlaubt sind uebung, stufe, runde, aufgaben, pruefung und "
                                "lektionen."_cp}));
        // In "stufe=1&stufe=2" the first pair sets bit 1 and the second finds it set, so neither
        // value silently wins.
        if (seen & (1u << index)) return refuse(join({quoted(name), " steht zweimal im Link."}));
        seen |= 1u << index;
        switch (index) {
            case 0:
                // The break stands inside the if: a value that fails its check drops through to
                // the refusal under it. The next three cases work the same way.
                if (const auto kind = kindOfLinkName(value)) {
                    preset.kind = *kind;
                    kindGiven = true;
                    break;
                }
                return refuse(refusedValue("Die Übung"_cp, value,
                                           "die Namen der Liste in der Anleitung, z. B. "
                                           "dual-dezimal"_cp));
            case 1:
                if (const auto level = presetLevel(value)) {
                    preset.level = *level;
                    break;
                }
                return refuse(refusedValue("Die Stufe", value, "1, 2 und 3"));
            case 2:
                if (const auto number = presetRoundNumber(value)) {
                    preset.roundNumber = *number;
                    break;
                }
                return refuse(refusedValue("Die Rundennummer", value, "0 bis 9999"));
            case 3:
                if (const auto count = presetTaskCount(value)) {
                    preset.count = *count;
                    break;
                }
                return refuse(refusedValue("Die Aufgabenzahl", value, "1 bis 20"));
            // Both switches take 0 or 1, but the second is stored the other way round: lektionen=0
            // sets lessonsHidden.
            case 4:
            case 5:
                if (value != "0" && value != "1")
                    return refuse(join({"Für "_cp, name, " ist ", quoted(value),
                                        " nicht erlaubt, nur 0 oder 1."}));
                if (index == 4)
                    preset.testMode = value == "1";
                else
                    preset.lessonsHidden = value == "0";
                break;
        }
    }
    // The other values fall back on the defaults of Preset; the kind has to be named, so
    // "#stufe=2" alone is refused.
    if (!kindGiven) return refuse("Der Link nennt keine Übung (uebung=...)."_cp);
    return {preset, {}};
}

// A preset without a round number is written as round 0. The two switches appear only where they
// differ from their defaults.
std::string presetLink(const Preset& p) {
    return join({"#uebung=", linkNameOf(p.kind), "&stufe=", decimalText(p.level), "&runde=",
                 decimalText(p.roundNumber.value_or(0)), "&aufgaben=", decimalText(p.count),
                 p.testMode ? "&pruefung=1" : "", p.lessonsHidden ? "&lektionen=0" : ""});
}

std::string presetOptions(const Preset& p) {
    return join({"--exercise ", linkNameOf(p.kind), " --level ", decimalText(p.level), " --round ",
                 decimalText(p.roundNumber.value_or(0)), " --tasks ", decimalText(p.count),
                 p.testMode ? " --test-mode" : "", p.lessonsHidden ? " --no-lessons" : ""});
}

}  // namespace exercises
