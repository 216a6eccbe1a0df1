// Lesson 11 on the headless machine: what a learner sees after flipping
// bits, switching the code and typing a data word, and that every text
// stays inside its part of the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "tests/support/program_fonts.h"
#include "tests/support/screen_run.h"
#include "tests/support/trace_query.h"

namespace {

using testing_support::lastDrawnAt;

headless::ScriptResult runLesson(const std::vector<std::string>& keys) {
    return testing_support::runScreens(screens::Screen{"lesson11"}, keys);
}

// The texts on show at a place, in UTF-8.
std::string shownAt(const headless::ScriptResult& r, int x, int y) {
    const auto record = lastDrawnAt(r.trace, x, y);
    return record ? cp437::toUtf8(record->text) : "";
}

constexpr int kVerdictX = 5, kVerdictY = 190;
constexpr int kCheckX = 294;

TEST(Lesson11Screen, OpensWithTheWordOf1011Unharmed) {
    const auto r = runLesson({});
    EXPECT_EQ(shownAt(r, 5, 22), "Daten d1 d2 d3 d4: 1011 (Hexziffer B)");
    EXPECT_EQ(shownAt(r, kCheckX, 22), "Hamming-Code (7,4)");
    EXPECT_EQ(shownAt(r, kCheckX, 78), "ungestört");
    EXPECT_EQ(shownAt(r, kCheckX, 162), "Daten 1011 (Hexziffer B)");
    EXPECT_EQ(shownAt(r, kVerdictX, kVerdictY + 12),
              "Kein Bit gestört: Die Daten kommen richtig an.");
}

TEST(Lesson11Screen, TwoFlippedBitsAreMiscorrectedAndTheExtendedCodeRefuses) {
    auto r = runLesson({"3", "5"});
    EXPECT_EQ(shownAt(r, kCheckX, 78), "gestört: Stellen 3 und 5");
    EXPECT_EQ(shownAt(r, 5, 146), "Syndrom");
    EXPECT_EQ(shownAt(r, 94, 146), "s4 s2 s1 = 1 1 0 = 6: Stelle 6 (d3)");
    EXPECT_EQ(shownAt(r, kCheckX, 162), "Daten 0101 (Hexziffer 5)");
    EXPECT_EQ(shownAt(r, kVerdictX, kVerdictY + 24),
              "Die »Korrektur« macht an Stelle 6 einen dritten Fehler: 3 Bits falsch, die Daten "
              "sind falsch!");

    r = runLesson({"e", "3", "5"});
    EXPECT_EQ(shownAt(r, kCheckX, 22), "erweiterter Code (8,4)");
    // The footer names the keys of this code, and the code e goes back to.
    EXPECT_EQ(shownAt(r, 5, 466), "Bit kippen = 1...8");
    EXPECT_EQ(shownAt(r, 352, 466), "(7,4) = e");
    EXPECT_EQ(shownAt(r, 94, 162), "nicht korrigierbar: Das Wort wird verworfen.");
    EXPECT_EQ(shownAt(r, kVerdictX, kVerdictY),
              "Syndrom 6, Gesamtparität gerade: zwei Fehler: nicht korrigierbar");
}

TEST(Lesson11Screen, AllEightBitsAreCountedInGoodGerman) {
    // 0000 in the (8,4) code with position 1 flipped: one 1 among all eight.
    auto keys = testing_support::typedLine("0", {"e", "d"});
    keys.push_back("1");
    const auto r = runLesson(keys);
    EXPECT_EQ(shownAt(r, kCheckX, 130), "1 Eins: ungerade");
    EXPECT_EQ(shownAt(r, kCheckX, 94), "1 Eins: ungerade, s1 = 1");
}

TEST(Lesson11Screen, AClickOnAReceivedBitFlipsItAndTheFooterSwitchesTheCode) {
    auto r = runLesson({"click=150,82"});  // the cell of position 3
    EXPECT_EQ(shownAt(r, kCheckX, 78), "gestört: Stelle 3");
    r = runLesson({"click=380,470", "click=150,82"});  // "(8,4) = e", then position 3
    EXPECT_EQ(shownAt(r, kCheckX, 22), "erweiterter Code (8,4)");
    EXPECT_EQ(shownAt(r, kVerdictX, kVerdictY),
              "Syndrom 3, Gesamtparität ungerade: Stelle 3 wird gekippt.");
}

TEST(Lesson11Screen, TypedDataAreSentAndAWrongLineIsAskedAgain) {
    auto r = runLesson(testing_support::typedLine("0110", {"d"}));
    EXPECT_EQ(shownAt(r, 5, 22), "Daten d1 d2 d3 d4: 0110 (Hexziffer 6)");
    r = runLesson(testing_support::typedLine("12", {"d"}));
    EXPECT_EQ(shownAt(r, kVerdictX, kVerdictY + 24),
              "Das sind keine vier Bits und keine Hexziffer. Bitte noch einmal.");
    EXPECT_EQ(shownAt(r, 5, 22), "Daten d1 d2 d3 d4: 1011 (Hexziffer B)");
    r = runLesson(testing_support::typedLine("a", {"d", "ESC", "d"}));
    EXPECT_EQ(shownAt(r, 5, 22), "Daten d1 d2 d3 d4: 1010 (Hexziffer A)");
}

TEST(Lesson11Screen, LeavingTakesTwoKeysAndReturnsToTheFurtherTopics) {
    using testing_support::findRecord;
    const auto r = runLesson({"x", "x"});
    const int caption = findRecord(r.trace, [](const gfx::TraceRecord& t) {
        return t.text == testing_support::kLessonCaption;
    });
    ASSERT_GE(caption, 0);
    // After the caption, the menu of further topics that it was opened from.
    EXPECT_GE(findRecord(
                  r.trace,
                  [](const gfx::TraceRecord& t) {
                      return t.text.starts_with("*  zurück zum Hauptmenü"_cp);
                  },
                  caption),
              0);
}

// Every text drawn in these states ends left of the circles (the word
// panel) or inside the frame (everything else).
class Lesson11Layout : public testing_support::ProgramFontsTest {};

TEST_F(Lesson11Layout, TextsStayInsideTheirParts) {
    const std::vector<std::vector<std::string>> runs = {
        {},
        {"1", "2", "3", "4", "5", "6", "7"},
        {"1", "2", "4"},
        {"e", "1", "2", "3", "4", "5", "6", "7", "8"},
        {"e", "8"},
        {"e", "3", "6"},
        {"d"},
    };
    for (const auto& keys : runs) {
        const auto r = runLesson(keys);
        for (const auto& t : testing_support::drawnTexts(r.trace)) {
            const int right = t.x + kit.textWidth(t.font, t.spacing, t.text);
            const bool inWordPanel = t.x < 438 && t.y >= 20 && t.y < 186;
            EXPECT_LE(right, inWordPanel ? 436 : 637) << t;
        }
    }
}

}  // namespace
