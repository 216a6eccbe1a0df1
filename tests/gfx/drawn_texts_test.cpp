// The texts the machine collects for the screen's text version: what shows
// stays, what is erased goes (whichever way the screens erase), and the
// reading order follows the screen's lines and columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/kept_drawing.h"
#include "tests/support/started_app.h"

namespace {

// Each test draws on a started machine that reports its texts to the collector, then compares what
// read() returns. The screen is cleared before collecting starts, so nothing from the start-up
// drawing gets into a test's list.
struct Collected : ::testing::Test {
    Collected() {
        m.clearScreen();
        m.collectTexts(&texts);
    }
    std::vector<std::string> read() const {
        std::vector<std::string> out;
        for (const gfx::DrawnText* t : texts.inReadingOrder()) out.push_back(t->text);
        return out;
    }

    testing_support::StartedApp started;
    // Bound to a member of started, so it has to be declared after it.
    gfx::Machine& m = started.m;
    gfx::DrawnTexts texts;
};

using Texts = std::vector<std::string>;

// drawText takes y before x, while line takes x before y. The texts are drawn out of order on
// purpose, so the expected list cannot come from drawing order.
TEST_F(Collected, ReadsLinesLeftToRightAndColumnsOneAfterTheOther) {
    m.drawText(5, 200, 14, 34, 0, "Titel");
    m.drawText(466, 400, 14, 31, 0, "rechts unten");
    m.drawText(466, 5, 14, 31, 0, "links unten");
    // Two columns parted by a long vertical line between the title and the footer.
    m.line(320, 30, 320, 450, 14);
    m.drawText(120, 20, 14, 35, 0, "links zwei");
    m.drawText(60, 340, 14, 35, 0, "rechts eins");
    // Two pixels lower than its neighbour at y 60, yet still on the same line: x decides, so 20
    // comes before 150.
    m.drawText(62, 150, 14, 35, 0, "links eins b");
    m.drawText(60, 20, 14, 35, 0, "links eins a");
    EXPECT_EQ(read(), (Texts{"Titel", "links eins a", "links eins b", "links zwei", "rechts eins",
                             "links unten", "rechts unten"}));
}

TEST_F(Collected, WhatIsErasedGoesAndWhatIsDrawnInItsPlaceReplacesIt) {
    m.setColour(15, 1);  // background index 0 shows EGA colour 1
    const struct {
        const char* how;
        void (*erase)(gfx::Machine&);
    } ways[] = {
        {"a filled box",
         [](gfx::Machine& on) { on.line(0, 95, 300, 120, 3, gfx::LineKind::FilledBox); }},
        {"the same text in the background's colour",
         [](gfx::Machine& on) { on.drawText(100, 40, 0, 31, 0, "Wert 12"); }},
        {"cell text over it",
         [](gfx::Machine& on) {
             on.locate(7, 5);
             on.printText("                    ");
         }},
        {"a cleared screen", [](gfx::Machine& on) { on.clearScreen(); }},
    };
    // Each way starts from a cleared screen with both texts drawn anew, so no erasure carries over
    // to the next.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        m.clearScreen();
        m.drawText(100, 40, 14, 31, 0, "Wert 12");
        m.drawText(300, 40, 14, 31, 0, "bleibt");
        way.erase(m);
        const Texts left = read();
        EXPECT_EQ(std::count(left.begin(), left.end(), "Wert 12"), 0);
        // Only clearing the screen may take the second text too; at y 300 it lies well below the
        // box, which ends at y 120.
        const bool cleared = std::string(way.how) == "a cleared screen";
        EXPECT_EQ(std::count(left.begin(), left.end(), "bleibt"), cleared ? 0 : 1);
    }
    // A text on a box of another colour stays, even in the background's colour.
    m.clearScreen();
    // The pixels under the text have colour 4, so colour 0 is visible here although it is the
    // background's index.
    m.line(0, 0, 639, 20, 4, gfx::LineKind::FilledBox);
    m.drawText(5, 10, 0, 34, 0, "auf dem Balken");
    EXPECT_EQ(read(), Texts{"auf dem Balken"});
}

TEST_F(Collected, AKeptDrawingPutBackBringsItsTextsBack) {
    gfx::KeptDrawing<int> kept;
    const auto caption = [&] {
        return kept.draw(m, 100, 100, 300, 200, 0, 1, [&] {
            m.drawText(110, 110, 14, 32, 0, "Achse");
            m.line(200, 100, 200, 200, 14);
        });
    };
    // False when the callback did the drawing, true when the kept copy was put back. The box in
    // between empties the list, so the final text must come from the second call.
    EXPECT_FALSE(caption());
    m.line(100, 100, 300, 200, 0, gfx::LineKind::FilledBox);
    EXPECT_EQ(read(), Texts{});
    EXPECT_TRUE(caption());
    EXPECT_EQ(read(), Texts{"Achse"});
}

TEST_F(Collected, NotesLastUntilTheScreenIsCleared) {
    m.noteScreen(gfx::ScreenNote::Description, "Sinus 25 Vss");
    EXPECT_EQ(texts.note(gfx::ScreenNote::Description), "Sinus 25 Vss");
    // Compared relatively, because the fixture has already cleared the screen.
    const uint32_t screen = texts.screenCount();
    m.clearScreen();
    EXPECT_EQ(texts.note(gfx::ScreenNote::Description), "");
    EXPECT_EQ(texts.screenCount(), screen + 1);
}

}  // namespace
