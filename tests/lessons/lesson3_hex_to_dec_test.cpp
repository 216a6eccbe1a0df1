// Lesson 3, right half: a two-digit hexadecimal number typed key by key and
// shown in decimal.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "tests/lessons/lesson3_run.h"
#include "tests/support/case_names.h"

namespace lesson3_test {
namespace {

// The token list is taken by value and extended as a private copy, so the caller's list stays as
// it was. {"h"} with {"f", "3"} gives the script h, f, 3.
std::vector<std::string> withKeys(std::vector<std::string> tokens,
                                  const std::vector<std::string>& more) {
    tokens.insert(tokens.end(), more.begin(), more.end());
    return tokens;
}

// One typed number and what the screen must show for it. The calculation has two forms: with
// decimal digits only, the value follows on the same line at x = 515; with a letter in the number,
// a second line repeats the sum with the digit values. F3 thus needs "= 15 * 16  + 3 * 1   =
// 243", and 41 just " 65" at 515.
struct Conversion {
    std::vector<std::string> keys;
    const char* hex;
    const char* number;  // red, from column 68, with its blanks
    const char* letterLine;
    // In this field and the next, nullopt is an expectation too: nothing may have been drawn at
    // that position during the run.
    std::optional<std::string> valueAt515;  // completes the letter line
    std::optional<std::string> digitLine;   // the further line with the values
    const char* bits;
    // The bit texts start at 423 and 465, moved by the digit's text shift: F shifts by 2 to 425, 1
    // in the high place by -1 to 422, and 0 in the low place by -1 to 464.
    int highBitTextX, lowBitTextX;
};

// GoogleTest prints a failing parameter through this operator, so the report names the keys and
// the number instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Conversion& c) {
    return out << "keys " << testing::PrintToString(c.keys) << ", hex " << c.hex;
}

// GoogleTest needs the names within a suite to be unique, so two cases here must not be given the
// same keys.
std::string conversionName(const testing::TestParamInfo<Conversion>& test) {
    return testing_support::caseNameOfKeys(test.param.keys);
}

class HexToDec : public testing::TestWithParam<Conversion> {};

TEST_P(HexToDec, ShowsValueCalculationAndSignals) {
    const Conversion& c = GetParam();
    const auto run = runLesson3(withKeys({"h"}, c.keys));
    const auto& trace = run.trace();

    const auto high = lastPrintedAt(trace, kNumberRow, 51);
    const auto low = lastPrintedAt(trace, kNumberRow, 52);
    ASSERT_TRUE(high && low);
    EXPECT_EQ(high->text + low->text, c.hex);
    // The colours are compared with those of the left half's headings in the same run, so the test
    // does not depend on particular colour indices.
    EXPECT_EQ(high->colour, blueOf(trace));
    EXPECT_EQ(low->colour, blueOf(trace));
    const auto number = lastPrintedAt(trace, kNumberRow, 68);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text, c.number);
    EXPECT_EQ(number->colour, redOf(trace));

    EXPECT_EQ(textAt(trace, 400, 310), c.letterLine);
    const auto at515 = lastDrawnAt(trace, 515, 310);
    // Both sides are optionals, so a missing text and an unexpected one fail alike. Reading the
    // text directly would break on the cases where nothing is drawn.
    EXPECT_EQ(at515 ? std::optional(at515->text) : std::nullopt, c.valueAt515);
    const auto further = lastDrawnAt(trace, 400, 325);
    EXPECT_EQ(further ? std::optional(further->text) : std::nullopt, c.digitLine);

    EXPECT_EQ(signalBits(run.surface(), 420), c.bits);
    EXPECT_TRUE(lastDrawnAt(trace, c.highBitTextX, 435));
    EXPECT_TRUE(lastDrawnAt(trace, c.lowBitTextX, 435));
    EXPECT_EQ(textAt(trace, 437, 375), std::string(1, c.hex[0]));
    EXPECT_EQ(textAt(trace, 480, 375), std::string(1, c.hex[1]));
}

INSTANTIATE_TEST_SUITE_P(Lesson3, HexToDec,
                         testing::Values(Conversion{{"f", "3"},
                                                    "F3",
                                                    " 243 ",
                                                    "= F * 16  + 3 * 1   = ",
                                                    std::nullopt,
                                                    "= 15 * 16  + 3 * 1   =  243",
                                                    "11110011",
                                                    425,
                                                    465},
                                         Conversion{{"1", "0"},
                                                    "10",
                                                    " 16 ",
                                                    "= 1 * 16  + 0 * 1   = ",
                                                    " 16",
                                                    std::nullopt,
                                                    "00010000",
                                                    422,
                                                    464},
                                         Conversion{{"0", "0"},
                                                    "00",
                                                    " 0 ",
                                                    "= 0 * 16  + 0 * 1   = ",
                                                    " 0",
                                                    std::nullopt,
                                                    "00000000",
                                                    422,
                                                    464},
                                         Conversion{{"4", "1"},
                                                    "41",
                                                    " 65 ",
                                                    "= 4 * 16  + 1 * 1   = ",
                                                    " 65",
                                                    std::nullopt,
                                                    "01000001",
                                                    423,
                                                    464},
                                         Conversion{{"A", "b"},
                                                    "AB",
                                                    " 171 ",
                                                    "= A * 16  + B * 1   = ",
                                                    std::nullopt,
                                                    "= 10 * 16  + 11 * 1   =  171",
                                                    "10101011",
                                                    423,
                                                    465}),
                         conversionName);

// Between "h" and the second digit, four keys are no digits; the entry must keep waiting and still
// end with 41, that is 4 * 16 + 1 = 65. RIGHT is among them because it steps the number only once
// both digits are there. The loop searches the whole trace, so a refused letter that was printed
// and then overwritten fails as well.
TEST(HexToDec, KeysThatAreNoHexadecimalDigitArePassedOver) {
    const auto run = runLesson3({"h", "g", "4", "x", "SPACE", "RIGHT", "1"});
    EXPECT_EQ(cellAt(run.trace(), 51) + cellAt(run.trace(), 52), "41");
    EXPECT_EQ(cellAt(run.trace(), 68), " 65 ");
    for (const auto& r : run.trace().records())
        EXPECT_FALSE(r.op == "printText" && (r.text == "g" || r.text == "x"))
            << "shown: " << r.text;
}

// This way out skips the caption. RETURN at the choice between the conversions behaves
// differently: there the caption comes first and a further key leads to the main menu.
TEST(HexToDec, ReturnAsFirstDigitLeavesForTheMainMenu) {
    const auto run = runLesson3({"h", "RET"});
    EXPECT_EQ(run.next, screens::Screen::MainMenu);
    EXPECT_EQ(timesDrawn(run.trace(), testing_support::kLessonCaption), 0) << "no caption";
}

// The 7 typed before RETURN must be forgotten: the next two keys form 41 and give 65. If it were
// kept, "4" would complete 74. The calculation heading appears once because the abandoned entry
// never reached a calculation.
TEST(HexToDec, ReturnAsSecondDigitAsksForBothDigitsAgain) {
    const auto run = runLesson3({"h", "7", "RET", "4", "1"});
    EXPECT_EQ(timesDrawn(run.trace(), "Geben Sie eine 2-stellige hexadezimale Zahl ein:"), 2);
    EXPECT_EQ(cellAt(run.trace(), 68), " 65 ");
    EXPECT_EQ(timesDrawn(run.trace(), "Berechnungsablauf:"), 1);
}

struct Stepping {
    std::vector<std::string> keys;
    const char* hex;
    const char* number;
    const char* bits;
};

std::ostream& operator<<(std::ostream& out, const Stepping& c) {
    return out << "keys " << testing::PrintToString(c.keys) << ", hex " << c.hex;
}

std::string steppingName(const testing::TestParamInfo<Stepping>& test) {
    return testing_support::caseNameOfKeys(test.param.keys);
}

class HexToDecStepping : public testing::TestWithParam<Stepping> {};

// RIGHT adds one and LEFT takes one away from the whole byte, so a digit can carry into its
// neighbour: 0F becomes 10, and 10 becomes 0F again. At the ends the number stays put, FF on RIGHT
// and 00 on LEFT, instead of wrapping. The last case goes 9E, 9F, A0 and back to 9F, a carry
// undone by a borrow.
TEST_P(HexToDecStepping, ArrowKeysCarryAndBorrowBetweenTheDigits) {
    const Stepping& c = GetParam();
    const auto run = runLesson3(withKeys({"h"}, c.keys));
    EXPECT_EQ(cellAt(run.trace(), 51) + cellAt(run.trace(), 52), c.hex);
    EXPECT_EQ(cellAt(run.trace(), 68), c.number);
    // The levels come from the final surface, so remains of the previous number's signal would
    // show up here as wrong or unreadable bits.
    EXPECT_EQ(signalBits(run.surface(), 420), c.bits);
}

INSTANTIATE_TEST_SUITE_P(
    Lesson3, HexToDecStepping,
    testing::Values(Stepping{{"0", "f", "RIGHT"}, "10", " 16 ", "00010000"},
                    Stepping{{"f", "f", "RIGHT"}, "FF", " 255 ", "11111111"},
                    Stepping{{"1", "0", "LEFT"}, "0F", " 15 ", "00001111"},
                    Stepping{{"0", "0", "LEFT"}, "00", " 0 ", "00000000"},
                    Stepping{{"9", "e", "RIGHT", "RIGHT", "LEFT"}, "9F", " 159 ", "10011111"}),
    steppingName);

// 09 has the one-line form, but one step makes it 0A = 10, whose letter calls for the second line.
// The form must follow the stepped number, not the typed one.
TEST(HexToDec, SteppingRedrawsTheCalculationInItsTwoLineForm) {
    const auto run = runLesson3({"h", "0", "9", "RIGHT"});
    EXPECT_EQ(textAt(run.trace(), 400, 310), "= 0 * 16  + A * 1   = ");
    EXPECT_EQ(textAt(run.trace(), 400, 325), "= 0 * 16  + 10 * 1   =  10");
}

}  // namespace
}  // namespace lesson3_test
