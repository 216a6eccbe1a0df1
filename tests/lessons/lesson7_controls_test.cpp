// The state table of lesson 7: which keys each state traps and where each
// key leads.
#include "lessons/lesson7/controls.h"

#include <gtest/gtest.h>

#include "gfx/machine.h"

namespace lesson7 {
namespace {

// A state is the mode together with the pair of cursor keys in force: Spacing stands for Left and
// Right, StepWidth for Up and Down. The three overview states differ in that pair alone, and with
// it in what a cursor key does.
constexpr ControlState kFreshOverview{Mode::Overview, CursorKeys::None};
constexpr ControlState kOverviewAfterSampling{Mode::Overview, CursorKeys::Spacing};
constexpr ControlState kOverviewAfterQuantisation{Mode::Overview, CursorKeys::StepWidth};
constexpr ControlState kSampling{Mode::Sampling, CursorKeys::Spacing};
constexpr ControlState kQuantisation{Mode::Quantisation, CursorKeys::StepWidth};
constexpr ControlState kLeaving{Mode::Leaving, CursorKeys::None};

// The states in which the lesson is still running. kLeaving is left out because all keys lead on
// from there to the menu; it has a test of its own.
constexpr ControlState kLessonStates[] = {kFreshOverview, kOverviewAfterSampling,
                                          kOverviewAfterQuantisation, kSampling, kQuantisation};

// The expected result wherever a key ends the lesson: the caption is shown, no diagram is drawn
// and no cursor keys stay in force.
const Transition kLeave{kLeaving, Action::ShowCaption, Diagram::None};

// This includes the sampling mode itself, where F3 selects the mode and draws its diagram once
// more instead of being ignored.
TEST(Lesson7Controls, F3StartsTheSamplingModeFromEveryState) {
    for (ControlState s : kLessonStates) {
        SCOPED_TRACE(testing::Message() << s);
        EXPECT_TRUE(isTrapped(s, Key::F3));
        // The parentheses round the Transition are needed: the preprocessor does not group by
        // braces, so the commas inside would split the macro's arguments.
        EXPECT_EQ(transition(s, Key::F3),
                  (Transition{kSampling, Action::SelectSamplingMode, Diagram::Sampling}));
    }
}

TEST(Lesson7Controls, F4StartsTheQuantisationModeFromEveryState) {
    for (ControlState s : kLessonStates) {
        SCOPED_TRACE(testing::Message() << s);
        EXPECT_TRUE(isTrapped(s, Key::F4));
        EXPECT_EQ(transition(s, Key::F4), (Transition{kQuantisation, Action::SelectQuantisationMode,
                                                      Diagram::Quantisation}));
    }
}

// On entry no pair is in force, so a cursor key counts as an untrapped key and ends the lesson.
// After one of the modes has been used, the same key may change a value instead.
TEST(Lesson7Controls, CursorKeysLeaveTheOverviewBeforeAnyMode) {
    for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down}) {
        SCOPED_TRACE(testing::Message() << k);
        EXPECT_FALSE(isTrapped(kFreshOverview, k));
        EXPECT_EQ(transition(kFreshOverview, k), kLeave);
    }
}

// The state stays the same while the value changes, so the keys can be pressed repeatedly; each
// press asks for the diagram again.
TEST(Lesson7Controls, SamplingModeChangesTheSpacingAndRedrawsItsDiagram) {
    EXPECT_EQ(transition(kSampling, Key::Left),
              (Transition{kSampling, Action::NarrowSampleSpacing, Diagram::Sampling}));
    EXPECT_EQ(transition(kSampling, Key::Right),
              (Transition{kSampling, Action::WidenSampleSpacing, Diagram::Sampling}));
}

TEST(Lesson7Controls, UpAndDownLeaveTheSamplingMode) {
    for (Key k : {Key::Up, Key::Down}) {
        SCOPED_TRACE(testing::Message() << k);
        EXPECT_FALSE(isTrapped(kSampling, k));
        EXPECT_EQ(transition(kSampling, k), kLeave);
    }
}

// Here Up widens and Down narrows, while in the sampling mode Right widens and Left narrows.
TEST(Lesson7Controls, QuantisationModeChangesTheStepWidthAndRedrawsItsDiagram) {
    EXPECT_EQ(transition(kQuantisation, Key::Up),
              (Transition{kQuantisation, Action::WidenStepWidth, Diagram::Quantisation}));
    EXPECT_EQ(transition(kQuantisation, Key::Down),
              (Transition{kQuantisation, Action::NarrowStepWidth, Diagram::Quantisation}));
}

TEST(Lesson7Controls, LeftAndRightLeaveTheQuantisationMode) {
    for (Key k : {Key::Left, Key::Right}) {
        SCOPED_TRACE(testing::Message() << k);
        EXPECT_FALSE(isTrapped(kQuantisation, k));
        EXPECT_EQ(transition(kQuantisation, k), kLeave);
    }
}

// RETURN changes the mode and leaves the cursor pair as it is. This is how the two later overview
// states come about; the fresh one has no pair yet.
TEST(Lesson7Controls, ReturnInAModeGoesBackToTheOverviewKeepingItsCursorKeys) {
    EXPECT_EQ(transition(kSampling, Key::Return),
              (Transition{kOverviewAfterSampling, Action::ShowOverviewFooter, Diagram::None}));
    EXPECT_EQ(transition(kQuantisation, Key::Return),
              (Transition{kOverviewAfterQuantisation, Action::ShowOverviewFooter, Diagram::None}));
}

// The actions are those of the modes, but with Diagram::None: the value changes and the picture on
// the screen stays as it was.
TEST(Lesson7Controls, KeptCursorKeysChangeTheValueInTheOverviewWithoutARedraw) {
    EXPECT_EQ(transition(kOverviewAfterSampling, Key::Left),
              (Transition{kOverviewAfterSampling, Action::NarrowSampleSpacing, Diagram::None}));
    EXPECT_EQ(transition(kOverviewAfterSampling, Key::Right),
              (Transition{kOverviewAfterSampling, Action::WidenSampleSpacing, Diagram::None}));
    EXPECT_EQ(transition(kOverviewAfterQuantisation, Key::Up),
              (Transition{kOverviewAfterQuantisation, Action::WidenStepWidth, Diagram::None}));
    // The other pair is not trapped there.
    EXPECT_EQ(transition(kOverviewAfterSampling, Key::Up), kLeave);
    EXPECT_EQ(transition(kOverviewAfterQuantisation, Key::Right), kLeave);
}

// RETURN thus takes two steps out of a mode: from kSampling to kOverviewAfterSampling, and from
// there to kLeaving.
TEST(Lesson7Controls, ReturnAndEveryUntrappedKeyLeaveTheOverview) {
    for (ControlState s : {kFreshOverview, kOverviewAfterSampling, kOverviewAfterQuantisation}) {
        SCOPED_TRACE(testing::Message() << s);
        EXPECT_EQ(transition(s, Key::Return), kLeave);
        EXPECT_EQ(transition(s, Key::Other), kLeave);
    }
}

TEST(Lesson7Controls, OtherKeysLeaveEveryMode) {
    for (ControlState s : kLessonStates) {
        SCOPED_TRACE(testing::Message() << s);
        EXPECT_FALSE(isTrapped(s, Key::Other));
        // RETURN is not trapped even in the modes, where it does have a transition of its own. Not
        // being trapped therefore does not mean that a key leaves the lesson.
        EXPECT_FALSE(isTrapped(s, Key::Return));
        EXPECT_EQ(transition(s, Key::Other), kLeave);
    }
}

// F3 and F4 lose their meaning here too: once the caption is shown they lead to the menu like the
// rest, and the cursor pair is cleared.
TEST(Lesson7Controls, NoKeyIsTrappedWhileLeavingAndAnyKeyReturnsToTheMenu) {
    for (Key k :
         {Key::F3, Key::F4, Key::Left, Key::Right, Key::Up, Key::Down, Key::Return, Key::Other}) {
        SCOPED_TRACE(testing::Message() << k);
        EXPECT_FALSE(isTrapped(kLeaving, k));
        EXPECT_EQ(
            transition(kLeaving, k),
            (Transition{{Mode::MainMenu, CursorKeys::None}, Action::ReturnToMenu, Diagram::None}));
    }
}

TEST(Lesson7Controls, KeysAreRecognisedByTheStringsReadKeyReturns) {
    EXPECT_EQ(keyOf(gfx::key::function(3)), Key::F3);
    EXPECT_EQ(keyOf(gfx::key::function(4)), Key::F4);
    EXPECT_EQ(keyOf(gfx::key::Left), Key::Left);
    EXPECT_EQ(keyOf(gfx::key::Right), Key::Right);
    EXPECT_EQ(keyOf(gfx::key::Up), Key::Up);
    EXPECT_EQ(keyOf(gfx::key::Down), Key::Down);
    EXPECT_EQ(keyOf("\r"), Key::Return);
    // F1 and F2 are not trapped in this lesson: they leave like any other key.
    EXPECT_EQ(keyOf(gfx::key::function(1)), Key::Other);
    EXPECT_EQ(keyOf(gfx::key::function(2)), Key::Other);
    EXPECT_EQ(keyOf("a"), Key::Other);
    // Built from a count and a character because the literal "\0" would convert to an empty
    // string. This one has the length 1 and tests a lone zero byte.
    EXPECT_EQ(keyOf(std::string(1, '\0')), Key::Other);
}

// The cursor keys are numbered 11 to 14 in the order up, left, right, down, so the numbers cannot
// be derived from the order left, right, up, down used in the loops above. RETURN has 0, in line
// with its not being trapped.
TEST(Lesson7Controls, TrapNumbersAreThoseOfTheMachine) {
    EXPECT_EQ(trapNumberOf(Key::F3), 3);
    EXPECT_EQ(trapNumberOf(Key::F4), 4);
    EXPECT_EQ(trapNumberOf(Key::Up), 11);
    EXPECT_EQ(trapNumberOf(Key::Left), 12);
    EXPECT_EQ(trapNumberOf(Key::Right), 13);
    EXPECT_EQ(trapNumberOf(Key::Down), 14);
    EXPECT_EQ(trapNumberOf(Key::Return), 0);
}

}  // namespace
}  // namespace lesson7
