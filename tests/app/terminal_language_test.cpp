// The runner's terminal speaks German in a German locale and English in
// the C locale: its help from the option tables, its refusals and the file
// writers' reasons.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/command_run.h"
#include "tests/support/german_locale.h"

namespace {

using testing_support::CommandRun;

CommandRun runner(const std::string& environment, const std::string& arguments) {
    return testing_support::runCommand(environment + " '" DIGITRANS_SCRIPT_BINARY "' " + arguments +
                                       " 2>&1 </dev/null");
}

TEST(TerminalLanguage, RunnerSpeaksTheLocalesLanguage) {
    if (const std::string why = testing_support::germanLocaleMissing(); !why.empty())
        GTEST_SKIP() << why;
    struct Case {
        const char* arguments;
        int status;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        // The usage, a row of the runner's table and one of the preset's.
        {"--help", 0, "Aufruf: digitrans-script [--png DATEI]",
         "usage: digitrans-script [--png FILE]"},
        {"--help", 0, "  --gap SEKUNDEN       virtuelle Sekunden zwischen zwei Tasten",
         "  --gap SECONDS        virtual seconds between two keys"},
        {"--help", 0, "  --round N            ihre Rundennummer, 0 bis 9999",
         "  --round N            its round number, 0 to 9999"},
        // A refusal of the reader with the value's description from the table.
        {"--round=x", 2,
         "digitrans-script: --round braucht eine Rundennummer von 0 bis 9999, nicht 'x' "
         "(--help nennt die Optionen und Tokens)\n",
         "digitrans-script: --round needs a round number from 0 to 9999, not 'x' "
         "(--help lists the options and tokens)\n"},
        {"--gap 1 --gap 2", 2, "--gap ist zweimal angegeben", "--gap is given twice"},
        // The class table's part of the help.
        {"--help", 0, "--class-results ORDNER fasst die Ergebnisdateien (*.json) in ORDNER",
         "--class-results DIR puts the result files (*.json) in DIR"},
        // A file writer's refusal, its reason within the runner's frame.
        {"--png /nonexistent/x.png", 1,
         "digitrans-script: das Bildschirmbild '/nonexistent/x.png' lässt sich nicht schreiben: "
         "den Ordner '/nonexistent' gibt es nicht\n",
         "digitrans-script: cannot write the screenshot '/nonexistent/x.png': the folder "
         "'/nonexistent' does not exist\n"},
        {"--png /dev/null", 1, "es ist eine Gerätedatei, keine reguläre Datei",
         "it is a device, not a regular file"},
    };
    for (const Case& c : cases) {
        const CommandRun german = runner(testing_support::kGermanTerminal, c.arguments);
        const CommandRun english = runner(testing_support::kEnglishTerminal, c.arguments);
        EXPECT_EQ(german.status, c.status) << c.arguments;
        EXPECT_EQ(english.status, c.status) << c.arguments;
        EXPECT_NE(german.output.find(c.german), std::string::npos) << german.output;
        EXPECT_NE(english.output.find(c.english), std::string::npos) << english.output;
        EXPECT_EQ(german.output.find(c.english), std::string::npos) << german.output;
    }
}

}  // namespace
