// The desktop program from the outside: its options, and what it says when
// there is no display to open a window on.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

struct ProgramRun {
    int status = -1;
    std::string output;  // stdout and stderr
};

ProgramRun run(const std::string& arguments, const std::string& environment = "") {
    const std::string command =
        environment + " '" DIGITRANS_DESKTOP_BINARY "' " + arguments + " 2>&1 </dev/null";
    ProgramRun result;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(DesktopProgram, OptionsAnswerWithoutOpeningAWindow) {
    const ProgramRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("digitrans ", 0), 0u) << version.output;

    const ProgramRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("usage: digitrans"), std::string::npos) << help.output;

    const ProgramRun unknown = run("--colour");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("unknown option '--colour'"), std::string::npos);

    const ProgramRun tooLarge = run("--scale 9");
    EXPECT_EQ(tooLarge.status, 2);
    EXPECT_EQ(tooLarge.output,
              "digitrans: --scale needs a whole number from 1 to 8, not '9' "
              "(digitrans --help lists the options)\n");
}

TEST(DesktopProgram, WithoutADisplayItSaysSoInOneLineAndExitsWithOne) {
    // Where the machine has a graphics device, the program could open a
    // full-screen view on it instead.
    if (access("/dev/dri", F_OK) == 0) GTEST_SKIP() << "this machine has a graphics device";
    const ProgramRun r = run("", "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output, "digitrans: cannot open a window: no display (DISPLAY is not set)\n");
}

}  // namespace
