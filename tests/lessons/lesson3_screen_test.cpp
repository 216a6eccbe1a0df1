// Lesson 3 as a whole: the screen, the choice between the two conversions
// and the end of the lesson.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "tests/lessons/lesson3_run.h"

namespace lesson3_test {
namespace {

bool drawn(const gfx::Trace& trace, int x, int y, std::string_view text) {
    const auto r = lastDrawnAt(trace, x, y);
    return r && r->text == text;
}

TEST(HexLesson, OpensWithExplanationHeadingsAndBlinkingChoice) {
    const auto run = runLesson3({"wait=2"});
    const auto& trace = run.trace();
    EXPECT_TRUE(drawn(trace, 5, 20, "Dezimalzahl - Hexadezimalzahl - Was ist das ?"));
    EXPECT_TRUE(drawn(trace, 325, 105, "  z.B.    F3 --> 15*16 + 3*1 = 240 + 3 = 243"));
    EXPECT_TRUE(drawn(trace, 30, 185, "Dezimal- \xC5  Hexadezimal-Umwandlung"));
    EXPECT_TRUE(drawn(trace, 360, 185, "Hexadezimal- \xC5  Dezimal-Umwandlung"));
    EXPECT_TRUE(drawn(trace, 116, 466, "Dez \xC5 Hex = d"));
    EXPECT_TRUE(drawn(trace, 491, 466, std::string("<┘=Menü"_cp)));
    // The mark between the two choices blinks: "?" and "¿" by turns on a
    // cleared box, about five cycles in 2 s, never erased by redrawing.
    int marks = 0, inverted = 0;
    std::string last;
    for (const auto& r : trace.records()) {
        if (r.op != "drawText" || r.x != 230 || r.y != 466) continue;
        EXPECT_EQ(r.colour, 6) << r;  // colX44 of the start-up scheme
        if (r.text == "?") ++marks;
        if (r.text == "¿"_cp) ++inverted;
        last = r.text;
    }
    EXPECT_GE(marks, 4);
    EXPECT_GE(inverted, 4);
    EXPECT_EQ(last, "¿"_cp);
    EXPECT_EQ(timesDrawn(trace, "Berechnungsablauf:"), 0);
}

TEST(HexLesson, BothResultsStayOnTheScreenTogether) {
    const auto run =
        runLesson3({"d", "6", "5", "RET", "RET", "h", "4", "1", "shot=/tmp/lesson3-both.png"});
    EXPECT_EQ(signalBits(run.surface(), 120), "01000001");
    EXPECT_EQ(signalBits(run.surface(), 420), "01000001");
    EXPECT_TRUE(drawn(run.trace(), 10, 331, "2. Hexadezimalziffer = Rest =  65 - 16*4 = 1"));
    EXPECT_TRUE(drawn(run.trace(), 515, 310, " 65"));
    // RETURN after the first result brought the footer back before "h".
    EXPECT_EQ(timesDrawn(run.trace(), "Umrechnungen:"), 2);
}

TEST(HexLesson, CapitalLettersChooseTheConversionsToo) {
    const auto run = runLesson3({"D", "6", "5", "RET", "RET", "H", "4", "1"});
    EXPECT_EQ(signalBits(run.surface(), 120), "01000001");
    EXPECT_EQ(signalBits(run.surface(), 420), "01000001");
}

TEST(HexLesson, ArrowKeysInThePromptLoopChangeNothing) {
    const auto run = runLesson3({"h", "4", "1", "RET", "RIGHT", "LEFT", "LEFT", "wait=1"});
    for (const auto& r : afterLastKey(run.trace())) EXPECT_NE(r.op, "printText") << r.text;
    EXPECT_FALSE(drawn(run.trace(), 222, 466, testing_support::kLessonCaption));

    // Nor do they end the lesson before the first conversion.
    const auto first = runLesson3({"RIGHT", "LEFT", "d", "6", "5", "RET"});
    const auto high = lastPrintedAt(first.trace(), 16, 27);
    EXPECT_TRUE(high && high->text == "4");
    EXPECT_FALSE(drawn(first.trace(), 222, 466, testing_support::kLessonCaption));
}

TEST(HexLesson, ReturnShowsTheCaptionAndTheNextKeyTheMainMenu) {
    const auto caption = runLesson3({"RET"});
    EXPECT_TRUE(drawn(caption.trace(), 222, 466, testing_support::kLessonCaption));
    EXPECT_FALSE(caption.next) << "left without the second key";

    EXPECT_EQ(runLesson3({"RET", "x"}).next, screens::Screen::MainMenu);
}

}  // namespace
}  // namespace lesson3_test
