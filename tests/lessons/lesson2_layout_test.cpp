// Where the lesson's texts in our fonts meet the fixed positions of the
// screen: every text must end before the next column, separator or figure
// begins, and underlines must sit under the words they underline. The texts
// are taken from what the lesson draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/cp437.h"
#include "gfx/machine.h"
#include "tests/support/screen_run.h"
#include "tests/support/started_app.h"
#include "tests/support/trace_query.h"

namespace {

class BinaryLessonLayout : public testing::Test, protected testing_support::StartedApp {
protected:
    static const gfx::Trace& lessonTrace() {
        // The screen after entry, and the prompt with both refusals.
        static const auto run = testing_support::runScreens(
            screens::Screen{"lesson2"}, {"F4", "-", "1", "RET", "3", "0", "0", "0", "RET"});
        return run.trace;
    }

    // The right end of the text the lesson drew at (x, y).
    int endOf(int x, int y, std::string_view expectedStart = {}) const {
        const auto texts = testing_support::drawnTextsAt(lessonTrace(), x, y);
        if (texts.empty()) {
            ADD_FAILURE() << "nothing drawn at " << x << "," << y;
            return 0;
        }
        int end = 0;
        for (const auto& t : texts) {
            if (!t.text.starts_with(expectedStart)) continue;
            end = std::max(end, x + width(t.font, t.spacing, t.text));
        }
        return end;
    }

    int width(int font, int spacing, std::string_view text) const {
        return m.kit().textWidth(font, spacing, text);
    }

    // The widest "####" text of the numbers 0..2047 in font 35.
    int widestNumber() const {
        int widest = 0;
        for (int n = 0; n <= 2047; ++n)
            widest = std::max(widest, width(35, 0, gfx::formatNumber("####", float(n))));
        return widest;
    }
};

TEST_F(BinaryLessonLayout, TextsEndBeforeWhatFollowsThem) {
    struct Placed {
        const char* what;
        int x, y;
        int endsBefore;  // the first x the text must not reach
    };
    const std::vector<Placed> texts = {
        // explanation: the prose lines within the frame, the left column
        // clear of the right one
        {"bases", 12, 32, 638},
        {"decimal count", 12, 44, 242},
        {"binary count", 12, 56, 242},
        {"levels", 32, 68, 638},
        {"bit sequences", 32, 80, 638},
        {"decimal example", 5, 93, 333},
        {"binary example", 333, 93, 638},
        {"decimal number", 5, 130, 333},
        {"binary number", 342, 130, 638},
        {"MSB name", 355, 172, 470},
        {"MSB", 355, 182, 470},
        {"MSB note", 355, 202, 470},
        {"LSB name", 470, 172, 638},
        {"LSB", 470, 182, 638},
        {"LSB note", 470, 202, 638},
        {"codes 1", 333, 232, 638},
        {"codes 2", 340, 244, 638},
        {"conversion", 5, 165, 355},
        {"note 1", 12, 178, 355},
        {"note 2", 46, 190, 355},
        {"note 3", 46, 202, 355},
        {"divisors", 12, 217, 355},
        {"divisor values", 12, 257, 345},
        // worksheet
        {"left head", 7, 289, 182},
        {"right head", 186, 289, 345},
        {"MSB marker", 124, 304, 153},
        {"signal", 5, 435, 55},
        {"signal MSB", 26, 447, 55},
        {"sum", 228, 435, 268},
        {"prompt hint and refusals, first line", 10, 438, 211},
        {"prompt hint and refusals, second line", 10, 448, 211},
        // code table
        {"decimal value", 430, 450, 485},
        {"dual head", 433, 260, 475},
        {"hex head", 475, 271, 515},
        {"BCD head", 515, 271, 550},
        {"signals head", 550, 271, 639},
        // footer
        {"number keys", 4, 466, 50},
        {"new number", 87, 466, 182},
        {"single signals", 187, 466, 300},
        {"all signals", 335, 466, 447},
        {"menu", 451, 466, 551},
        {"version", 555, 466, 639},
    };
    for (const auto& p : texts) EXPECT_LE(endOf(p.x, p.y), p.endsBefore) << p.what;
}

TEST_F(BinaryLessonLayout, WorksheetNumbersFitTheirCells) {
    // Every cell is erased by its own box before it is drawn again.
    const int widest = widestNumber();
    EXPECT_LE(170 + widest, 196) << "number in the sentence";
    EXPECT_LE(20 + widest, 61) << "Zahl / Rest";
    EXPECT_LE(153 + widest, 181) << "Rest";
    EXPECT_LE(290 + widest, 326) << "products";
    EXPECT_LE(290 + widest, 326) << "sum";
    EXPECT_LE(115 + std::max(width(35, 0, "0"), width(35, 0, "1")), 124) << "bit cell";
    EXPECT_LE(206 + std::max(width(35, 0, "0"), width(35, 0, "1")), 217) << "check bit";
}

TEST_F(BinaryLessonLayout, UnderlinedNameSitsOnItsLine) {
    // The introduction to the code table underlines the name of the codes
    // (without its quotation marks) from x 415 to 500.
    const auto line = testing_support::drawnTextsAt(lessonTrace(), 333, 232);
    ASSERT_EQ(line.size(), 1u);
    const std::string& text = line[0].text;
    const std::string name = "gewichtete Codes";
    const std::size_t at = text.find(name);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NEAR(333 + width(35, 0, text.substr(0, at)), 415, 2);
    EXPECT_NEAR(333 + width(35, 0, text.substr(0, at + name.size())), 500, 2);
}

TEST_F(BinaryLessonLayout, WorksheetNumberFitsTheBlankRunOfItsSentence) {
    // The example sentence leaves ten blanks for the number drawn at x 170;
    // the box (170, 275)-(195, 286) that erases the number before it is
    // drawn again must spare the words on both sides.
    const auto line = testing_support::drawnTextsAt(lessonTrace(), 7, 275);
    ASSERT_FALSE(line.empty());
    const std::string& text = line[0].text;
    const std::size_t blanks = text.find("          in ");
    ASSERT_NE(blanks, std::string::npos) << text;
    // The last letter's ink ends two columns before its advance.
    EXPECT_LT(7 + width(35, 0, text.substr(0, blanks)) - 2, 170) << "the box cuts \"dezimal\"";
    EXPECT_GT(7 + width(35, 0, text.substr(0, blanks + 10)), 195) << "the box cuts \"in\"";
    EXPECT_LE(170 + widestNumber(), 196) << "the number runs into \"in\"";
}

TEST_F(BinaryLessonLayout, ExponentStandsBetweenItsBaseAndTheFollowingWords) {
    // "bis 2" carries the small exponent "10" at x 180, three blanks keep
    // its place free before ", d.h.".
    const auto line = testing_support::drawnTextsAt(lessonTrace(), 12, 217);
    ASSERT_FALSE(line.empty());
    const std::string& text = line[0].text;
    const std::size_t base = text.find("bis 2   , d.h.");
    ASSERT_NE(base, std::string::npos) << text;
    const int exponentX = 180;
    // The 2 ends with its blank column at most on the exponent's first one.
    EXPECT_LE(12 + width(35, 0, text.substr(0, base + 5)) - 1, exponentX);
    EXPECT_GE(12 + width(35, 0, text.substr(0, base + 10)), exponentX + width(32, 0, "10"))
        << "the exponent touches \"d.h.\"";
    EXPECT_EQ(testing_support::drawnTextsAt(lessonTrace(), exponentX, 215).size(), 1u);
}

TEST_F(BinaryLessonLayout, HeadingUnderlinesSitUnderTheirHeadings) {
    // Each underline starts under the first word behind the "* " and ends
    // within a few pixels of the heading's last letter (colon and question
    // mark stay outside).
    struct Heading {
        int x, y;
        std::string_view words;  // the heading up to its last letter
        int x1, x2;
    };
    for (const Heading& h :
         {Heading{5, 20, "* Dezimalzahl - Binärzahl - Was ist das"_cp, 12, 187},
          Heading{5, 93, "* Beispiel für dezimale Zahlendarstellung mit der 10 als Basis"_cp, 12,
                  283},
          Heading{333, 93, "* Beispiel für die binäre Zahlendarstellung mit der 2 als Basis"_cp,
                  340, 613},
          Heading{5, 165, "* Umwandlung Dezimalzahl in Binärzahl und Binärzahl in Dezimalzahl"_cp,
                  12, 321}}) {
        SCOPED_TRACE(std::string(h.words));
        const auto line = testing_support::drawnTextsAt(lessonTrace(), h.x, h.y);
        ASSERT_EQ(line.size(), 1u);
        ASSERT_TRUE(line[0].text.starts_with(h.words));
        EXPECT_NEAR(h.x + width(35, 0, "* "), h.x1, 3);
        // The last letter's ink ends two columns before its advance.
        const int lastInk = h.x + width(35, 0, h.words) - 2;
        EXPECT_NEAR(lastInk, h.x2, 5);
    }
}

}  // namespace
