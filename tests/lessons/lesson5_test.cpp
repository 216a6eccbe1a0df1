/*
 * Checks the binary multiplication and division of lesson 5 on two levels. The column helper is
 * called directly and compared with plain integer arithmetic and with rows written out by hand.
 * The screens are driven by lists of key tokens, and what the learner would see is read back from
 * the trace by pixel position. Each run starts afresh with its whole key list, so a test about a
 * later state has to repeat the keys that lead there.
 */
#include <gtest/gtest.h>

#include <ranges>
#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "lessons/lesson5/column_multiplication.h"
#include "tests/support/screen_run.h"
#include "tests/support/trace_query.h"

namespace {

using screens::Screen;
using testing_support::drawnTextsAt;
using testing_support::runScreens;
using testing_support::timesDrawn;

// The key tokens that type `number` and RETURN.
std::vector<std::string> typed(const std::string& number) {
    return testing_support::typedLine(number);
}

// Builds the whole key list: "m" picks the multiplication, then come both numbers, each with its
// RETURN. The keys in `after` arrive when the result is already on the screen.
std::vector<std::string> multiply(const std::string& a, const std::string& b,
                                  std::vector<std::string> after = {}) {
    std::vector<std::string> keys{"m"};
    for (const auto& k : typed(a)) keys.push_back(k);
    for (const auto& k : typed(b)) keys.push_back(k);
    keys.insert(keys.end(), after.begin(), after.end());
    return keys;
}

// The 12 result digits as drawn, most significant first.
std::string resultRow(const headless::ScriptResult& r) {
    std::string row;
    // j is the column's power of two. Column 0 stands rightmost at x = 127 and column 11 at x =
    // 17, so counting down reads the row from left to right.
    for (int j = 11; j >= 0; --j) {
        const auto drawn = drawnTextsAt(r.trace, 127 - 10 * j, 421);
        // Each digit is drawn with one character in front of it, which substr(1) drops. The last
        // text drawn at a place counts, and a place without text gives "_", so a gap shows up in
        // the comparison.
        row += drawn.empty() ? "_" : drawn.back().text.substr(1);
    }
    return row;
}

std::string productLine(const headless::ScriptResult& r) {
    const auto drawn = drawnTextsAt(r.trace, 152, 421);
    return drawn.empty() ? "" : drawn.back().text;
}

// The note is expected when some column adds up to six or more. In 255 * 15, column 3 holds four
// ones and two carries, and that 6 passes three carries on.
const std::string kThreeCarryNote = "Bei 6x1 Additionen ergeben sich";

TEST(ColumnMultiplication, AgreesWithIntegerMultiplicationOverTheWholeRange) {
    // All 4096 pairs are tried, zeros included, although the screen refuses a typed 0.
    for (int a = 0; a <= 255; ++a) {
        for (int b = 0; b <= 15; ++b) {
            SCOPED_TRACE(std::to_string(a) + " * " + std::to_string(b));
            const auto cm = lesson5::multiplyInColumns(a, b);
            int value = 0;
            bool sixOrSeven = false;
            // productDigits starts with the least significant digit, so it is walked backwards,
            // doubling the value before each digit is added.
            for (const int digit : std::views::reverse(cm.productDigits)) value = 2 * value + digit;
            for (std::size_t j = 0; j < 12; ++j) {
                // Three is the upper bound: four ones and three carries make 7, which again passes
                // on only 7 / 2 = 3.
                ASSERT_LE(cm.carryCount[j], 3) << "column " << j;
                int sum = cm.carryCount[j];
                // Row r is shifted left by 3 - r columns, so its bit for column j has index j + r
                // - 3. Testing j + r >= 3 first matters because the indices are unsigned and would
                // wrap below zero.
                for (std::size_t r = 0; r < 4; ++r)
                    if (j + r >= 3 && j + r - 3 <= 7) sum += cm.partialRows[r][j + r - 3];
                // A sum of 6 or 7 passes three carries to the next column, which is what
                // threeCarries has to report.
                sixOrSeven |= sum >= 6;
            }
            ASSERT_EQ(value, a * b);
            ASSERT_EQ(cm.threeCarries, sixOrSeven);
        }
    }
    EXPECT_EQ(lesson5::multiplyInColumns(1, 1).carryCount, (std::array<int, 12>{}));
}

// The panel draws its two worked examples from the column helper; these are
// the rows as they have always been written out.
TEST(ColumnMultiplication, RowsOfThePanelsWorkedExamples) {
    // 5 is 0101, so row 0 belongs to its leading zero and rows 1 to 3 to the digits 1, 0, 1. The
    // last argument sets how many columns the text covers.
    const auto first = lesson5::multiplyInColumns(27, 5);
    EXPECT_EQ(lesson5::partialRowText(first, 1, 5), "11011");
    EXPECT_EQ(lesson5::partialRowText(first, 2, 5), "00000");
    EXPECT_EQ(lesson5::partialRowText(first, 3, 5), "11011");
    EXPECT_EQ(lesson5::carryRowText(first, 1, 8), "1111----");
    EXPECT_EQ(lesson5::carryRowText(first, 2, 12), "------------") << "one carry row suffices";
    EXPECT_EQ(lesson5::productText(first, 8), "10000111");
    EXPECT_EQ(lesson5::productText(first, 12), "000010000111");

    const auto second = lesson5::multiplyInColumns(181, 11);
    const char* partial[] = {"10110101", "00000000", "10110101", "10110101"};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(lesson5::partialRowText(second, r, 8), partial[r]);
    EXPECT_EQ(lesson5::carryRowText(second, 1, 11), "-111111----");
    // Column 5 holds three ones and one carry. That sum of 4 passes two carries to column 6, the
    // only column with a mark in the second row.
    EXPECT_EQ(lesson5::carryRowText(second, 2, 11), "----1------");
    EXPECT_EQ(lesson5::carryRowText(second, 3, 12), "------------") << "two carry rows suffice";
    EXPECT_EQ(lesson5::productText(second, 11), "11111000111");
    EXPECT_EQ(lesson5::productText(second, 12), "011111000111") << "nothing beyond 11 digits";
}

TEST(Lesson5Multiplication, WorkedExamples) {
    const struct {
        const char *a, *b, *row, *product;
        bool note;
    } cases[] = {
        {"27", "5", "000010000111", "Produkt =  135", false},
        {"255", "15", "111011110001", "Produkt = 3825", true},
        {"254", "15", "111011100010", "Produkt = 3810", true},
        {"1", "1", "000000000001", "Produkt =    1", false},
        {"19", "8", "000010011000", "Produkt =  152", false},
    };
    for (const auto& c : cases) {
        const auto r = runScreens(Screen{"lesson5"}, multiply(c.a, c.b));
        EXPECT_EQ(resultRow(r), c.row) << c.a << " * " << c.b;
        // The decimal product is right-aligned to four places, enough for the largest, 3825.
        EXPECT_EQ(productLine(r), c.product) << c.a << " * " << c.b;
        EXPECT_EQ(timesDrawn(r.trace, kThreeCarryNote), c.note ? 1 : 0) << c.a << " * " << c.b;
    }
}

// Carry cells stand 4 pixels right of the result digits, in rows at y = 384, 396 and 408. Cells
// without a carry are drawn as "-", so all 36 places hold text.
TEST(Lesson5Multiplication, CarryRowsOfTheWorkedExample) {
    const auto r = runScreens(Screen{"lesson5"}, multiply("27", "5"));
    std::string carries[3];
    for (int row = 1; row <= 3; ++row)
        for (int j = 11; j >= 0; --j)
            carries[row - 1] += drawnTextsAt(r.trace, 131 - 10 * j, 372 + 12 * row).back().text;
    EXPECT_EQ(carries[0], "----1111----");
    EXPECT_EQ(carries[1], "------------");
    EXPECT_EQ(carries[2], "------------");
}

TEST(Lesson5Multiplication, NumbersOutsideTheRowsAreRefusedAndAskedAgain) {
    // The hint names the same range as the prompt "Welche Zahl 1 - 255".
    const std::string hint255 = "Bitte eine ganze Zahl von 1 bis 255 eingeben!";
    const std::string hint15 = "Bitte eine ganze Zahl von 1 bis 15 eingeben!";
    std::vector<std::string> keys{"m"};
    // The first six lines are refused and leave the first question open. Only 27 leads on to the
    // second question, where 16 and 0 are refused before 5 is taken.
    for (const char* n : {"300", "-1", "2.5", "j0", "", "0", "27"})
        for (const auto& k : typed(n)) keys.push_back(k);
    for (const char* n : {"16", "0", "5"})
        for (const auto& k : typed(n)) keys.push_back(k);
    const auto r = runScreens(Screen{"lesson5"}, keys);
    EXPECT_EQ(timesDrawn(r.trace, hint255), 6);
    EXPECT_EQ(timesDrawn(r.trace, hint15), 2);
    EXPECT_EQ(productLine(r), "Produkt =  135");
}

TEST(Lesson5Multiplication, OnlyLowerCaseJStartsANewExample) {
    const auto again = runScreens(Screen{"lesson5"}, multiply("3", "3", {"j"}));
    EXPECT_EQ(timesDrawn(again.trace, "Welche Zahl 1 - 255"), 2);
    const auto back = runScreens(Screen{"lesson5"}, multiply("3", "3", {"J"}));
    // "J" does not ask for a new number. It leads back to the selection, whose prompt is then
    // drawn for the second time.
    EXPECT_EQ(timesDrawn(back.trace, "Welche Zahl 1 - 255"), 1);
    EXPECT_EQ(timesDrawn(back.trace, "Wählen:"_cp), 2);
    EXPECT_EQ(productLine(back), "Produkt =    9");  // the example stays
}

// Quotient digit n stands at x = 507 + 10 * n, from 517 to 587. "_" marks a digit not drawn yet.
std::string quotientDigits(const headless::ScriptResult& r) {
    std::string q;
    for (int n = 1; n <= 8; ++n) {
        const auto drawn = drawnTextsAt(r.trace, 507 + 10 * n, 272);
        q += drawn.empty() ? "_" : drawn.back().text;
    }
    return q;
}

TEST(Lesson5Division, EightStepsGiveTheQuotientAndANinthRepeatsStepOne) {
    std::vector<std::string> keys{"d"};
    for (int i = 0; i < 8; ++i) keys.push_back("DOWN");
    const auto solved = runScreens(Screen{"lesson5"}, keys);
    EXPECT_EQ(quotientDigits(solved), "10101111");
    std::string remainder;
    for (int x = 395; x <= 445; x += 10)
        remainder += drawnTextsAt(solved.trace, x, 452).back().text;
    EXPECT_EQ(remainder, "000000");

    keys.push_back("DOWN");
    const auto ninth = runScreens(Screen{"lesson5"}, keys);
    // After nine presses the trace holds two texts at x = 587, the place of digit 8, but still one
    // at x = 577, the place of digit 7.
    EXPECT_EQ(drawnTextsAt(ninth.trace, 587, 272).size(), 2u);
    EXPECT_EQ(drawnTextsAt(ninth.trace, 577, 272).size(), 1u);
}

TEST(Lesson5Division, UpRestoresTheTaskAndTheNextDownStartsAgain) {
    const auto r = runScreens(Screen{"lesson5"}, {"d", "DOWN", "DOWN", "UP", "DOWN"});
    // The first digit is drawn by the first DOWN and again by the one after UP. The second digit
    // comes only from the second DOWN, so a step that carried on after UP would show here.
    EXPECT_EQ(drawnTextsAt(r.trace, 517, 272).size(), 2u);
    EXPECT_EQ(drawnTextsAt(r.trace, 527, 272).size(), 1u);
    EXPECT_EQ(timesDrawn(r.trace, "Lösen Sie das Beispiel Schritt für Schritt selbst und"_cp), 2);
}

TEST(Lesson5Selection, OtherKeysLeaveInTwoPresses) {
    // The selection tells upper from lower case: "M" does not open the multiplication. This single
    // press does not end the program either.
    const auto r = runScreens(Screen{"lesson5"}, {"M"});
    EXPECT_EQ(timesDrawn(r.trace, "Welche Zahl 1 - 255"), 0);
    EXPECT_FALSE(r.programEnded);
    EXPECT_EQ(timesDrawn(r.trace, testing_support::kLessonCaption), 1);
}

}  // namespace
