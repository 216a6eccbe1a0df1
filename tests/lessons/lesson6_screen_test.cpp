// Lesson 6 as a whole: the code table on entry, its row selection with the
// marks of the changed bits, the modes' way back and the end of the lesson.
#include <gtest/gtest.h>

#include <string>

#include "gfx/cp437.h"
#include "gfx/machine.h"
#include "lessons/lesson6/code_signals.h"
#include "lessons/lesson6/code_table.h"
#include "lessons/lesson6/lesson6_keys.h"
#include "shell/colour_schemes.h"
#include "tests/lessons/lesson6_run.h"

namespace lesson6 {
namespace {

// The row whose value was drawn last in colYellow: the selected one.
int selectedRow(const gfx::Trace& trace) {
    int row = -1;
    for (const auto& r : testing_support::drawnTexts(trace))
        if (r.font == 35 && r.colour == shell::kSchemeWhiteColour.colYellow && r.x < 26)
            for (int v = 0; v < kValueCount; ++v)
                if (r.y == tableRowY(v)) row = v;
    return row;
}

TEST(Lesson6Screen, EntryShowsTheTableWithRow8SelectedAndItsSignals) {
    const auto run = runLesson6({"wait=1"});
    const auto& trace = run.trace();
    EXPECT_EQ(selectedRow(trace), 8);
    // Each code word is one text (the selected row inverts some of its
    // digits afterwards).
    for (int v = 0; v < kValueCount; ++v) {
        const auto texts = testing_support::drawnTextsAt(trace, columnX(Code::Gray), tableRowY(v));
        ASSERT_FALSE(texts.empty()) << v;
        EXPECT_EQ(texts.front().text, tableEntry(Code::Gray, v));
        EXPECT_EQ(texts.front().font, 35);
    }
    EXPECT_EQ(textAt(trace, columnX(Code::Bcd), tableRowY(7)), "0 1 1 1");
    EXPECT_EQ(timesDrawn(trace, "Die Codewörter von 8 als Signale:"_cp), 1);
    EXPECT_EQ(timesDrawn(trace, "4 Bit anders als bei 7"), 1);  // BCD
    EXPECT_EQ(timesDrawn(trace, "2 Bit anders als bei 7"), 2);  // Aiken and 2-aus-5
    EXPECT_EQ(timesDrawn(trace, "1 Bit anders als bei 7"), 2);  // Exzess-3 and Gray
    EXPECT_FALSE(run.next);
}

TEST(Lesson6Screen, RowsWrapAtBothEnds) {
    std::vector<std::string> down(8, "DOWN");  // 8 + 8 = 16 wraps to 0
    EXPECT_EQ(selectedRow(runLesson6(down).trace()), 0);
    std::vector<std::string> up(9, "UP");  // 8 - 9 wraps to 15
    EXPECT_EQ(selectedRow(runLesson6(up).trace()), 15);
    const auto at15 = runLesson6(up);
    // 15 has only its Gray word; its signal is the one block.
    EXPECT_EQ(timesDrawn(at15.trace(), "1 Bit anders als bei 14"), 1);
}

TEST(Lesson6Screen, ChangedBitsStayVisibleInTheMonoSchemes) {
    for (const screens::ColourScheme& scheme : {shell::kSchemeWhiteMono, shell::kSchemeBlackMono}) {
        const auto run = runLesson6In(scheme, {"wait=1"});
        const auto& s = run.surface();
        // The foreground pixels in a bit's cell: an inverted bit is mostly
        // foreground, a plain digit mostly background.
        const auto inked = [&](Code code, int bit, int value) {
            int n = 0;
            for (int y = tableRowY(value); y <= tableRowY(value) + 10; ++y)
                for (int x = bitX(code, bit) - 1; x <= bitX(code, bit) + 5; ++x)
                    n += s.at(x, y) == (scheme.colWhite & 15) ? 1 : 0;
            return n;
        };
        EXPECT_GT(inked(Code::Bcd, 0, 8), 40);   // 0111 -> 1000: every bit changed
        EXPECT_GT(inked(Code::Gray, 0, 8), 40);  // 0100 -> 1100: the first bit
        EXPECT_LT(inked(Code::Gray, 1, 8), 25);  // unchanged
        EXPECT_LT(inked(Code::Bcd, 0, 7), 25);   // another row
    }
}

TEST(Lesson6Screen, ReturnShowsTheCaptionAndTheNextKeyTheMainMenu) {
    const auto caption = runLesson6({"RET"});
    EXPECT_EQ(timesDrawn(caption.trace(), testing_support::kLessonCaption), 1);
    EXPECT_FALSE(caption.next) << "left without the second key";
    EXPECT_EQ(runLesson6({"RET", "x"}).next, screens::Screen::MainMenu);
    // A letter leaves like RETURN; F1, F2 and the keys without a task in
    // the table do nothing.
    EXPECT_EQ(runLesson6({"q", "RET"}).next, screens::Screen::MainMenu);
    const auto notes = runLesson6({"F1", "F2", "LEFT", "F9", "DOWN"});
    EXPECT_FALSE(notes.next);
    EXPECT_EQ(timesDrawn(notes.trace(), testing_support::kLessonCaption), 0);
    EXPECT_EQ(selectedRow(notes.trace()), 9);
}

TEST(Lesson6Keys, WhatAKeyDoesInTheTableAndTheNumberMode) {
    struct TableCase {
        std::string key;
        TableKey action;
    };
    for (const TableCase& c : {
             TableCase{gfx::key::Down, TableKey::NextRow},
             TableCase{gfx::key::Up, TableKey::PreviousRow},
             TableCase{gfx::key::function(4), TableKey::CodeNumber},
             TableCase{gfx::key::function(5), TableKey::SendCharacter},
             TableCase{gfx::key::function(1), TableKey::Nothing},  // no notes inside a lesson
             TableCase{gfx::key::function(2), TableKey::Nothing},
             TableCase{gfx::key::Left, TableKey::Nothing},
             TableCase{"\r", TableKey::Leave},
             TableCase{"\x1b", TableKey::Leave},
             TableCase{"q", TableKey::Leave},
         })
        EXPECT_EQ(tableKeyOf(c.key), c.action) << cp437::toUtf8(c.key);
    struct NumberCase {
        std::string key;
        NumberKey action;
    };
    for (const NumberCase& c : {
             NumberCase{"\r", NumberKey::Back},
             NumberCase{"\x1b", NumberKey::Back},
             NumberCase{gfx::key::Left, NumberKey::StepDown},
             NumberCase{gfx::key::Right, NumberKey::StepUp},
             NumberCase{gfx::key::function(4), NumberKey::AskAgain},
             NumberCase{gfx::key::function(5), NumberKey::Nothing},
             NumberCase{gfx::key::Up, NumberKey::Nothing},
             NumberCase{"7", NumberKey::Nothing},
         })
        EXPECT_EQ(numberKeyOf(c.key), c.action) << cp437::toUtf8(c.key);
}

TEST(Lesson6Screen, ModesReturnToTheTableWhichGoesOn) {
    const auto run = runLesson6({"F5", "a", "RET", "DOWN", "F4", "1", "RET", "RET", "UP"});
    EXPECT_EQ(selectedRow(run.trace()), 8);
    EXPECT_FALSE(run.next);
    EXPECT_EQ(textAt(run.trace(), 4, 466), std::string("Zeile wählen"_cp));
}

}  // namespace
}  // namespace lesson6
