// The desktop program's command line: the projector options, where the
// pictures go, and clear refusals of what it cannot do.
#include "platform/sdl/desktop_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the command-line parser in-process on argument lists and checks the returned action, the
// options and the exact refusal text. Each test goes through one helper, which builds a main-style
// argument array from strings, so no shell splits or unquotes anything. The tests cover the
// defaults, then accepted spellings, then a table of refused lines.
sdl::CommandLine parse(std::vector<std::string> args) {
    args.insert(args.begin(), "digitrans");
    std::vector<char*> argv;
    // The pointers refer to the strings' own buffers, so they are taken only after the insertion
    // above, which may move the strings. They stay valid through the call because args lives until
    // the return.
    for (std::string& a : args) argv.push_back(a.data());
    // The closing null is not counted: for {"--scale", "3"} the parser gets a count of 3 and an
    // array of 4 pointers.
    argv.push_back(nullptr);
    return sdl::parseCommandLine(int(args.size()), argv.data());
}

TEST(DesktopOptions, NoneOpenTheFittingWindowWithPicturesInThePicturesFolder) {
    const sdl::CommandLine line = parse({});
    EXPECT_EQ(line.action, sdl::CommandLine::Action::Run);
    EXPECT_FALSE(line.options.fullScreen);
    EXPECT_EQ(line.options.scale, 0);
    EXPECT_EQ(line.options.pictureScale, 1);
    EXPECT_TRUE(line.options.pictureFolder.empty());
    EXPECT_FALSE(line.options.seed);  // the clock
}

TEST(DesktopOptions, EveryOptionInBothSpellings) {
    const sdl::CommandLine line =
        parse({"--fullscreen", "--scale", "3", "--picture-dir=/tmp/x y", "--picture-scale=8",
               "--scheme", "RETURN", "--seed=0", "--no-blink"});
    // A refused line ends the test here and prints the parser's reason, since the option values
    // below matter only for a line that runs.
    ASSERT_EQ(line.action, sdl::CommandLine::Action::Run) << line.error;
    EXPECT_TRUE(line.options.fullScreen);
    EXPECT_EQ(line.options.scale, 3);
    EXPECT_EQ(line.options.pictureScale, 8);
    EXPECT_EQ(line.options.pictureFolder, "/tmp/x y");
    EXPECT_EQ(line.options.scheme, "RETURN");
    EXPECT_EQ(line.options.seed, 0u);
    EXPECT_TRUE(line.options.blinkingStopped);

    // Scale, picture folder and picture scale swap their spelling from the first call, between
    // "=value" and a separate argument. The seed is now the largest 32-bit unsigned value, which a
    // signed 32-bit reading would not hold.
    const sdl::CommandLine other = parse(
        {"--scale=1", "--picture-dir", "Bilder", "--picture-scale", "2", "--seed", "4294967295"});
    EXPECT_EQ(other.options.scale, 1);
    EXPECT_EQ(other.options.pictureScale, 2);
    EXPECT_EQ(other.options.pictureFolder, "Bilder");
    EXPECT_EQ(other.options.seed, 4294967295u);

    EXPECT_EQ(parse({"--help"}).action, sdl::CommandLine::Action::Help);
    EXPECT_EQ(parse({"-h"}).action, sdl::CommandLine::Action::Help);
    EXPECT_EQ(parse({"--version"}).action, sdl::CommandLine::Action::Version);
}

TEST(DesktopOptions, RefusesWhatItCannotDoInOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Some rows pin precedence: "-xh" and "-hx" both name -x, so a valid -h in the same group does
    // not win, and a stray argument is reported even after --help. Unique beginnings such as
    // "--full" are refused, and repeating an option is refused even with the same value.
    const Case cases[] = {
        {{"--scale", "0"}, "--scale needs a whole number from 1 to 8, not '0'"},
        {{"--scale=9"}, "--scale needs a whole number from 1 to 8, not '9'"},
        {{"--scale", "2.5"}, "--scale needs a whole number from 1 to 8, not '2.5'"},
        {{"--scale", "-1"}, "--scale needs a whole number from 1 to 8, not '-1'"},
        {{"--scale", "02"}, "--scale needs a whole number from 1 to 8, not '02'"},
        {{"--scale"}, "--scale needs a value"},
        {{"--picture-scale", "x"}, "--picture-scale needs a whole number from 1 to 8, not 'x'"},
        {{"--picture-dir="}, "--picture-dir needs a folder"},
        {{"--picture-dir"}, "--picture-dir needs a value"},
        {{"--seed", "4294967296"},
         "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--seed=-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", ""}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--scheme="}, "--scheme needs a colour scheme"},
        {{"--colour"}, "unknown option '--colour'"},
        {{"--fullscreen=yes"}, "--fullscreen takes no value"},
        {{"--scale", "2", "--scale=2"}, "--scale is given twice"},
        {{"--seed=1", "--seed", "1"}, "--seed is given twice"},
        {{"--fullscreen", "--fullscreen"}, "--fullscreen is given twice"},
        {{"--picture-dir", "a", "--picture-dir", "b"}, "--picture-dir is given twice"},
        {{"-x"}, "unknown option '-x'"},
        {{"-xh"}, "unknown option '-x'"},
        {{"-hx"}, "unknown option '-x'"},
        {{"--sc", "2"}, "unknown option '--sc'"},
        {{"--picture-d=/tmp"}, "unknown option '--picture-d'"},
        {{"--full"}, "unknown option '--full'"},
        {{"--scale", "2", "--version"}, "--version stands alone"},
        {{"--help", "lesson4"}, "unknown argument 'lesson4'"},
        {{"-h", "--scale", "2"}, "--help stands alone"},
        {{"lesson4"}, "unknown argument 'lesson4'"},
    };
    for (const Case& c : cases) {
        const sdl::CommandLine line = parse(c.args);
        // A failed row does not stop the loop. The row's first argument labels the failure, so a
        // row needs at least one argument.
        EXPECT_EQ(line.action, sdl::CommandLine::Action::Refuse) << c.args[0];
        EXPECT_EQ(line.error, c.error) << c.args[0];
    }
}

}  // namespace
