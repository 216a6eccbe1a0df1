// Every screen in every colour scheme: no two texts on show run into each
// other, so that a reader never takes two of them for one word.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/screen_run.h"
#include "tests/support/text_ink.h"

namespace {

// A state of the program to look at, reached by keys; the name serves only the failure message.
struct Shot {
    std::string name;
    std::vector<std::string> keys;  // from the main menu
};

// The count must not be negative: the cast would turn it into a huge size.
std::vector<std::string> repeated(const std::string& key, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), key);
}

// Joins the parts in order, so that single keys and repeated ones can be mixed: {"8"} and ten
// times "UP" give eleven keys.
std::vector<std::string> concat(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Built at the first call and then shared, since the test walks the list once per scheme. A run is
// judged by what is on show at its end, so a state passed on the way needs its own entry, as
// "lesson 4 choice" has beside "lesson 4 solved". The keys hold no scheme choice; the test puts
// that in front.
const std::vector<Shot>& shots() {
    static const std::vector<Shot> all = {
        {"menu", {}},
        {"colour selection", {"f"}},
        {"general notes", {"F1"}},
        {"printing notes", {"F2"}},
        {"exit question", {"RET"}},
        {"lesson 1", {"1"}},
        {"lesson 2", {"2"}},
        {"lesson 2 signals", {"2", "F5"}},
        {"lesson 2 worksheet", {"2", "F4", "1", "0", "2", "4", "RET", "DOWN", "DOWN"}},
        {"lesson 2 caption", {"2", "RET"}},
        {"lesson 3", {"3", "d", "6", "5", "RET"}},
        {"lesson 3 both", {"3", "d", "6", "5", "RET", "RET", "h", "7", "F"}},
        {"lesson 4 solved", concat({{"4", "a"},
                                    repeated("LEFT", 8),
                                    {"x", "s"},
                                    repeated("LEFT", 8),
                                    {"x", "n", "DOWN", "DOWN", "DOWN"}})},
        {"lesson 4 choice", {"4"}},
        {"lesson 5 multiplication", {"5", "m", "2", "5", "5", "RET", "1", "5", "RET"}},
        {"lesson 5 division", concat({{"5", "d"}, repeated("DOWN", 8)})},
        {"lesson 5 choice", {"5", "m"}},
        {"lesson 6", {"6"}},
        {"lesson 6 row 0", concat({{"6"}, repeated("DOWN", 8)})},
        {"lesson 6 number", {"6", "F4", "2", "0", "2", "6", "RET"}},
        {"lesson 6 refused", {"6", "F4", "-", "1", "RET"}},
        {"lesson 6 error",
         concat({{"6", "F5", "a"}, repeated("RIGHT", 3), {"SPACE", "RIGHT", "SPACE"}})},
        {"lesson 6 hint", {"6", "F5", "a", "ä"}},
        {"lesson 7", {"7"}},
        {"lesson 7 sampling", {"7", "F3"}},
        {"lesson 7 wide", concat({{"7", "F3"}, repeated("RIGHT", 6)})},
        {"lesson 7 quantisation", {"7", "F4"}},
        {"lesson 7 coarse", concat({{"7", "F4"}, repeated("UP", 4)})},
        {"lesson 8", {"8"}},
        {"lesson 8 largest", concat({{"8"}, repeated("UP", 10)})},
        {"lesson 8 changed",
         concat({{"8"}, repeated("F4", 5), repeated("RIGHT", 2), repeated("DOWN", 5)})},
        {"lesson 9", {"9"}},
        {"lesson 9 changed", concat({{"9"}, repeated("DOWN", 10), repeated("RIGHT", 12)})},
    };
    return all;
}

// Texts that stand closer than a word space where the screen's fixed
// positions leave no more room: each with the reason it stays.
struct Accepted {
    // An x of 0 stands for any x, so the entry covers the whole row of texts at that y.
    int x, y;  // where one of the two texts is drawn
    const char* reason;
};
// Entries are matched by position alone. The lesson named in the reason is for the reader, and an
// entry holds on whatever screen a clashing text is drawn at its place, so keep the places narrow.
constexpr Accepted kAccepted[] = {
    {0, 268, "lesson 1: five-character sample values 22 pixels apart"},
    {575, 429, "lesson 1: the µ stands in the blanks behind 125"},
    {393, 441, "lesson 1: the µ stands in the blanks behind 22,7"},
    {518, 135, "lesson 4: the value box of the fixed sentence ends two columns before \"wird\""},
    {263, 264, "lesson 4: the exponent 8 stands in the blanks behind its base"},
    {100, 466, "lesson 5: the footer's request starts at x 100 behind \"Multiplikation:\""},
};

// One text of the pair at a listed place is enough. With {0, 268}, a pair passes as soon as either
// text has y 268; with {575, 429}, both coordinates of the same text must agree.
bool accepted(const testing_support::TextClash& c) {
    return std::any_of(std::begin(kAccepted), std::end(kAccepted), [&](const Accepted& a) {
        for (const auto* t : {&c.first, &c.second})
            if ((a.x == 0 || t->record.x == a.x) && t->record.y == a.y) return true;
        return false;
    });
}

// An exponent: a small number raised above the text beside it.
bool exponentPair(const testing_support::TextClash& c) {
    const auto isExponentOf = [](const testing_support::InkedText& e,
                                 const testing_support::InkedText& base) {
        // y grows downwards, so a smaller top is higher: beside a base whose top is at 102, the
        // exponent's must be at 100 or less. Font 32 and a text of digits and blanks alone keep
        // raised words from passing.
        return e.record.font == 32 && e.top <= base.top - 2 &&
               e.record.text.find_first_not_of("0123456789 ") == std::string::npos;
    };
    // Tried both ways round, as either text of the pair may be the exponent.
    return isExponentOf(c.first, c.second) || isExponentOf(c.second, c.first);
}

TEST(TextClash, NoTextRunsIntoAnotherOnAnyScreenInAnyScheme) {
    // The loop variable is a std::string on purpose: the list holds plain character pointers, and
    // comparing those with "c" below would compare addresses.
    for (const std::string scheme : {"c", "RET", "f", "s", "w", "b"}) {
        for (const Shot& shot : shots()) {
            std::vector<std::string> keys;
            // With "c" no scheme is chosen and the program keeps the one it starts with. Otherwise
            // the choice goes first, because the shot's keys count from the main menu: scheme "s"
            // with "lesson 7 sampling" types f, s, 7, F3.
            if (scheme != "c") keys = {"f", scheme};
            keys.insert(keys.end(), shot.keys.begin(), shot.keys.end());
            const auto run = testing_support::runProgram(keys);
            const auto texts = testing_support::textsOnShow(run.trace, run.surface);
            for (const auto& c : testing_support::clashingTexts(texts)) {
                if (accepted(c) || exponentPair(c)) continue;
                // Records the failure without ending the test, so one run lists the clashes of all
                // screens and schemes.
                ADD_FAILURE() << "scheme " << scheme << ", " << shot.name << ": "
                              << testing_support::describe(c.first) << " and "
                              << testing_support::describe(c.second) << ", " << c.gap
                              << " blank columns apart near " << c.x << "," << c.y;
            }
        }
    }
}

// The notes are drawn over the main menu's lower panel, between its top
// line and the footer line: none of their texts may touch either.
TEST(TextClash, NotesKeepOffTheLinesOfTheirPanel) {
    // Each scheme comes with the colours that count as background there. Pixels of other colours
    // are taken for drawings, so a scheme with a different ground needs its own list.
    const std::pair<std::string, std::vector<int>> schemes[] = {
        {"c", {0, 15}}, {"RET", {0, 7}}, {"f", {0}}, {"s", {0, 15}}, {"w", {0}}};
    for (const auto& [scheme, background] : schemes) {
        for (const std::string notes : {"F1", "F2"}) {
            std::vector<std::string> keys;
            if (scheme != "c") keys = {"f", scheme};
            keys.push_back(notes);
            const auto run = testing_support::runProgram(keys);
            const auto texts = testing_support::textsOnShow(run.trace, run.surface);
            for (const auto& t :
                 testing_support::textsTouchingDrawings(texts, run.surface, background)) {
                // Only texts placed from y 342 to 462, both included, belong to the notes; those
                // above and below are the menu's own and may stand close to its lines.
                if (t.text.record.y < 342 || t.text.record.y > 462) continue;  // title, footer
                ADD_FAILURE() << "scheme " << scheme << ", " << notes << ": "
                              << testing_support::describe(t.text) << " touches a line near " << t.x
                              << "," << t.y;
            }
        }
    }
}

}  // namespace
