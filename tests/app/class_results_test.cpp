// The class table from a folder of result files as the pupils hand them in:
// three pupils, two rounds, a name typed twice in one round, a damaged file
// and a file of another program. The runner writes the CSV and the PDF;
// the CSV is compared whole, the PDF read back with pdftotext.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "app/result_file.h"
#include "exercises/round_report.h"
#include "gfx/cp437.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using exercises::Kind;
using testing_support::runCommand;

// The path comes from a macro that the build must define as a string; the tests start the runner
// through the shell as a process of its own.
const std::string kRunner = DIGITRANS_SCRIPT_BINARY;

// Keeps a path with blanks as one shell argument. The path itself must hold no single quote, which
// would end the quoting.
std::string inQuotes(const fs::path& p) { return "'" + p.string() + "'"; }

// Binary mode keeps the byte order mark and the CRLF line ends as they are, so the CSV can be
// compared byte for byte. A file that cannot be opened gives an empty string.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the whole content is written
// before a runner starts to read it.
void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A finished round as the program reports it; `verdicts` is one character
// a task, 'r' right and 'f' wrong.
std::string resultJson(Kind kind, int level, int round, std::string_view name,
                       std::string_view verdicts, double seconds) {
    exercises::RoundResult r;
    r.kind = kind;
    r.level = level;
    r.roundNumber = round;
    // The test's literals are UTF-8, while a round holds the name in code page 437.
    r.pupilName = cp437::fromUtf8(name);
    r.seconds = seconds;
    for (char v : verdicts) {
        exercises::TaskResult t;
        // The number is taken before the task is appended, so the ids run t/0, t/1 and so on.
        t.task.id = "t/" + std::to_string(r.tasks.size());
        t.task.prompt = "?";
        t.answer = "1";
        t.task.rightText = "1";
        // The answer equals the right text even for 'f'; the flag alone makes the task wrong, and
        // the expected table shows that the flag is what counts.
        t.right = v == 'r';
        // Independent of the round's own time: \"rrfrr\" adds up to 50 s here while its round says
        // 245.4 s, and the table shows the round's time.
        t.seconds = 10;
        r.tasks.push_back(t);
    }
    return exercises::roundReportJson(r);
}

class ClassFolder : public testing::Test {
protected:
    // Five files are usable results: Carla and Özlem in round 42, Özlem and twice Ben in round
    // 4711. The expected tables below depend on these names, verdicts and times.
    void SetUp() override {
        const fs::path& d = folder.path();
        writeFile(d / "oezlem-4711.json",
                  resultJson(Kind::DecimalToDual, 2, 4711, "Özlem Yilmaz", "rrfrr", 245.4));
        writeFile(d / "ben.json", resultJson(Kind::DecimalToDual, 2, 4711, "Ben", "rrrrr", 130));
        // The second Ben of the same round brings out the note on a double name, and the capital
        // extension shows that .JSON is accepted like .json.
        writeFile(d / "ben-2.JSON", resultJson(Kind::DecimalToDual, 2, 4711, "Ben", "rffff", 300));
        writeFile(d / "carla.json", resultJson(Kind::Parity, 3, 42, "Carla; \"CJ\"", "rfr", 95.5));
        writeFile(d / "oezlem-42.json", resultJson(Kind::Parity, 3, 42, "Özlem Yilmaz", "rrr", 60));
        writeFile(d / "kaputt.json",
                  resultJson(Kind::Parity, 3, 42, "Dora", "rrr", 60).substr(0, 40));
        // Readable JSON without the fields of a result, so it is refused for another reason than
        // the file cut off after 40 characters.
        writeFile(d / "einstellungen.json", R"({"theme": "dark", "volume": 3})");
        writeFile(d / "ben.png", "\x89PNG");
    }

    testing_support::TempDir folder{"digitrans-class-results"};
};

// The columns that do not depend on the data. One column for each task follows, as many as the
// longest round has, here five.
const std::string kHeader =
    "Name;Aufgabenart;Stufe;Runde;Gruppe;Richtig;Aufgaben;Prozent;Zeit (s);Hinweis";

TEST_F(ClassFolder, TheRunnerWritesOneTableOfEveryResult) {
    // Both output streams are merged, so the messages on skipped files are found whichever stream
    // carries them.
    const auto run =
        runCommand(inQuotes(kRunner) + " --class-results " + inQuotes(folder.path()) + " 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    // The two files that are no results are named, and the rest goes on.
    EXPECT_NE(run.output.find("skipped 'kaputt.json': Die Datei ist keine lesbare JSON-Datei"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("skipped 'einstellungen.json': Die Datei ist keine Ergebnisdatei"),
              std::string::npos)
        << run.output;
    // A file with another extension is passed over silently, not reported as skipped.
    EXPECT_EQ(run.output.find("ben.png"), std::string::npos) << run.output;

    const fs::path csv = folder.path() / "klassenergebnis.csv";
    // Rows go by round, then by name. Carla's 2 of 3 becomes 67 percent and her 95.5 s become 96,
    // while 245.4 s become 245. Her name holds a semicolon and quotes, so it is quoted with the
    // inner quotes doubled. Rounds of three tasks end in two empty fields to fill the five task
    // columns.
    EXPECT_EQ(bytesOf(csv),
              "\xEF\xBB\xBF" + kHeader + ";Aufgabe 1;Aufgabe 2;Aufgabe 3;Aufgabe 4;Aufgabe 5\r\n" +
                  "\"Carla; \"\"CJ\"\"\";Parität und Fehlererkennung;3;0042;;2;3;67;96;;"
                  "richtig;falsch;richtig;;\r\n"
                  "Özlem Yilmaz;Parität und Fehlererkennung;3;0042;;3;3;100;60;;"
                  "richtig;richtig;richtig;;\r\n"
                  "Ben;Dezimalzahl in Dualzahl;2;4711;;1;5;20;300;Name doppelt in dieser Runde;"
                  "richtig;falsch;falsch;falsch;falsch\r\n"
                  "Ben;Dezimalzahl in Dualzahl;2;4711;;5;5;100;130;Name doppelt in dieser Runde;"
                  "richtig;richtig;richtig;richtig;richtig\r\n"
                  "Özlem Yilmaz;Dezimalzahl in Dualzahl;2;4711;;4;5;80;245;;"
                  "richtig;richtig;falsch;richtig;richtig\r\n");

    // The option -layout keeps a table row on one text line, which the row check below needs, and
    // the dash sends the text to standard output. The test fails where pdftotext is not installed.
    const auto text = runCommand("pdftotext -layout " +
                                 inQuotes(folder.path() / "klassenergebnis.pdf") + " - 2>&1");
    ASSERT_EQ(text.status, 0) << text.output;
    // The PDF shows times in minutes and seconds: 96 s is 1:36 and 245 s is 4:05. The star after
    // Ben marks the double name.
    for (const std::string line :
         {"Runde 0042 · Parität und Fehlererkennung · Stufe 3", "Carla; \"CJ\"", "2 von 3", "67 %",
          "1:36", "Runde 4711 · Dezimalzahl in Dualzahl · Stufe 2", "Ben *", "4:05",
          "Nicht aufgenommene Dateien", "kaputt.json", "einstellungen.json", "Seite 1 von 1"})
        EXPECT_NE(text.output.find(line), std::string::npos) << line << " in\n" << text.output;
    // Round 42 stands before round 4711 in the PDF as well.
    EXPECT_LT(text.output.find("Carla"), text.output.find("Ben *"));
    // A row, its columns' spaces taken out: score, percent, time, verdicts.
    std::string row = text.output.substr(text.output.rfind("Özlem"));
    // The search from the end found Özlem's last row, that of round 4711; it is cut at its line
    // end so that the page's remaining text stays out.
    row = row.substr(0, row.find('\n'));
    std::erase(row, ' ');
    EXPECT_EQ(row, "ÖzlemYilmaz–4von580%4:05✓✓✗✓✓");
}

TEST_F(ClassFolder, OneRoundAloneAndAFileOfTheTeachersChoice) {
    const fs::path csv = folder.path() / "tabelle" / "runde42.csv";
    // The folder has to exist beforehand: a path into a missing folder is refused, as the last
    // case of TheRunnerRefusesWhatItCannotDo shows.
    fs::create_directory(csv.parent_path());
    const auto run = runCommand(inQuotes(kRunner) + " --class-results " + inQuotes(folder.path()) +
                                " --round 42 --output " + inQuotes(csv) + " 2>/dev/null");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string table = bytesOf(csv);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3) << table;  // the head and two rows
    EXPECT_EQ(table.find("Ben"), std::string::npos) << table;
    // The PDF goes beside the chosen CSV under the same name with its own extension.
    EXPECT_TRUE(fs::exists(folder.path() / "tabelle" / "runde42.pdf"));

    // Without --output the files of one round are named after it.
    ASSERT_EQ(runCommand(inQuotes(kRunner) + " --class-results " + inQuotes(folder.path()) +
                         " --round 4711 2>/dev/null")
                  .status,
              0);
    EXPECT_TRUE(fs::exists(folder.path() / "klassenergebnis-runde-4711.csv"));
    EXPECT_TRUE(fs::exists(folder.path() / "klassenergebnis-runde-4711.pdf"));
}

TEST(ClassResults, TheRunnerRefusesWhatItCannotDo) {
    const testing_support::TempDir temp("digitrans-class-refused");
    // Status 2 stands for a command line that is not understood, status 1 for a folder or file
    // that cannot be read or written.
    const struct {
        std::string args;
        int status;
        std::string error;
    } cases[] = {
        {"--class-results", 2, "--class-results needs a value"},
        {"--class-results . --round 12345", 2, "--round needs a round number from 0 to 9999"},
        {"--class-results . --output table.txt", 2, "--output needs a file name ending in .csv"},
        {"--class-results . --png x.png", 2, "unknown option '--png'"},
        {"--class-results nowhere", 1, "cannot read the folder 'nowhere'"},
        {"--class-results . --output nowhere/t.csv", 1, "cannot write the class table"},
    };
    for (const auto& c : cases) {
        // The shell changes into the empty folder first, so \".\" and \"nowhere\" refer to it. The
        // runner's path must therefore be absolute.
        const auto run = runCommand("cd " + inQuotes(temp.path()) + " && " + inQuotes(kRunner) +
                                    " " + c.args + " 2>&1");
        EXPECT_EQ(run.status, c.status) << c.args;
        EXPECT_NE(run.output.find(c.error), std::string::npos) << c.args << ": " << run.output;
    }
    // No refused call may leave a file behind, not even the one that fails only when writing.
    EXPECT_TRUE(fs::is_empty(temp.path()));
}

// What a result file must hold to become a row: the program's own fields,
// with numbers that add up.
TEST(ResultFile, RefusesWhatIsNoResultOfARound) {
    const std::string good = resultJson(Kind::Hexadecimal, 1, 7, "Ada", "rfr", 12);
    // The unchanged text must be accepted first; only then does a refusal below come from the one
    // spot that was altered.
    ASSERT_TRUE(std::holds_alternative<exercises::ClassRow>(program::classRowOfResult(good)));
    // Changes the first match in a copy of the good text. Where the text is not found, the
    // expectation fails and replace throws, so a changed JSON format cannot leave a case silently
    // unaltered.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string s = good;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    // Each reason is only a part of the expected message. The counts are checked against the
    // tasks: \"rfr\" gives 2 right of 3, so a \"right\" of 3 or a \"total\" of 4 contradicts them.
    // Types count too: a round in quotes or a 0 for false is refused.
    const struct {
        std::string json, reason;
    } cases[] = {
        {"", "keine lesbare JSON-Datei"},
        {"[1, 2]", "keine Ergebnisdatei von digitrans"},
        // Nested deeper than any result, as a broken or hostile file may be.
        {std::string(200000, '[') + std::string(200000, ']'), "keine Ergebnisdatei"},
        {"{\"kind\": " + std::string(200000, '['), "keine lesbare JSON-Datei"},
        {R"({"kind": "hex", "level": 1})", "keine Ergebnisdatei von digitrans"},
        {replaced("\"hex\"", "\"chess\""), "Aufgabenart ist unbekannt"},
        {replaced("\"level\":1", "\"level\":4"), "„level“"},
        {replaced("\"round\":7", "\"round\":\"7\""), "„round“"},
        {replaced("\"name\":\"Ada\"", "\"name\":null"), "„name“"},
        {replaced("\"right\":2", "\"right\":3"), "passt nicht zu den Aufgaben"},
        {replaced("\"total\":3", "\"total\":4"), "„tasks“"},
        {replaced("\"correct\":false", "\"correct\":0"), "„tasks“"},
        {replaced("\"seconds\":12.00", "\"seconds\":-1"), "„seconds“"},
    };
    for (const auto& c : cases) {
        const auto row = program::classRowOfResult(c.json);
        // The result holds either a row or the reason for refusing it as text; std::get below
        // would throw if it held a row.
        ASSERT_TRUE(std::holds_alternative<std::string>(row)) << c.json;
        EXPECT_NE(std::get<std::string>(row).find(c.reason), std::string::npos)
            << c.json << ": " << std::get<std::string>(row);
    }
}

}  // namespace
