// Lesson 11's keys and its verdict, without a screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "gfx/machine.h"
#include "lessons/lesson11/hamming_keys.h"
#include "lessons/lesson11/hamming_verdict.h"

namespace {

using lesson11::applyHammingKey;
using lesson11::HammingLesson;
using lesson11::KeyAction;

// Positions count from 1 as in the Hamming code, bits from 0: position(3) is 1 << 2 = 4,
// position(8) is 128. p must be at least 1, as a shift by a negative count is undefined.
constexpr unsigned position(int p) { return 1u << (p - 1); }

// The flips are kept as a mask apart from the data, and the received word is the sent word XOR
// that mask. Taking flips back therefore only clears the mask.
TEST(Lesson11Keys, DigitsFlipBitsOfTheReceivedWordAndZeroTakesThemBack) {
    HammingLesson s;
    EXPECT_EQ(applyHammingKey(s, "3"), KeyAction::Redraw);
    EXPECT_EQ(applyHammingKey(s, "7"), KeyAction::Redraw);
    EXPECT_EQ(s.flipped, position(3) | position(7));
    EXPECT_EQ(s.received(), s.sent() ^ (position(3) | position(7)));
    // The same digit toggles: 0b1000100 loses bit 2 and leaves 0b1000000, position 7 alone.
    EXPECT_EQ(applyHammingKey(s, "3"), KeyAction::Redraw);  // flipped back
    EXPECT_EQ(s.flipped, position(7));
    EXPECT_EQ(applyHammingKey(s, "0"), KeyAction::Redraw);
    EXPECT_EQ(s.flipped, 0u);
}

TEST(Lesson11Keys, PositionEightExistsOnlyInTheExtendedCode) {
    HammingLesson s;
    // Nothing, not Leave: a digit without a position in this code must not throw the learner out
    // of the lesson as other unused keys do.
    EXPECT_EQ(applyHammingKey(s, "8"), KeyAction::Nothing);
    EXPECT_EQ(applyHammingKey(s, "9"), KeyAction::Nothing);
    EXPECT_EQ(s.flipped, 0u);
    // The state has already changed when SwitchCode comes back; the action only tells the caller
    // what follows.
    EXPECT_EQ(applyHammingKey(s, "E"), KeyAction::SwitchCode);
    EXPECT_TRUE(s.extended);
    EXPECT_EQ(applyHammingKey(s, "8"), KeyAction::Redraw);
    // The mask is now 128 | 2. Switching back has to drop the 128, or a flip would remain at a
    // position that (7,4) doesn't have.
    EXPECT_EQ(applyHammingKey(s, "2"), KeyAction::Redraw);
    // Back to (7,4): the flip of position 8 goes with the bit, the other stays.
    EXPECT_EQ(applyHammingKey(s, "e"), KeyAction::SwitchCode);
    EXPECT_FALSE(s.extended);
    EXPECT_EQ(s.flipped, position(2));
}

TEST(Lesson11Keys, CursorKeysStepTheDataRoundTheSixteenWords) {
    HammingLesson s;
    // Both ends of the range 0 to 15 are crossed: 15 + 1 wraps to 0, and 0 - 1 wraps to 15 instead
    // of to a huge unsigned value.
    s.data = 15;
    EXPECT_EQ(applyHammingKey(s, gfx::key::Up), KeyAction::Redraw);
    EXPECT_EQ(s.data, 0u);
    EXPECT_EQ(applyHammingKey(s, gfx::key::Down), KeyAction::Redraw);
    EXPECT_EQ(s.data, 15u);
}

TEST(Lesson11Keys, DAsksForDataAndOtherKeysLeave) {
    HammingLesson s;
    EXPECT_EQ(applyHammingKey(s, "d"), KeyAction::AskData);
    EXPECT_EQ(applyHammingKey(s, "D"), KeyAction::AskData);
    // Left is among the leaving keys although Up and Down step the data.
    for (const std::string& key : {std::string("\r"), std::string("\x1b"), std::string("x"),
                                   std::string(" "), gfx::key::function(1), gfx::key::Left})
        EXPECT_EQ(applyHammingKey(s, key), KeyAction::Leave) << key;
}

TEST(Lesson11Keys, DataLinesAreFourBitsOrOneHexDigit) {
    struct Case {
        const char* line;
        // Empty means the line is refused, which differs from the valid data word 0.
        std::optional<unsigned> data;
    };
    // Blanks don't count, so "1 0 1 1" reads as 1011 = 11. Length decides between the two forms:
    // "101" and "12" are neither four bits nor one hex digit, and "1021" has the right length but
    // a 2 in it.
    const Case cases[] = {
        {"1011", 11u}, {"1 0 1 1", 11u}, {" 0000 ", 0u}, {"b", 11u},    {"F", 15u},
        {"7", 7u},     {"0", 0u},        {"101", {}},    {"10110", {}}, {"g", {}},
        {"", {}},      {"12", {}},       {"0x", {}},     {"1021", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(lesson11::dataOfLine(c.line), c.data) << c.line;
}

std::vector<std::string> verdictOf(const HammingLesson& s) {
    std::vector<std::string> texts;
    // The lesson's texts are in code page 437, the expected ones below in UTF-8.
    for (const auto& line : lesson11::verdictLines(s)) texts.push_back(cp437::toUtf8(line.text));
    return texts;
}

TEST(Lesson11Verdict, SaysPlainlyWhatTheReceiverDidAndWhetherItWasRight) {
    using Tone = lesson11::VerdictLine::Tone;
    struct Case {
        bool extended;
        unsigned flipped;
        std::vector<std::string> lines;
        // Tone of the last line. A double error that is detected but not corrected counts as Wrong
        // too, since the data don't arrive.
        Tone outcome;
    };
    // The syndrome is the XOR of the flipped positions: 3 ^ 5 = 6 points at an innocent bit, 1 ^ 2
    // ^ 3 = 0 looks undisturbed, and 3 ^ 6 = 5 with even overall parity reveals two errors.
    const Case cases[] = {
        {false,
         0,
         {"Syndrom 0: Alle Prüfungen stimmen, das Wort gilt als richtig.",
          "Kein Bit gestört: Die Daten kommen richtig an."},
         Tone::Right},
        {false,
         position(5),
         {"Syndrom 5: Der Empfänger kippt das Bit an Stelle 5 zurück.",
          "Ein Bit gestört (Stelle 5): gefunden und korrigiert, die Daten stimmen."},
         Tone::Right},
        {false,
         position(3) | position(5),
         {"Syndrom 6: Der Empfänger kippt das Bit an Stelle 6 zurück.",
          "Zwei Bits gestört (Stellen 3 und 5): mehr, als der Code korrigieren kann.",
          "Die »Korrektur« macht an Stelle 6 einen dritten Fehler: 3 Bits falsch, die Daten "
          "sind falsch!"},
         Tone::Wrong},
        // Three flips that make another code word: nothing is noticed.
        {false,
         position(1) | position(2) | position(3),
         {"Syndrom 0: Alle Prüfungen stimmen, das Wort gilt als richtig.",
          "Drei Bits gestört (Stellen 1, 2 und 3): mehr, als der Code korrigieren kann.",
          "Die Prüfungen bemerken nichts: 3 Bits falsch, die Daten sind falsch!"},
         Tone::Wrong},
        {true,
         position(8),
         {"Syndrom 0, Gesamtparität ungerade: P an Stelle 8 wird gekippt.",
          "Ein Bit gestört (Stelle 8): gefunden und korrigiert, die Daten stimmen."},
         Tone::Right},
        {true,
         position(6),
         {"Syndrom 6, Gesamtparität ungerade: Stelle 6 wird gekippt.",
          "Ein Bit gestört (Stelle 6): gefunden und korrigiert, die Daten stimmen."},
         Tone::Right},
        {true,
         position(3) | position(6),
         {"Syndrom 5, Gesamtparität gerade: zwei Fehler: nicht korrigierbar",
          "Zwei Bits gestört (Stellen 3 und 6): erkannt, aber nicht korrigierbar.",
          "Der Empfänger muss das Wort noch einmal anfordern."},
         Tone::Wrong},
    };
    for (const Case& c : cases) {
        HammingLesson s;
        s.extended = c.extended;
        s.flipped = c.flipped;
        // Compares the whole list, so a missing, extra or reordered line fails as well.
        EXPECT_EQ(verdictOf(s), c.lines);
        const auto lines = lesson11::verdictLines(s);
        EXPECT_EQ(lines.front().tone, Tone::Plain);
        EXPECT_EQ(lines.back().tone, c.outcome);
    }
}

TEST(Lesson11Verdict, NeverCallsAWrongResultRight) {
    // Every pattern of flips of both codes: the outcome is green exactly
    // where the corrected word is the word sent.
    for (bool extended : {false, true}) {
        HammingLesson s;
        s.extended = extended;
        // Runs through 128 masks for seven positions and 256 for eight, the undisturbed word
        // included.
        for (unsigned flips = 0; flips < (1u << s.positions()); ++flips) {
            s.flipped = flips;
            const bool right = s.decoding().corrected == s.sent();
            // Comparing two truth values checks both directions: no wrong result shown as right,
            // and no right one shown as wrong. In (7,4) right means no flip or a single one, 1 + 7
            // = 8 of the 128 masks.
            EXPECT_EQ(lesson11::verdictLines(s).back().tone == lesson11::VerdictLine::Tone::Right,
                      right)
                << extended << " " << flips;
        }
    }
}

}  // namespace
