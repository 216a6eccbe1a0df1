// Where our fonts meet the fixed positions of lesson 6: every text stays in
// its half and above or below the rule between the halves, the footer
// hints end before their separators, and the table's columns keep apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "lessons/lesson6/code_explanation.h"
#include "lessons/lesson6/code_table.h"
#include "lessons/lesson6/error_panel.h"
#include "lessons/lesson6/number_coding.h"
#include "lessons/lesson6/number_panel.h"
#include "tests/lessons/lesson6_run.h"
#include "tests/support/program_fonts.h"

namespace lesson6 {
namespace {

constexpr int kDivider = 317;  // between the halves
constexpr int kRightEdge = 639;
constexpr int kRule = kLowerHalfTop - 1;  // between the upper and the lower halves

using testing_support::programFonts;

int endOf(const gfx::TraceRecord& r) {
    return r.x + programFonts().textWidth(r.font, r.spacing, r.text);
}

// Runs that between them draw every text of the lesson: all rows of the
// table, numbers of every length and both ends, characters with every bit
// disturbed and the hints.
std::vector<std::vector<std::string>> everyState() {
    std::vector<std::vector<std::string>> runs;
    std::vector<std::string> rows;
    for (int i = 0; i < 16; ++i) rows.push_back("DOWN");
    runs.push_back(rows);
    for (const char* n : {"0", "8", "10", "777", "2026", "9999"})
        runs.push_back(testing_support::typedLine(n, {"F4"}));
    runs.push_back(testing_support::typedLine("12345", {"F4", "-", "1", "RET"}));
    runs.push_back({"F4", "a", "RET", "1", ".", "5", "RET", "RET", "RET"});
    for (const char* ch : {"W", "m", "@", " ", "~"}) {
        std::vector<std::string> keys = {"F5", ch};
        for (int bit = 0; bit < 8; ++bit) keys.insert(keys.end(), {"SPACE", "RIGHT"});
        runs.push_back(keys);
    }
    runs.push_back({"F5", "ä", "F5", "TAB", "w", "RIGHT", "SPACE", "RIGHT", "SPACE"});
    runs.push_back({"F5", "x", "ß"});
    return runs;
}

TEST(Lesson6Layout, EveryTextStaysInItsHalf) {
    for (const auto& keys : everyState()) {
        const auto run = runLesson6(keys);
        for (const auto& r : testing_support::drawnTexts(run.trace())) {
            if (r.y >= 463 || r.y == 0) continue;  // the footer and the title
            const std::string where = cp437::toUtf8(r.text) + " at " + std::to_string(r.x) + ", " +
                                      std::to_string(r.y) + " after " + keys.back();
            EXPECT_LE(endOf(r), r.x < kDivider ? kDivider : kRightEdge) << where;
            // Font 35 takes 12 pixel rows with its descenders, the others 10.
            const int bottom = r.y + (r.font == 35 ? 11 : 9);
            if (r.y < kRule) {
                EXPECT_LT(bottom, kRule) << where;
            }
            EXPECT_LE(bottom, 462) << "runs into the footer: " << where;
        }
    }
}

TEST(Lesson6Layout, TheTitleFitsItsBar) {
    const auto run = runLesson6({});
    const auto title = lastDrawnAt(run.trace(), 23, 0);
    ASSERT_TRUE(title);
    EXPECT_LE(endOf(*title), 639 - 23);
}

TEST(Lesson6Layout, FooterHintsEndBeforeTheirSeparators) {
    struct Footer {
        std::vector<std::string> keys;
        std::vector<int> separators;
    };
    for (const Footer& f : {Footer{{}, {123, 259, 447, 551}},
                            Footer{testing_support::typedLine("1", {"F4"}), {70, 467, 551}},
                            Footer{{"F5"}, {439, 551}}, Footer{{"F5", "a"}, {160, 274, 439, 551}},
                            Footer{{"F4"}, {459, 551}}}) {
        const auto run = runLesson6(f.keys);
        // The footer of the state is drawn after its last key.
        const auto& records = run.trace().records();
        int from = 0;
        for (int k = 0; k < static_cast<int>(records.size()); ++k)
            if (records[static_cast<std::size_t>(k)].op == "key") from = k;
        int texts = 0;
        for (std::size_t i = static_cast<std::size_t>(from); i < records.size(); ++i) {
            const gfx::TraceRecord& r = records[i];
            if (r.op != "drawText") continue;
            if (r.y != 466 || r.x >= 551 || r.text.size() == 1) continue;  // key caps: one glyph
            ++texts;
            int limit = 551;
            for (int s : f.separators)
                if (s > r.x && s < limit) limit = s;
            EXPECT_LE(endOf(r), limit) << cp437::toUtf8(r.text);
        }
        EXPECT_GE(texts, 2);
    }
}

TEST(Lesson6Layout, KeyCapsFollowTheirWords) {
    const auto run = runLesson6({});
    const auto word = lastDrawnAt(run.trace(), 4, 466);
    ASSERT_TRUE(word);
    EXPECT_LE(endOf(*word), 90);  // the first key cap
}

TEST(Lesson6Layout, TableColumnsKeepApart) {
    const gfx::FontKit& kit = programFonts();
    for (std::size_t i = 0; i + 1 < kCodes.size(); ++i) {
        const Code code = kCodes[i];
        const int wordEnd =
            columnX(code) + kit.textWidth(35, 1, spacedBits(0, infoOf(code).bitCount));
        EXPECT_LT(wordEnd, columnX(kCodes[i + 1])) << infoOf(code).name;
    }
    const Code last = kCodes.back();
    EXPECT_LE(columnX(last) + kit.textWidth(35, 1, spacedBits(0, infoOf(last).bitCount)), 313);
    // The heads, centred over their columns, keep apart as well.
    const auto run = runLesson6({});
    std::vector<gfx::TraceRecord> heads;
    for (const auto& r : testing_support::drawnTexts(run.trace()))
        if (r.y == 18 || r.y == 31) heads.push_back(r);
    for (const auto& a : heads)
        for (const auto& b : heads)
            if (a.y == b.y && a.x < b.x && b.text.size() > 1) {
                EXPECT_LT(endOf(a), b.x + 2)
                    << cp437::toUtf8(a.text) << " / " << cp437::toUtf8(b.text);
            }
}

TEST(Lesson6Layout, NumberRowsEndBeforeTheirBitCounts) {
    const gfx::FontKit& kit = programFonts();
    for (int n : {8, 1234, 9999})
        for (Code code : {Code::Bcd, Code::Aiken, Code::Excess3})
            EXPECT_LT(kWordX + kit.textWidth(35, 0, tetradesText(code, n)), 250) << n;
    EXPECT_LT(kWordX + kit.textWidth(35, 0, dualText(9999)), 250);
    // The question leaves room for its input cells.
    EXPECT_LE(5 + kit.textWidth(35, 0, "Dezimalzahl (0 bis 9999), dann RETURN:"),
              8 * (kInputCol - 1));
}

}  // namespace
}  // namespace lesson6
