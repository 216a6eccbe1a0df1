// The class table itself: the order a teacher reads it in, names that a
// spreadsheet must not take for formulas, and pages that hold a whole class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/class_table.h"

namespace exercises {
namespace {

ClassRow row(std::string name, int round, std::vector<bool> verdicts = {true, false, true}) {
    ClassRow r{.name = std::move(name), .kind = Kind::Codes, .level = 2, .roundNumber = round};
    r.verdicts = std::move(verdicts);
    for (bool v : r.verdicts) r.right += v ? 1 : 0;
    return r;
}

std::vector<std::string> namesOf(const ClassTable& t) {
    std::vector<std::string> names;
    for (const ClassRow& r : t.rows) names.push_back(r.name + (r.sameNameTwice ? " *" : ""));
    return names;
}

TEST(ClassTable, SortedByRoundThenNameAsAGermanReaderSortsThem) {
    ClassTable t{.rows = {row("Zoe", 7), row("ömer", 7), row("Otto", 7), row("Anna", 3),
                          row("anna", 7), row("Anna", 7), row("Ärne", 7)}};
    // Another kind in the same round number is another round: no clash.
    t.rows.push_back(row("Zoe", 7));
    t.rows.back().kind = Kind::Parity;
    putInOrder(t);
    EXPECT_EQ(namesOf(t), (std::vector<std::string>{"Anna", "Anna *", "anna *", "Ärne", "ömer",
                                                    "Otto", "Zoe", "Zoe"}));
}

TEST(ClassTable, CsvFieldsThatASpreadsheetWouldMisread) {
    ClassTable t{.rows = {row("=HYPERLINK(\"x\")", 1, {true}), row("-1", 1, {false}),
                          row("Jo;Bo", 1, {true, true, true})}};
    putInOrder(t);
    const std::string csv = classCsv(t);
    EXPECT_NE(csv.find("\r\n\"'=HYPERLINK(\"\"x\"\")\";"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n'-1;"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n\"Jo;Bo\";"), std::string::npos) << csv;
    // Each row has the columns of the longest round, blank where it has no task.
    EXPECT_NE(csv.find(";0;1;0;0;;falsch;;\r\n"), std::string::npos) << csv;
}

TEST(ClassTable, PercentRoundedHalfUp) {
    const struct {
        int right, total, percent;
    } cases[] = {{1, 8, 13}, {2, 3, 67}, {1, 3, 33}, {0, 5, 0}, {20, 20, 100}};
    for (const auto& c : cases) {
        ClassRow r;
        r.right = c.right;
        r.verdicts.assign(static_cast<std::size_t>(c.total), false);
        EXPECT_EQ(percentOf(r), c.percent) << c.right << " of " << c.total;
    }
}

// A class of 60 rounds of 20 tasks: several pages, every row on one, each
// page's head and rows inside the printable area, none over another.
TEST(ClassTable, PagesHoldTheWholeClassInsideThePrintableArea) {
    ClassTable t;
    for (int i = 0; i < 60; ++i)
        t.rows.push_back(
            row("Schülerin " + std::to_string(i), i % 2, std::vector<bool>(20, i % 3)));
    t.skipped = {{.file = "x.json", .reason = "Die Datei ist keine Ergebnisdatei von digitrans."}};
    putInOrder(t);
    const gfx::PrintDocument doc = classTableDocument(t);
    ASSERT_GE(doc.pages.size(), 2u);
    std::size_t rows = 0;
    for (const gfx::PrintPage& page : doc.pages) {
        std::vector<double> baselines;
        for (const gfx::PrintText& text : page.texts) {
            EXPECT_GE(text.x, gfx::kPrintMarginMm);
            EXPECT_LE(text.x + text.maxWidth, gfx::kPageWidthMm - gfx::kPrintMarginMm + 1e-9);
            EXPECT_GE(text.y - text.size * gfx::kMmPerPoint, gfx::kPrintMarginMm);
            EXPECT_LE(text.y, gfx::kPageHeightMm - gfx::kPrintMarginMm);
            if (text.text.starts_with("Schülerin ")) {
                ++rows;
                baselines.push_back(text.y);
            }
        }
        for (std::size_t i = 1; i < baselines.size(); ++i)
            EXPECT_GE(baselines[i] - baselines[i - 1], 5.9);
    }
    EXPECT_EQ(rows, 60u);
    EXPECT_EQ(doc.name, "klassenergebnis");
}

}  // namespace
}  // namespace exercises
