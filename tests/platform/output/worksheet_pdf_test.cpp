// The worksheet as a PDF file, read back with poppler's tools: the runner
// writes the round given by its options, the exercise menu's key saves it
// beside the pictures. Round 4711 of "Dualzahl in Dezimalzahl", Stufe 2,
// 5 tasks: 10111010 = 186, 00110010 = 50, 11111111 = 255, 10110101 = 181,
// 10011111 = 159.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/program.h"
#include "exercises/preset.h"
#include "exercises/worksheet.h"
#include "gfx/cp437.h"
#include "platform/headless/script.h"
#include "platform/output/pdf_writer.h"
#include "tests/support/command_run.h"
#include "tests/support/png_reading.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trace_query.h"

namespace {

namespace fs = std::filesystem;
using testing_support::runCommand;

// As the programs do at their end: the PDF libraries' caches go.
class PdfLibrariesReleased : public testing::Environment {
public:
    // The object lives just as long as this body, so its destructor runs after the last test has
    // finished with the PDF code.
    void TearDown() override { const output::PdfLibraries released; }
};
// Initialising this variable registers the environment before main starts. GoogleTest takes
// ownership of the object, so nothing here may delete it.
const testing::Environment* const kReleased =
    testing::AddGlobalTestEnvironment(new PdfLibrariesReleased);

const std::string kRunner = DIGITRANS_SCRIPT_BINARY;
// The in-process worksheet in the first test repeats these values, and the texts expected there
// belong to this round; change them together.
const char* const kRound = "--exercise dual-dezimal --level 2 --round 4711 --tasks 5";

// Keeps spaces and shell characters in a path from splitting the command. The path itself must
// hold no single quote, as that would end the quoting.
std::string inQuotes(const fs::path& p) { return "'" + p.string() + "'"; }

// The text of pages first ... last (all: 0), as pdftotext lays it out.
std::string textOf(const fs::path& pdf, int first = 0, int last = 0) {
    // With first = 0 there is no range option and last is ignored; textOf(pdf, 2, 2) adds " -f 2
    // -l 2" and reads page 2 alone.
    const std::string pages =
        first ? " -f " + std::to_string(first) + " -l " + std::to_string(last) : "";
    // The "-" sends the text to standard output. Errors are merged into it, so a missing tool
    // shows up in the failure message below.
    const auto run = runCommand("pdftotext -layout" + pages + " " + inQuotes(pdf) + " - 2>&1");
    EXPECT_EQ(run.status, 0) << "pdftotext (poppler-utils) is needed: " << run.output;
    return run.output;
}

int pageCount(const fs::path& pdf) {
    const auto run = runCommand("pdfinfo " + inQuotes(pdf) + " 2>&1");
    const auto at = run.output.find("Pages:");
    // "Pages:" has 6 characters, and stoi skips the blanks after it. Without that line the result
    // is -1, which no caller's check accepts, so a failing pdfinfo cannot pass for a page count.
    return at == std::string::npos ? -1 : std::stoi(run.output.substr(at + 6));
}

// Whether `parts` stand in `text` in this order.
bool inOrder(const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const std::string& part : parts) {
        // Each search begins behind the previous match, so parts can neither overlap nor stand in
        // reverse: in "ab", {"b", "a"} finds b at 0-based position 1, goes on from 2 and fails.
        at = text.find(part, at);
        if (at == std::string::npos) return false;
        at += part.size();
    }
    return true;
}

TEST(WorksheetPdf, TheRunnerWritesTheRoundsTasksAndAnswers) {
    const testing_support::TempDir temp("digitrans-worksheet-pdf");
    const fs::path pdf = temp.path() / "blatt.pdf";
    const auto run =
        runCommand(inQuotes(kRunner) + " --worksheet " + inQuotes(pdf) + " " + kRound + " 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    // Both streams are captured, so a successful run has to be silent.
    EXPECT_EQ(run.output, "");

    // The same round is laid out in this process, which gives the page count that the runner's
    // file must match without fixing it as a number here.
    const auto doc = exercises::makeWorksheet(
        {.kind = exercises::Kind::DualToDecimal, .level = 2, .roundNumber = 4711, .count = 5});
    const int pages = pageCount(pdf);
    EXPECT_EQ(pages, static_cast<int>(doc.pages.size()));
    // The ranges below need a task page before the key page; with a single page, 1 to keyPage - 1
    // would be 1 to 0.
    ASSERT_GE(pages, 2);

    const std::string text = textOf(pdf);
    EXPECT_TRUE(
        inOrder(text, {"Arbeitsblatt: Dualzahl in Dezimalzahl", "Stufe 2: 8 Bit", "1.",
                       "01101000 (dual) = ? (dezimal)", "2.", "11111111 (dual) = ? (dezimal)", "3.",
                       "00000010 (dual) = ? (dezimal)", "4.", "10100100 (dual) = ? (dezimal)", "5.",
                       "00000000 (dual) = ? (dezimal)", "Antwort:"}))
        << text;
    // This search starts again at the top of the text. The heading comes first in the list so that
    // the numbers after it are matched in the key and not among the tasks, where the same dual
    // numbers stand.
    EXPECT_TRUE(
        inOrder(text, {"Lösungen: Dualzahl in Dezimalzahl", "01101000 (dual)",
                       "Richtige Antwort:", "104", "11111111 (dual)", "255", "00000010 (dual)", "2",
                       "10100100 (dual)", "164", "00000000 (dual)", "0"}))
        << text;
    // The answer key starts on a page of its own: no answer on the task pages.
    const int keyPage = pages;  // five short tasks fill one page, their key the next
    EXPECT_EQ(textOf(pdf, 1, keyPage - 1).find("Richtige Antwort"), std::string::npos);
    EXPECT_NE(textOf(pdf, keyPage, keyPage).find("Lösungen: "), std::string::npos);
    // One task page, one key page: each "Seite 1 von 1".
    for (int k = 1; k <= pages; ++k) {
        const std::string page = textOf(pdf, k, k);
        // Comparing two truth values checks both directions: the name field must be on each task
        // page and must be absent from the key page.
        EXPECT_EQ(page.find("Name:") != std::string::npos, k < keyPage) << "page " << k;
        EXPECT_EQ(page.find("Lösungen – nicht austeilen") != std::string::npos, k == keyPage)
            << "page " << k;
        EXPECT_NE(page.find("Runde 4711"), std::string::npos) << "page " << k;
        EXPECT_NE(page.find("Seite 1 von 1"), std::string::npos) << "page " << k;
    }

    // Every font is in the file (column "emb" of pdffonts).
    const auto fonts = runCommand("pdffonts " + inQuotes(pdf) + " 2>&1");
    ASSERT_EQ(fonts.status, 0) << fonts.output;
    int fontLines = 0;
    // pdffonts prints column titles, a line of dashes, then one line per font. If the dashes are
    // missing, start stays npos, the loop does not run and the count below fails.
    std::size_t start = fonts.output.find("----");
    start = fonts.output.find('\n', start);
    // Here start is the newline before a font's line and end the one after it, so start + 1 to end
    // is the line without its newline. The old end then becomes the new start.
    for (std::size_t end; start != std::string::npos &&
                          (end = fonts.output.find('\n', start + 1)) != std::string::npos;
         start = end) {
        const std::string line = fonts.output.substr(start + 1, end - start - 1);
        if (line.empty()) continue;
        ++fontLines;
        // The name is searched for and not compared whole, because an embedded subset carries a
        // tag before it, as in "ABCDEF+DejaVuSans", and a style may follow.
        EXPECT_NE(line.find("DejaVuSans"), std::string::npos) << line;
        EXPECT_NE(line.find(" yes yes "), std::string::npos) << line;
    }
    // Also catches a table from which no line was read, where the checks in the loop would never
    // have run.
    EXPECT_GE(fontLines, 2) << fonts.output;

    // The first page as a picture: A4 upright, white paper with black ink.
    const auto shot = runCommand("pdftoppm -r 50 -png -f 1 -l 1 -singlefile " + inQuotes(pdf) +
                                 " " + inQuotes(temp.path() / "page1") + " 2>&1");
    ASSERT_EQ(shot.status, 0) << shot.output;
    const auto picture = testing_support::readPng(temp.path() / "page1.png");
    ASSERT_TRUE(picture.ok);
    // At 50 dpi A4 is about 413 by 585 pixels, a ratio of 1.416 against the exact 1.414; the
    // tolerance covers that rounding. A page lying on its side would give about 0.71.
    EXPECT_NEAR(static_cast<double>(picture.height) / picture.width, 297.0 / 210.0, 0.01);
    long white = 0, black = 0, coloured = 0;
    for (uint32_t rgb : picture.rgb) {
        // Each pixel is 0xRRGGBB, and the shift binds tighter than the mask. Smoothed edges of
        // letters are greys: they have equal parts, so they are not coloured, and the lighter ones
        // count as neither white nor black.
        const uint32_t r = rgb >> 16, g = rgb >> 8 & 255, b = rgb & 255;
        if (r != g || g != b) ++coloured;
        if (rgb == 0xFFFFFF) ++white;
        if (r < 64 && g < 64 && b < 64) ++black;
    }
    // Of roughly 241,000 pixels more than 80 % must be pure white, while the 500 dark ones below
    // prove that something was printed at all.
    EXPECT_GT(white, static_cast<long>(picture.rgb.size()) * 8 / 10);
    EXPECT_GT(black, 500);
    EXPECT_EQ(coloured, 0);
}

// A round of 20 of every kind, the key as a file of its own: each file
// counts only its own pages, and only the key's pages hold answers.
TEST(WorksheetPdf, TheAnswerKeyAsAFileOfItsOwnCountsItsOwnPages) {
    const testing_support::TempDir temp("digitrans-worksheet-key-file");
    const fs::path tasks = temp.path() / "aufgaben.pdf", key = temp.path() / "loesungen.pdf";
    // Both file names stay the same for every kind, so each run has to replace the files of the
    // one before; a leftover would show the wrong contents.
    for (exercises::Kind kind : exercises::kKinds) {
        const std::string name(exercises::linkNameOf(kind));
        const auto run = runCommand(inQuotes(kRunner) + " --worksheet " + inQuotes(tasks) +
                                    " --answer-key " + inQuotes(key) + " --exercise " + name +
                                    " --level 3 --round 4711 --tasks 20 2>&1");
        ASSERT_EQ(run.status, 0) << run.output;
        for (const fs::path& file : {tasks, key}) {
            const bool isKey = file == key;
            const int pages = pageCount(file);
            ASSERT_GE(pages, 1) << name;
            for (int k = 1; k <= pages; ++k) {
                const std::string page = textOf(file, k, k);
                const std::string where = name + (isKey ? " key" : " tasks") + ", page " +
                                          std::to_string(k) + ":\n" + page;
                // The total comes from pdfinfo for this file alone. Counting tasks and key
                // together would make the number after "von" too high in both files.
                EXPECT_NE(page.find("Seite " + std::to_string(k) + " von " + std::to_string(pages)),
                          std::string::npos)
                    << where;
                EXPECT_EQ(page.find("Richtige Antwort") != std::string::npos, isKey) << where;
                EXPECT_EQ(page.find("Lösungen – nicht austeilen") != std::string::npos, isKey)
                    << where;
                EXPECT_EQ(page.find("Name:") != std::string::npos, !isKey) << where;
            }
        }
    }
}

TEST(WorksheetPdf, TheRunnerRefusesAWorksheetItCannotWrite) {
    const testing_support::TempDir temp("digitrans-worksheet-refused");
    // Status 2 stands for options that are refused before any work, status 1 for a correct request
    // whose file could not be written.
    const struct {
        std::string args;
        int status;
        std::string error;
    } cases[] = {
        {"--worksheet x.pdf", 2, "--worksheet needs --exercise KIND"},
        {"--worksheet x.pdf --exercise pcm", 2, "--worksheet needs --round N"},
        {std::string("--worksheet x.pdf ") + kRound + " u", 2,
         "--worksheet takes only the options of the round, not 'u'"},
        {std::string("--worksheet ") + inQuotes(temp.path() / "none" / "x.pdf") + " " + kRound, 1,
         "cannot write the worksheet"},
        {std::string("--answer-key ") + inQuotes(temp.path() / "none" / "x.pdf") + " " + kRound, 1,
         "cannot write the answer key"},
        {"--answer-key x.pdf --exercise pcm", 2, "--answer-key needs --round N"},
        {std::string("--worksheet x.pdf --answer-key x.pdf ") + kRound, 2,
         "--answer-key needs a file of its own"},
    };
    for (const auto& c : cases) {
        // The relative names x.pdf would land in the temporary folder, where the last check of
        // this test would find them. The runner's own path must be absolute for the cd to do no
        // harm.
        const auto run = runCommand("cd " + inQuotes(temp.path()) + " && " + inQuotes(kRunner) +
                                    " " + c.args + " 2>&1");
        EXPECT_EQ(run.status, c.status) << c.args;
        // The first newline must be the last character, so the message is one line. Empty output
        // would pass here, both sides being npos, but fails the next check.
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
        EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
    }
    EXPECT_TRUE(fs::is_empty(temp.path()));
}

TEST(WorksheetPdf, TheMenuKeySavesItInThePictureFolderWithoutReplacingOne) {
    const testing_support::TempDir temp("digitrans-worksheet-key");
    headless::ScriptOptions options;
    options.pictureFolder = temp.path().string();
    // Twice: round 4711, Stufe 2, 5 tasks, w, the key of "Dualzahl in Dezimalzahl".
    const auto steps = headless::parseScript(
        {"u", "r", "4", "7", "1", "1", "RET", "UP", "a", "a", "w", "2", "1", "w", "2", "1"});
    // Runs the real program inside this process, not the runner binary. The options leave
    // keepTrace alone, and the trace read below depends on its being kept by default.
    const auto run =
        headless::runScript(steps, options, [](gfx::Machine& m) { return program::runProgram(m); });
    // The first save gets the plain name. The second finds it taken and gets "-2" before the
    // extension, so both files must exist afterwards.
    const fs::path first = temp.path() / "arbeitsblatt-dual-dezimal-stufe-2-runde-4711.pdf";
    const fs::path second = temp.path() / "arbeitsblatt-dual-dezimal-stufe-2-runde-4711-2.pdf";
    ASSERT_TRUE(fs::exists(first));
    ASSERT_TRUE(fs::exists(second));
    EXPECT_NE(textOf(first).find("01101000 (dual) = ? (dezimal)"), std::string::npos);
    // The note under the link, in one line or, for a longer path, two.
    std::string note;
    // A text at y 436 starts the note afresh and one at y 448 is joined to it with a space. Both
    // saves draw there, so what remains after the loop is the note of the second.
    for (const auto& r : testing_support::drawnTexts(run.trace))
        if (r.x == 20 && (r.y == 436 || r.y == 448))
            note = r.y == 436 ? r.text : note + " " + r.text;
    // Drawn texts are in code page 437, so the expected UTF-8 text is converted before comparing.
    EXPECT_EQ(note, cp437::fromUtf8("Arbeitsblatt gespeichert: " + second.string()));
}

}  // namespace

namespace {

// Binary mode keeps the bytes as they are on disk; a file that cannot be opened gives an empty
// string.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WorksheetPdf, TheDocumentationShowsTheWorksheetAsItIsMade) {
    const testing_support::TempDir temp("digitrans-worksheet-docs");
    const fs::path source = DIGITRANS_SOURCE_DIR;
    // The script gets the target folder and the runner to use, so the fresh pictures come from the
    // binary under test and docs/worksheet is only read.
    const auto run = runCommand(inQuotes(source / "tools" / "make-worksheet-pictures.sh") + " " +
                                inQuotes(temp.path()) + " " + inQuotes(kRunner) + " 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    // The comparison sits inside EXPECT_TRUE so that a difference prints the advice below and not
    // two whole PNG files.
    for (const char* name : {"page1.png", "answer-key.png", "class-table.png"})
        EXPECT_TRUE(bytesOf(temp.path() / name) == bytesOf(source / "docs" / "worksheet" / name))
            << "docs/worksheet/" << name
            << " differs from a fresh one: if the change is intended, run "
               "tools/make-worksheet-pictures.sh after building and commit docs/worksheet";
}

}  // namespace
