// Lesson 10 on the headless machine: the codes of a typed pattern, their
// measures, the flipped pulse and the way back to the menu it came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "lessons/lesson10/line_diagrams.h"
#include "tests/support/screen_run.h"

namespace {

using Records = std::vector<gfx::TraceRecord>;

headless::ScriptResult runLesson(const std::vector<std::string>& keys) {
    return testing_support::runScreens(screens::Screen{"lesson10"}, keys);
}

// The texts of the panel drawn last at the diagram of code `index`.
std::vector<std::string> panelTexts(const Records& records, int index) {
    const int top = lesson10::kFirstDiagramTop + index * lesson10::kDiagramHeight;
    std::vector<std::string> texts;
    for (const auto& r : records)
        if (r.op == "drawText" && r.x == lesson10::kPanelX && r.y > top && r.y < top + 40) {
            if (r.y == top + 3) texts.clear();  // a redraw starts
            texts.push_back(cp437::toUtf8(r.text));
        }
    return texts;
}

TEST(Lesson10Screen, ATypedPatternIsMeasuredInEveryCode) {
    const auto run = runLesson({"0", "0", "0", "0", "0", "0", "0", "0"});
    const auto& records = run.trace.records();
    EXPECT_EQ(panelTexts(records, 0), (std::vector<std::string>{"Gleichanteil 0 %, kein Wechsel",
                                                                "ohne Wechsel höchstens 8 T",
                                                                "Grundfrequenz 0 (kein Wechsel)"}));
    EXPECT_EQ(panelTexts(records, 2)[2], "Grundfrequenz = Bitrate") << "Manchester";
    EXPECT_EQ(panelTexts(records, 4)[1], "ohne Wechsel höchstens 2 T") << "HDB3";

    // NRZ on the line (light blue in the start-up scheme): the 0 V level
    // under every bit, nothing at +U.
    constexpr int kLightBlue = 9;
    const auto axes = lesson10::axesOf(0, {});
    for (int bit = 0; bit < 8; ++bit) {
        const int x = screens::bitX(axes, bit) + lesson10::kBitWidth / 2;
        EXPECT_EQ(run.surface.at(x, screens::levelY(axes, 0)), kLightBlue) << bit;
        EXPECT_NE(run.surface.at(x, screens::levelY(axes, 1)), kLightBlue) << bit;
    }
}

TEST(Lesson10Screen, AFlippedPulseIsDetectedByAmiAndHdb3Only) {
    // The pattern of a fresh entry; its second 1 (bit 6) turned over.
    const auto run = runLesson({"RIGHT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "SPACE"});
    const auto& records = run.trace.records();
    const std::string detected = "bipolare Verletzung: Fehler erkannt";
    for (int code = 0; code < 5; ++code) {
        const auto texts = panelTexts(records, code);
        ASSERT_EQ(texts.size(), 4u) << code;
        EXPECT_EQ(texts[3], code >= 3 ? detected : "1 Bit falsch, nicht erkannt") << code;
    }
    // A zero of AMI has no pulse to turn over.
    const auto zero = runLesson({"RIGHT", "SPACE"});
    EXPECT_EQ(panelTexts(zero.trace.records(), 3)[3], "kein Impuls: nichts umgepolt");
}

TEST(Lesson10Screen, LeavingLeadsBackToTheMenuOfFurtherTopics) {
    const auto run = runLesson({"RET", "x"});
    const auto& records = run.trace.records();
    const bool menu = std::any_of(records.begin(), records.end(), [](const gfx::TraceRecord& r) {
        return r.text.find("Weitere Themen") != std::string::npos;
    });
    EXPECT_TRUE(menu);
}

}  // namespace
