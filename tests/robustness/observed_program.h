// The whole program as program::runProgram runs it, with a look at each
// screen as it hands over control: which screens ran and how many keys each
// took, and what they left wrong on the screen or in the trace.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "gfx/machine.h"
#include "screens/app.h"

namespace robustness {

std::string screenName(screens::Screen s);

// The upper part of the menu (title bar, entries) as first seen in each
// colour scheme; it must look the same every time the menu is shown, after
// whatever screen came before. The prompt cell blinks and is left out.
class MenuPictures {
public:
    // Empty, or where the menu differs from its first picture.
    std::string difference(const screens::ColourScheme& scheme, const gfx::Surface& s);

private:
    static constexpr int kRows = 341;
    static bool inPromptCell(int x, int y) { return x >= 552 && x < 560 && y >= 128 && y < 144; }
    std::vector<std::pair<screens::ColourScheme, gfx::Surface>> pictures_;
};

// The texts a lesson draws before it reads its first key, as first seen
// per colour scheme: a lesson starts afresh on every visit.
class LessonEntries {
public:
    std::string difference(screens::Screen screen, const screens::ColourScheme& scheme,
                           const std::vector<gfx::TraceRecord>& records, std::size_t from);

private:
    // The blinking prompts show one glyph or the other, depending on when
    // the first key arrives.
    static bool isPromptGlyph(std::string_view text) { return text == "?" || text == "\xA8"; }
    struct InDrawingOrder {
        bool operator()(const gfx::TraceRecord& a, const gfx::TraceRecord& b) const;
    };
    using Texts = std::set<gfx::TraceRecord, InDrawingOrder>;
    std::vector<std::tuple<screens::Screen, screens::ColourScheme, Texts>> entries_;
};

// What one run showed besides its trace: the screens it ran, how many keys
// each took, the trace record each began with, and what went wrong.
struct RunRecord {
    std::map<screens::Screen, int> keysTaken;  // a screen's entry means it ran
    std::vector<std::pair<std::size_t, screens::Screen>> screenStarts;
    std::vector<std::string> brokenFrames;
    std::vector<std::string> textFaults;
    // The titles of the exercise tasks shown: each names a kind and a level.
    std::set<std::string> exerciseTitles;
};

// Whether `text` shows a number that went wrong: "nan", "inf" or
// "infinity" as a word of its own (no letter or digit beside it), in any
// case, that is no echo of what the keys typed (`typed`).
bool showsAFailedNumber(std::string_view text, std::string_view typed);

// Runs the program on the machine like program::runProgram and fills the
// record; `entries` may be null where lesson entries cannot be compared.
int observedProgram(gfx::Machine& m, RunRecord& record, MenuPictures& menus,
                    LessonEntries* entries);

}  // namespace robustness
