// The worksheet as a document: the tasks of the round of the same number,
// in order, then the answer key on pages of its own; the name line, round
// number and page number on every page; nothing beyond the printable
// area; pictures that are the screen's, black on white. And the exercise
// menu's key that hands it to the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/program.h"
#include "exercises/paper_figure.h"
#include "exercises/paper_work.h"
#include "exercises/round.h"
#include "exercises/solution_drawing.h"
#include "exercises/worksheet.h"
#include "gfx/cp437.h"
#include "platform/headless/script.h"
#include "tests/support/screen_run.h"
#include "tests/support/trace_query.h"

namespace exercises {
namespace {

bool hasText(const gfx::PrintPage& page, std::string_view text) {
    return std::any_of(page.texts.begin(), page.texts.end(),
                       [&](const gfx::PrintText& t) { return t.text == text; });
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Where the texts of the document stand: page index and text, in order.
std::vector<std::pair<std::size_t, std::string>> textsOf(const gfx::PrintDocument& doc) {
    std::vector<std::pair<std::size_t, std::string>> out;
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        for (const gfx::PrintText& t : doc.pages[p].texts) out.emplace_back(p, t.text);
    return out;
}

void expectInsidePrintableArea(const gfx::PrintDocument& doc, const std::string& what) {
    constexpr double lo = gfx::kPrintMarginMm;
    const double right = gfx::kPageWidthMm - lo, bottom = gfx::kPageHeightMm - lo;
    const auto inside = [&](double x1, double y1, double x2, double y2) {
        return x1 >= lo && y1 >= lo && x2 <= right && y2 <= bottom;
    };
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const gfx::PrintPage& page = doc.pages[p];
        const std::string where = what + ", page " + std::to_string(p + 1);
        for (const gfx::PrintText& t : page.texts) {
            ASSERT_GT(t.maxWidth, 0) << where << ": " << t.text;
            const double em = t.size * gfx::kMmPerPoint;
            EXPECT_TRUE(inside(t.x, t.y - em, t.x + t.maxWidth, t.y + 0.3 * em))
                << where << ": " << t.text;
        }
        for (const gfx::PrintLine& l : page.lines)
            EXPECT_TRUE(inside(std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2),
                               std::max(l.y1, l.y2)))
                << where;
        for (const gfx::PrintRect& r : page.rects)
            EXPECT_TRUE(inside(r.x, r.y, r.x + r.width, r.y + r.height)) << where;
        for (const gfx::PrintImage& i : page.images) {
            EXPECT_TRUE(inside(i.x, i.y, i.x + i.width, i.y + i.height)) << where;
            ASSERT_EQ(i.grey.size(), static_cast<std::size_t>(i.pixelsWide * i.pixelsHigh));
            // Square pixels no larger than the sheet's scale, ink on white paper.
            EXPECT_NEAR(i.width / i.pixelsWide, i.height / i.pixelsHigh, 1e-9) << where;
            EXPECT_LE(i.width / i.pixelsWide, kLargestPicturePixel + 1e-9) << where;
            EXPECT_TRUE(std::any_of(i.grey.begin(), i.grey.end(), [](uint8_t g) {
                return g < 128;
            })) << where;
            EXPECT_GT(std::count(i.grey.begin(), i.grey.end(), 255), i.pixelsWide) << where;
        }
    }
}

TEST(Worksheet, EveryKindAndLevelGivesTheRoundsTasksThenItsAnswerKey) {
    for (Kind kind : kKinds)
        for (int level = 1; level <= kLevelCount; ++level) {
            const std::string what = std::string(infoOf(kind).id) + " " + std::to_string(level);
            const auto doc =
                makeWorksheet({.kind = kind, .level = level, .roundNumber = 4711, .count = 10});
            const auto tasks = generateRound(kind, level, 4711, 10);
            const auto texts = textsOf(doc);

            // The answer key begins on a page of its own, after the tasks.
            const auto keyTitle = std::find_if(texts.begin(), texts.end(), [](const auto& t) {
                return startsWith(t.second, "Lösungen: ");
            });
            ASSERT_NE(keyTitle, texts.end()) << what;
            const std::size_t keyPage = keyTitle->first;
            EXPECT_GT(keyPage, 0u) << what;
            EXPECT_EQ(doc.pages[keyPage].texts.front().text, keyTitle->second) << what;

            // Each task's number and prompt in the task part, in order; then
            // again in the key, with its right answer.
            std::size_t at = 0;
            for (bool key : {false, true})
                for (std::size_t i = 0; i < tasks.size(); ++i) {
                    const std::string number = std::to_string(i + 1) + ".";
                    const std::string prompt = cp437::toUtf8(tasks[i].prompt);
                    while (at + 1 < texts.size() &&
                           !(texts[at].second == number && texts[at + 1].second == prompt))
                        ++at;
                    ASSERT_LT(at + 1, texts.size()) << what << ": " << prompt;
                    EXPECT_EQ(texts[at].first >= keyPage, key) << what << ": " << prompt;
                    if (key) {
                        EXPECT_EQ(texts[at + 3].second, cp437::toUtf8(tasks[i].rightText)) << what;
                    }
                    ++at;
                }

            // Each part counts its own pages; only a task page has a name line.
            for (std::size_t p = 0; p < doc.pages.size(); ++p) {
                const bool key = p >= keyPage;
                const std::size_t k = key ? p - keyPage + 1 : p + 1;
                const std::size_t n = key ? doc.pages.size() - keyPage : keyPage;
                EXPECT_EQ(hasText(doc.pages[p], "Name:"), !key) << what;
                EXPECT_EQ(hasText(doc.pages[p], kKeyPageMark), key) << what;
                EXPECT_TRUE(hasText(doc.pages[p], "Runde 4711")) << what;
                EXPECT_TRUE(hasText(doc.pages[p],
                                    "Seite " + std::to_string(k) + " von " + std::to_string(n)))
                    << what << ", page " << p + 1;
                EXPECT_EQ(hasText(doc.pages[p], "Richtige Antwort:"), key) << what;
            }
            expectInsidePrintableArea(doc, what);
        }
}

// Either part alone: the tasks without the key, or the key alone, each
// counting its own pages, with a title and a file name that say which.
TEST(Worksheet, EitherPartAlone) {
    const WorksheetRequest both{
        .kind = Kind::Hexadecimal, .level = 2, .roundNumber = 7, .count = 20};
    WorksheetRequest tasksOnly = both, keyOnly = both;
    tasksOnly.parts = SheetParts::Tasks;
    keyOnly.parts = SheetParts::Key;
    const auto whole = makeWorksheet(both), tasks = makeWorksheet(tasksOnly),
               key = makeWorksheet(keyOnly);
    ASSERT_GT(tasks.pages.size(), 1u);
    ASSERT_GT(key.pages.size(), 1u);
    EXPECT_EQ(tasks.pages.size() + key.pages.size(), whole.pages.size());
    EXPECT_EQ(tasks.title, whole.title);
    EXPECT_EQ(key.title, "Lösungen zum " + whole.title);
    EXPECT_EQ(key.name, "loesungen-hexadezimal-stufe-2-runde-0007");
    for (std::size_t p = 0; p < tasks.pages.size(); ++p) {
        EXPECT_TRUE(hasText(tasks.pages[p], "Name:"));
        EXPECT_FALSE(hasText(tasks.pages[p], "Richtige Antwort:"));
    }
    const std::string keyPages = std::to_string(key.pages.size());
    for (std::size_t p = 0; p < key.pages.size(); ++p) {
        EXPECT_TRUE(hasText(key.pages[p], kKeyPageMark));
        EXPECT_FALSE(hasText(key.pages[p], "Name:"));
        EXPECT_TRUE(hasText(key.pages[p], "Seite " + std::to_string(p + 1) + " von " + keyPages));
    }
}

// Where an item of a page stands, roughly for a text (its width guessed
// from its letters, as the layout guesses it).
struct Box {
    double x1, y1, x2, y2;
    std::string what;
};

std::vector<Box> boxesOf(const gfx::PrintPage& page) {
    std::vector<Box> boxes;
    for (const gfx::PrintImage& i : page.images)
        boxes.push_back({i.x, i.y, i.x + i.width, i.y + i.height, "picture"});
    for (const gfx::PrintRect& r : page.rects)
        boxes.push_back({r.x, r.y, r.x + r.width, r.y + r.height, "box"});
    for (const gfx::PrintText& t : page.texts) {
        const double em = t.size * gfx::kMmPerPoint;
        std::size_t letters = 0;
        for (char c : t.text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        const double width = std::min(t.maxWidth, 0.5 * em * static_cast<double>(letters));
        boxes.push_back({t.x, t.y - 0.72 * em, t.x + width, t.y + 0.2 * em, t.text});
    }
    return boxes;
}

// Every sheet of every kind and level: no item over another, every task's
// working squares and carry row where its method needs them, and five
// tasks a page.
TEST(Worksheet, TaskPagesLeaveRoomForTheWorkingAndKeepTheirItemsApart) {
    for (Kind kind : kKinds)
        for (int level = 1; level <= kLevelCount; ++level) {
            const std::string what = std::string(infoOf(kind).id) + " " + std::to_string(level);
            const auto doc = makeWorksheet({.kind = kind,
                                            .level = level,
                                            .roundNumber = 4711,
                                            .count = 20,
                                            .parts = SheetParts::Tasks});
            const auto tasks = generateRound(kind, level, 4711, 20);
            std::size_t squares = 0, carries = 0, signs = 0;
            std::vector<int> tasksOnPage;
            for (std::size_t p = 0; p < doc.pages.size(); ++p) {
                const auto boxes = boxesOf(doc.pages[p]);
                for (std::size_t i = 0; i < boxes.size(); ++i)
                    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                        const Box &a = boxes[i], &b = boxes[j];
                        const bool apart = a.x2 <= b.x1 + 0.2 || b.x2 <= a.x1 + 0.2 ||
                                           a.y2 <= b.y1 + 0.2 || b.y2 <= a.y1 + 0.2;
                        EXPECT_TRUE(apart) << what << ", page " << p + 1 << ": '" << a.what
                                           << "' over '" << b.what << "'";
                    }
                for (const gfx::PrintRect& r : doc.pages[p].rects)
                    if (r.height >= 3 * kSquareMm - 1e-9 && r.width >= 8 * kSquareMm - 1e-9)
                        ++squares;
                int numbers = 0;
                for (const gfx::PrintText& t : doc.pages[p].texts) {
                    carries += t.text == "Überträge";
                    // The operator at the size of the digits beside it.
                    if (t.text == "+" || t.text == "−") {
                        ++signs;
                        EXPECT_TRUE(t.mono && t.size >= 14) << what;
                    }
                    numbers += t.bold && t.x == doc.pages[0].texts[0].x && !t.text.empty() &&
                               t.text.back() == '.' && t.text.size() <= 3;
                }
                tasksOnPage.push_back(numbers);
            }
            const auto count = [&](auto rule) {
                return static_cast<std::size_t>(std::count_if(tasks.begin(), tasks.end(), rule));
            };
            EXPECT_EQ(squares, count([](const Task& t) { return workingRows(t) > 0; })) << what;
            const std::size_t sums = count([](const Task& t) {
                return t.data.variant == Variant::Add || t.data.variant == Variant::Subtract;
            });
            EXPECT_EQ(carries, sums) << what;
            EXPECT_EQ(signs, sums) << what;
            for (std::size_t p = 0; p + 1 < tasksOnPage.size(); ++p)
                EXPECT_GE(tasksOnPage[p], 5) << what << ", page " << p + 1;
            expectInsidePrintableArea(doc, what);
        }
}

TEST(Worksheet, TitleNameAndPicturesOfOneRound) {
    const auto doc =
        makeWorksheet({.kind = Kind::Parity, .level = 3, .roundNumber = 42, .count = 20});
    EXPECT_EQ(doc.title, "Arbeitsblatt Parität und Fehlererkennung, Stufe 3, Runde 0042");
    EXPECT_EQ(doc.name, "arbeitsblatt-paritaet-stufe-3-runde-0042");
    // Every task has its received frame, every solution its worked steps,
    // and the tasks share one ASCII key after the last of them.
    std::size_t images = 0;
    for (const gfx::PrintPage& page : doc.pages) images += page.images.size();
    EXPECT_EQ(images, 41u);
    // The same request, the same document.
    const auto again =
        makeWorksheet({.kind = Kind::Parity, .level = 3, .roundNumber = 42, .count = 20});
    ASSERT_EQ(again.pages.size(), doc.pages.size());
    EXPECT_EQ(again.pages.back().images.back().grey, doc.pages.back().images.back().grey);
}

// A carry written over the middle of the column it goes into, where the
// digits below it stand, and not between two columns.
TEST(Worksheet, CarriesStandOverTheirColumns) {
    using Style = SolutionLine::Style;
    PaperCanvas canvas;
    canvas.clear();
    const WorkedSolution column{
        "", {{Style::Carries, "1 11"}, {Style::Digits, "0000"}, {Style::Digits, "+000"}}};
    const int below = drawWorkedSolution(canvas.app(), 20, 4, column);
    // The heading is empty: the carries take the rows from 20 on, 9 high.
    const auto carries = canvas.cut(20, 29, 0), digits = canvas.cut(29, below, 0);
    ASSERT_TRUE(carries && digits);
    const auto inkIn = [](const gfx::PrintImage& p, int screenX) {
        const int x = screenX - static_cast<int>(p.x);
        if (x < 0 || x >= p.pixelsWide) return false;
        for (int y = 0; y < p.pixelsHigh; ++y)
            if (p.grey[static_cast<std::size_t>(y * p.pixelsWide + x)] < 128) return true;
        return false;
    };
    int inked = 0;
    for (int x = 0; x < carries->pixelsWide; ++x) {
        const int screenX = static_cast<int>(carries->x) + x;
        if (!inkIn(*carries, screenX)) continue;
        ++inked;
        EXPECT_TRUE(inkIn(*digits, screenX)) << "a carry between two columns at x " << screenX;
    }
    EXPECT_GT(inked, 0);
}

TEST(WorksheetKey, MenuHandsTheChosenRoundToTheHost) {
    // Round 4711, Stufe 2, 5 tasks, then w and the key of the parity tasks.
    const auto run = testing_support::runProgram(
        {"u", "r", "4", "7", "1", "1", "RET", "UP", "a", "a", "w", "8", "1"});
    const int at = testing_support::findRecord(
        run.trace, [](const gfx::TraceRecord& r) { return r.op == "print"; });
    ASSERT_GE(at, 0);
    const gfx::TraceRecord* print = &run.trace.records()[static_cast<std::size_t>(at)];
    EXPECT_EQ(print->text, "Arbeitsblatt Parität und Fehlererkennung, Stufe 2, Runde 4711");
    EXPECT_GE(print->pages, 2);
    // A run without a picture folder has nowhere to put it: the menu says
    // so instead of doing nothing.
    EXPECT_FALSE(print->done);
    EXPECT_EQ(testing_support::timesDrawn(run.trace, cp437::fromUtf8(print->detail)), 1);
    EXPECT_NE(print->detail.find("--picture-dir"), std::string::npos) << print->detail;
}

TEST(WorksheetKey, ALockedStartHandsOutNoAnswerKey) {
    // A test with the lessons closed: its round number typed again on the
    // menu must not give the test's solutions on paper.
    const exercises::Preset test{.kind = Kind::DualToDecimal,
                                 .level = 2,
                                 .roundNumber = 4711,
                                 .count = 5,
                                 .testMode = true,
                                 .lessonsHidden = true};
    headless::ScriptOptions options;
    const auto run = headless::runScript(
        headless::parseScript({"A", "RET", "ESC", "j", "ESC", "r", "4", "7", "1", "1", "RET", "w"}),
        options,
        [&](gfx::Machine& m) { return program::runProgramWith(m, {}, "c", {.preset = test}); });
    EXPECT_EQ(testing_support::findRecord(
                  run.trace, [](const gfx::TraceRecord& r) { return r.op == "print"; }),
              -1);
    EXPECT_GE(
        testing_support::timesDrawn(
            run.trace,
            "Arbeitsblätter (Taste w) sind für diesen Start gesperrt: Sie enthalten die Lösungen."_cp),
        2);  // the explanation, then the note
}

TEST(WorksheetKey, EscapeTakesTheQuestionBack) {
    // ESC at the kind's key, and at the question of the answer key.
    const auto run =
        testing_support::runProgram({"u", "w", "ESC", "w", "x", "ESC", "w", "1", "4", "ESC"});
    EXPECT_EQ(testing_support::timesDrawn(
                  run.trace, "Taste der Aufgabenart (0 ... 9) drücken, ESC = abbrechen"_cp),
              3);
    EXPECT_EQ(testing_support::timesDrawn(run.trace, "3 = nur Lösungen"_cp), 1);
    EXPECT_EQ(testing_support::findRecord(
                  run.trace, [](const gfx::TraceRecord& r) { return r.op == "print"; }),
              -1);
}

}  // namespace
}  // namespace exercises
