// The desktop program from the outside: its options, and what it says when
// there is no display to open a window on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/command_run.h"
#include "tests/support/german_locale.h"

namespace {

testing_support::CommandRun run(const std::string& arguments, const std::string& environment = "") {
    return testing_support::runCommand(environment + " '" DIGITRANS_DESKTOP_BINARY "' " +
                                       arguments + " 2>&1 </dev/null");
}

TEST(DesktopProgram, OptionsAnswerWithoutOpeningAWindow) {
    const testing_support::CommandRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("digitrans ", 0), 0u) << version.output;

    const testing_support::CommandRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("usage: digitrans"), std::string::npos) << help.output;

    const testing_support::CommandRun unknown = run("--colour");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("unknown option '--colour'"), std::string::npos);

    const testing_support::CommandRun tooLarge = run("--scale 9");
    EXPECT_EQ(tooLarge.status, 2);
    EXPECT_EQ(tooLarge.output,
              "digitrans: --scale needs a whole number from 1 to 8, not '9' "
              "(digitrans --help lists the options)\n");
}

// A pictures folder that cannot take pictures is refused at the start,
// with its real cause, not at the first Ctrl+S; the display is never needed
// for that. An argument is echoed on one line, its control characters
// escaped.
TEST(DesktopProgram, ABadCommandLineIsOneLineWithTheRealCauseAndStatusTwo) {
    const struct {
        std::string args;
        std::string line;
    } cases[] = {
        {"--picture-dir /nonexistent-folder",
         "--picture-dir: the folder '/nonexistent-folder' does not exist"},
        {"--picture-dir /etc/passwd", "--picture-dir: '/etc/passwd' is not a folder"},
        {"--picture-dir /dev/full", "--picture-dir: '/dev/full' is not a folder"},
        {"--picture-dir /proc", "--picture-dir: the folder '/proc' takes no new files"},
        {"-xh", "unknown option '-x' (digitrans --help lists the options)"},
        {"--scheme x",
         "--scheme needs one of c, f, s, w, b or RETURN, not 'x' (digitrans --help "
         "lists the options)"},
        {"\"$(printf -- '--a\\nb')\"",
         "unknown option '--a\\nb' (digitrans --help lists the options)"},
    };
    for (const auto& c : cases) {
        const testing_support::CommandRun r = run(c.args, "SDL_VIDEODRIVER=none");
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.output, "digitrans: " + c.line + "\n") << c.args;
    }
}

// German in a German locale, English in the C locale: the help, with the
// rows of both option tables, and refusals, the file writer's reason too.
TEST(DesktopProgram, SpeaksTheLocalesLanguage) {
    if (const std::string why = testing_support::germanLocaleMissing(); !why.empty())
        GTEST_SKIP() << why;
    const testing_support::CommandRun german = run("--help", testing_support::kGermanTerminal);
    EXPECT_EQ(german.status, 0);
    for (const char* line :
         {"Aufruf: digitrans [--fullscreen]", "  --fullscreen         im Vollbild beginnen",
          "  --worksheet DATEI    das Arbeitsblatt der Runde", "Vorgaben der Lehrkraft"})
        EXPECT_NE(german.output.find(line), std::string::npos) << line << "\n" << german.output;
    EXPECT_EQ(german.output.find("usage"), std::string::npos) << german.output;

    const testing_support::CommandRun english = run("--help", testing_support::kEnglishTerminal);
    EXPECT_NE(english.output.find("  --fullscreen         start in full screen"), std::string::npos)
        << english.output;

    EXPECT_EQ(run("--scale 9", testing_support::kGermanTerminal).output,
              "digitrans: --scale braucht eine ganze Zahl von 1 bis 8, nicht '9' "
              "(digitrans --help nennt die Optionen)\n");
    EXPECT_EQ(run("--picture-dir /etc/passwd", testing_support::kGermanTerminal).output,
              "digitrans: --picture-dir: '/etc/passwd' ist kein Ordner\n");
}

TEST(DesktopProgram, WithoutADisplayItSaysSoInOneLineAndExitsWithOne) {
    // Where the machine has a graphics device, the program could open a
    // full-screen view on it instead.
    if (access("/dev/dri", F_OK) == 0) GTEST_SKIP() << "this machine has a graphics device";
    const testing_support::CommandRun r =
        run("", "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output, "digitrans: cannot open a window: no display (DISPLAY is not set)\n");
}

TEST(DesktopProgram, AnXDisplayItCannotReachIsNamedWithSdlsReason) {
    if (access("/dev/dri", F_OK) == 0) GTEST_SKIP() << "this machine has a graphics device";
    // Trying the X driver makes SDL load the system's D-Bus library, which
    // keeps a buffer to the end; the leak check of sanitizer builds is not
    // about that.
    const testing_support::CommandRun r = run(
        "", "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:4711 ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(r.status, 1);
    const std::string line = "digitrans: cannot open a window: cannot reach X display :4711 (";
    EXPECT_EQ(r.output.rfind(line, 0), 0u) << r.output;
    EXPECT_GT(r.output.size(), line.size() + 2) << r.output;
    EXPECT_EQ(r.output.substr(r.output.size() - 2), ")\n") << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
}

}  // namespace
