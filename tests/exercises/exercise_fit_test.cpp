// Every text of the exercise screens is readable: drawn for every kind and
// level over many rounds, with the longest answers and the longest name,
// no text leaves the screen, runs into another one or has a line or
// figure running through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/exercise_menu.h"
#include "exercises/result_screen.h"
#include "exercises/round.h"
#include "exercises/task_drawing.h"
#include "gfx/cp437.h"
#include "screens/glyphs.h"
#include "tests/support/started_app.h"
#include "tests/support/text_boxes.h"
#include "tests/support/text_ink.h"

namespace exercises {
namespace {

using testing_support::fitProblems;
using testing_support::textBoxesOf;

// The longest name the menu takes, of wide letters.
const std::string kLongestName(30, 'W');

// The longest answer of a task's form that the checker takes: all the
// digits it allows, in groups of four where blanks are allowed.
std::string longestAnswer(const Task& t) {
    const Answer& a = t.answer;
    const int digits = a.exactDigits > 0 ? a.exactDigits : std::max(a.maxDigits, 1);
    switch (a.form) {
        case AnswerForm::Dual: {
            std::string s;
            for (int i = 0; i < digits; ++i) s += (i > 0 && i % 4 == 0 ? " 0" : "0");
            return s;
        }
        case AnswerForm::Decimal: return "-" + std::string(static_cast<std::size_t>(digits), '8');
        case AnswerForm::Hex: return std::string(static_cast<std::size_t>(digits), 'D');
        case AnswerForm::Rounded: return std::string(static_cast<std::size_t>(digits), '8') + ",88";
        case AnswerForm::YesNo: return "n";
        case AnswerForm::QuotientRemainder: return "00000000 R 0000";
        case AnswerForm::YesNoCharacter: return "n W";
        case AnswerForm::ErrorsAndPosition: return "1 8";
        case AnswerForm::Pulses: {
            std::string s;
            for (int i = 0; i < digits; ++i) s += (i > 0 && i % 4 == 0 ? " -" : "-");
            return s;
        }
    }
    return {};
}

// The overlaps that are meant.
const std::vector<testing_support::AllowedOverlap> kDeliberate = {
    {std::string(screens::glyph::kFont31KeyCap), "", "a key cap: its frame drawn around its key"},
};

class ExerciseFit : public testing::Test {
protected:
    testing_support::StartedApp s;

    // The problems of what was drawn since the screen was last cleared.
    std::vector<std::string> problems() {
        return fitProblems(textBoxesOf(s.m.kit(), s.m.trace()), kDeliberate);
    }

    void expectFits(const std::string& where) {
        for (const std::string& p : problems()) ADD_FAILURE() << where << ": " << p;
        const auto texts = testing_support::textsOnShow(s.m.trace(), s.m.surface());
        for (const auto& c : testing_support::textsCrossedByDrawings(texts, s.m.surface()))
            ADD_FAILURE() << where << ": " << testing_support::describe(c.text) << " crossed by "
                          << c.pixels << " pixels of a drawing, one at " << c.x << "," << c.y;
        s.m.trace().clear();
    }
};

TEST_F(ExerciseFit, EveryTaskItsSolutionAndTheResultFitTheScreen) {
    s.m.enableTrace(true);
    s.app.pupilName = kLongestName;
    constexpr int kRounds = 12, kTasks = 20;
    for (Kind kind : kKinds)
        for (int level = 1; level <= kLevelCount; ++level)
            for (int number = 0; number < kRounds; ++number) {
                const int roundNumber = number * 797 % (kLargestRoundNumber + 1);
                const std::string where = std::string(infoOf(kind).id) + " Stufe " +
                                          std::to_string(level) + " Runde " +
                                          std::to_string(roundNumber);
                Round round(kind, level, roundNumber, kTasks, 0);
                for (const bool test : {false, true}) {
                    drawTask(s.app, round, roundNumber, test);
                    expectFits(where + (test ? ", task 1 in a test" : ", task 1"));
                }
                RoundResult result{.kind = kind,
                                   .level = level,
                                   .roundNumber = roundNumber,
                                   .pupilName = kLongestName};
                for (const Task& t : generateRound(kind, level, roundNumber, kTasks))
                    result.tasks.push_back({.task = t, .answer = longestAnswer(t)});
                for (int i = 0; i < static_cast<int>(result.tasks.size()); ++i) {
                    drawSolutionPage(s.app, result, i);
                    expectFits(where + ", " + result.tasks[static_cast<std::size_t>(i)].task.id);
                }
                drawResult(s.app, result);
                expectFits(where + ", result");
                // The same round as a test, with its date and closed lessons.
                RoundResult test = result;
                test.test = true;
                test.takenAt = "31.12.2026, 23:59 Uhr";
                test.lessonsHidden = true;
                drawResult(s.app, test);
                expectFits(where + ", test result");
                if (HasFailure()) return;  // one round's list is enough to read
            }
}

TEST_F(ExerciseFit, TheMenuWithTheLongestName) {
    s.m.enableTrace(true);
    s.app.pupilName = kLongestName;
    drawExerciseMenu(s.app, {});
    expectFits("exercise menu");
}

// The check itself: a text of 40 characters at x 600 runs off the screen,
// two texts on one place overlap.
TEST_F(ExerciseFit, TheCheckFindsATextOffTheScreenAndAnOverlap) {
    s.m.enableTrace(true);
    s.m.clearScreen();
    s.m.drawText(100, 600, 15, 35, 0, std::string(40, 'x'));
    EXPECT_EQ(problems().size(), 1u);
    s.m.drawText(300, 20, 15, 35, 0, "Aufgabe");
    s.m.drawText(305, 40, 15, 35, 0, "Antwort");
    EXPECT_EQ(problems().size(), 2u);
    s.m.drawText(320, 20, 15, 35, 0, "Aufgabe");
    s.m.drawText(333, 20, 15, 35, 0, "eine Zeile tiefer");
    EXPECT_EQ(problems().size(), 2u);
}

// The ink check: a digit set into the blank of a row inks nothing of it,
// one set over another digit does.
TEST_F(ExerciseFit, TheInkCheckTellsAGapFromADigit) {
    s.m.enableTrace(true);
    s.m.drawText(100, 20, 15, 35, 0, "1      1");
    const int gap = s.m.kit().textWidth(35, 0, "1  ");
    s.m.drawText(100, 20 + gap, 15, 35, 0, "0");
    s.m.drawText(100, 20, 15, 35, 0, "0");
    const auto texts = testing_support::inkOf(s.m.kit(), s.m.trace().records());
    ASSERT_EQ(texts.size(), 3u);
    const auto clashes = testing_support::inkClashes(texts);
    ASSERT_EQ(clashes.size(), 1u);
    EXPECT_EQ(clashes[0], std::make_pair(std::size_t{0}, std::size_t{2}));
}

}  // namespace
}  // namespace exercises
