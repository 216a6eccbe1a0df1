#include "tests/robustness/key_sequences.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "app/screen_table.h"
#include "exercises/task.h"
#include "platform/headless/script.h"
#include "tests/support/menu_ways.h"

namespace robustness {

namespace {

// What a visit starts with in the main menu: one of the ways to open a row
// of the table of screens (a key, or the keys through the menu of further
// topics), or F1 or F2 for the notes, which are the menu's own.
struct MenuChoice {
    std::string screen;  // empty for the notes
    std::vector<std::vector<std::string>> ways;
};

const std::vector<MenuChoice>& menuChoices() {
    static const std::vector<MenuChoice> choices = [] {
        std::vector<MenuChoice> c;
        const auto table = program::screenTable();
        for (const screens::ScreenRow& row : table) {
            // A menu with rows of its own is visited on the way to them.
            const bool leadsFurther = std::any_of(table.begin(), table.end(), [&](const auto& r) {
                return r.onMenu == row.id && !r.menu.keys.empty();
            });
            auto ways = testing_support::tokenWaysTo(row);
            if (ways.empty() || leadsFurther) continue;
            c.push_back({std::string(row.id.name), ways});
            // Every exercise kind at every level is to be met: the exercises
            // come up twice as often as a lesson.
            if (row.id == screens::Screen{"exercises"}) c.push_back(c.back());
        }
        c.push_back({"", {{"F1"}}});
        c.push_back({"", {{"F2"}}});
        return c;
    }();
    return choices;
}

const std::vector<std::string> kCursorKeys = {"UP", "DOWN", "LEFT", "RIGHT"};
const std::vector<std::string> kModeLetters = {"a", "s", "n", "m", "d", "j", "h",
                                               "A", "S", "N", "M", "D", "J", "H"};
const std::vector<std::string> kDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const std::vector<std::string> kHexDigits = {"0", "7", "9", "a", "c", "f", "A", "B", "F", "g"};
const std::vector<std::string> kNumberExtras = {"-", ".", "BS", ",", "+", "e"};

// The keys that change something on a screen the menu opens (mode letters
// and function keys, or a few of them in a row), and whether its modes read typed numbers or only
// cursor keys, by the screen's name in the table.
struct ScreenKeys {
    std::vector<std::string> modeKeys;
    bool readsNumbers = false;
};

// The exercises: a kind's key at one of the three levels starts a round;
// a changes the round size (r and n come among the other letters).
std::vector<std::string> exerciseModeKeys() {
    std::vector<std::string> keys = {"a"};
    for (exercises::Kind k : exercises::kKinds) {
        const char kind = exercises::infoOf(k).key;
        for (const char* level : {"DOWN DOWN ", "DOWN DOWN UP ", "UP UP "})
            keys.push_back(level + std::string(1, kind));
    }
    return keys;
}

const std::map<std::string, ScreenKeys>& keysOfScreens() {
    static const std::map<std::string, ScreenKeys> keys = {
        {"lesson2", {{"F4", "F5"}, true}},
        {"lesson3", {{"d", "h", "D", "H"}, true}},
        {"lesson4", {{"a", "s", "n"}}},
        {"lesson5", {{"m", "d"}, true}},
        {"lesson6", {{"F4", "F5"}, true}},  // F5 sends the next key pressed
        {"lesson7", {{"F3", "F4"}}},
        {"lesson8", {{"F3", "F4", "F5", "+", "-"}}},  // F5, + and -: noise on the line
        {"lesson9", {{"+", "-"}}},                    // the bits per sample
        // Patterns, hex input, the flipped pulse; the digits come as numbers.
        {"lesson10", {{"F3", "F4", "F5", "F6", "h", "SPACE", "H 9 a"}, true}},
        // Bits flipped, the code switched, the data asked for (d).
        {"lesson11", {{"1", "3", "5", "8", "0", "e", "d", "UP"}, true}},
        {"exercises", {exerciseModeKeys(), true}},
        {"colour-selection", {{"c", "f", "s", "w", "RET"}}},
        {"exit-confirmation", {{"n", "N"}}},
    };
    return keys;
}

}  // namespace

const std::vector<std::string>& allKeyTokens() {
    static const std::vector<std::string> tokens = [] {
        std::vector<std::string> t = {"RET", "ESC",  "BS",   "TAB",  "SPACE",
                                      "UP",  "DOWN", "LEFT", "RIGHT"};
        for (int n = 1; n <= 12; ++n) t.push_back("F" + std::to_string(n));
        for (char ch = '0'; ch <= '9'; ++ch) t.push_back(std::string(1, ch));
        for (char ch = 'a'; ch <= 'z'; ++ch) t.push_back(std::string(1, ch));
        for (char ch = 'A'; ch <= 'Z'; ++ch) t.push_back(std::string(1, ch));
        for (const char* s : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"}) t.push_back(s);
        for (const char* s : {"-", ".", ",", "+", "?", "!", "#", "/", "<", "°"}) t.push_back(s);
        return t;
    }();
    return tokens;
}

// xorshift32: tiny, fast and the same everywhere.
uint32_t KeySequences::below(uint32_t n) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ % n;
}

KeyRun KeySequences::next() {
    static constexpr double kGaps[] = {0.5, 0.5, 0.5, 0.5, 0.1, 0.02, 0, 2};
    KeyRun run;
    run.gapSeconds = kGaps[below(std::size(kGaps))];
    for (uint32_t visits = 1 + below(3); visits > 0; --visits) appendVisit(run.tokens);
    return run;
}

// Held cursor keys, sometimes far past every limit.
void KeySequences::appendCursorRun(std::vector<std::string>& keys) {
    const std::string& key = pick(kCursorKeys);
    const uint32_t count = chance(25) ? 30 + below(60) : 1 + below(12);
    for (uint32_t i = 0; i < count; ++i) keys.push_back(chance(10) ? pick(kCursorKeys) : key);
}

// A number as a learner might type it into a line input: usually short,
// sometimes far longer than any field, with signs, points and corrections.
void KeySequences::appendNumber(std::vector<std::string>& keys) {
    const uint32_t length = chance(15) ? 20 + below(80) : 1 + below(6);
    if (chance(15)) keys.push_back("-");
    for (uint32_t i = 0; i < length; ++i)
        keys.push_back(chance(8) ? pick(kNumberExtras) : pick(kDigits));
    if (chance(85)) keys.push_back("RET");
}

void KeySequences::appendHexDigits(std::vector<std::string>& keys) {
    for (uint32_t i = below(5); i > 0; --i) keys.push_back(chance(10) ? "RET" : pick(kHexDigits));
}

// A mode key and what its mode reads, then (usually) the key that ends it.
void KeySequences::appendModeSession(std::vector<std::string>& keys, const std::string& modeKey,
                                     bool readsNumbers) {
    // A mode key may be several tokens, split by blanks.
    for (std::size_t start = 0; start < modeKey.size();) {
        const std::size_t end = std::min(modeKey.find(' ', start), modeKey.size());
        keys.push_back(modeKey.substr(start, end - start));
        start = end + 1;
    }
    for (uint32_t i = 1 + below(4); i > 0; --i) {
        switch (readsNumbers ? below(5) : 0) {
            case 0:
            case 1: appendCursorRun(keys); break;
            case 2: appendNumber(keys); break;
            case 3: appendHexDigits(keys); break;
            default: keys.push_back(chance(50) ? "j" : pick(kModeLetters)); break;
        }
    }
    if (chance(70)) keys.push_back("RET");
}

// The exercises take their kinds and levels in turn, so that every one of
// them comes up however many kinds the table has; other screens pick theirs
// at random.
const std::string& KeySequences::modeKeyOf(const std::string& screen,
                                           const std::vector<std::string>& modeKeys) {
    if (screen != "exercises") return pick(modeKeys);
    return modeKeys[exerciseTurn_++ % modeKeys.size()];
}

void KeySequences::appendVisit(std::vector<std::string>& keys) {
    const MenuChoice& choice = menuChoices()[below(static_cast<uint32_t>(menuChoices().size()))];
    const std::vector<std::string>& way = pick(choice.ways);
    keys.insert(keys.end(), way.begin(), way.end());
    const auto screen = keysOfScreens().find(choice.screen);
    for (uint32_t chunks = 2 + below(10); chunks > 0; --chunks) {
        const uint32_t kind = below(20);
        if (kind < 9 && screen != keysOfScreens().end())
            appendModeSession(keys, modeKeyOf(choice.screen, screen->second.modeKeys),
                              screen->second.readsNumbers);
        else if (kind < 14)
            appendCursorRun(keys);
        else if (kind < 16)
            appendNumber(keys);
        else if (kind < 17)
            keys.push_back(pick(kModeLetters));
        else if (kind < 19)
            for (uint32_t i = 1 + below(4); i > 0; --i) keys.push_back(pick(allKeyTokens()));
        else if (chance(70))
            keys.push_back("RET");
        else
            keys.push_back("wait=" + std::to_string(1 + below(30)));
    }
    // Leaving a lesson takes two presses.
    if (chance(70)) {
        keys.push_back("RET");
        keys.push_back(pick(allKeyTokens()));
    }
}

std::string asCommandLine(const KeyRun& run) {
    std::string line = "digitrans-script --gap " + std::to_string(run.gapSeconds) + " --";
    for (const std::string& t : run.tokens) line += " '" + t + "'";
    return line;
}

}  // namespace robustness
