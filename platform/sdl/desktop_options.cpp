#include "platform/sdl/desktop_options.h"

#include <string_view>

#include "platform/common/printable_text.h"
#include "platform/common/random_seed.h"

namespace sdl {

namespace {

// A whole number 1 ... kMaxScale, or 0.
int scaleOf(std::string_view text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kMaxScale) return 0;
    return text[0] - '0';
}

const std::string kScales = "a whole number from 1 to " + std::to_string(kMaxScale);

}  // namespace

cli::Table desktopOptions(CommandLine& into) {
    DesktopOptions& o = into.options;
    return {
        {"fullscreen", "", "start in full screen (Alt+Enter switches back)",
         cli::sets(o.fullScreen, true)},
        {"scale", "N",
         "open the window N times enlarged, N from 1 to 8, and\n"
         "enlarge by whole numbers only (default: the largest\n"
         "window that fits the desktop, the picture filling it)",
         [&o](const std::string& v) -> std::string {
             o.scale = scaleOf(v);
             return o.scale == 0 ? cli::refusal("scale", kScales, v) : "";
         }},
        {"scheme", "KEY",
         "start with the colour scheme of KEY in the colour selection:\n"
         "c (default), f, s, w, b or RETURN",
         [&o](const std::string& v) -> std::string {
             if (v.empty()) return "--scheme needs a colour scheme";
             o.scheme = v;
             return {};
         }},
        {"picture-dir", "DIR", "save screen pictures in DIR (default: the pictures folder)",
         [&o](const std::string& v) -> std::string {
             if (v.empty()) return "--picture-dir needs a folder";
             o.pictureFolder = v;
             return {};
         }},
        {"picture-scale", "N", "save screen pictures N times enlarged, N from 1 to 8",
         [&o](const std::string& v) -> std::string {
             o.pictureScale = scaleOf(v);
             return o.pictureScale == 0 ? cli::refusal("picture-scale", kScales, v) : "";
         }},
        {"seed", "N",
         "start the random generator from N (default: the clock), so\n"
         "that the exercises' round numbers repeat",
         [&o](const std::string& v) -> std::string {
             o.seed = platform::parseRandomSeed(v);
             return o.seed ? "" : cli::refusal("seed", "a whole number from 0 to 4294967295", v);
         }},
        {"no-blink", "",
         "show the blinking prompts steadily from the start\n"
         "(F9 stops and starts the blinking at any time)",
         cli::sets(o.blinkingStopped, true)},
        {"help", "", "print this help and end", cli::sets(into.action, CommandLine::Action::Help),
         'h'},
        {"version", "", "print the version and end",
         cli::sets(into.action, CommandLine::Action::Version)},
    };
}

CommandLine parseCommandLine(int argc, char** argv, const cli::Table& more) {
    CommandLine line;
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const cli::Reading reading =
        cli::read(args, cli::joined(desktopOptions(line), more), cli::Others::Refused);
    line.given = reading.given;
    const auto refuse = [&line](std::string error) {
        line.action = CommandLine::Action::Refuse;
        line.error = std::move(error);
        return line;
    };
    if (!reading.refusal.empty()) return refuse(reading.refusal);
    if (!reading.rest.empty())
        return refuse("unknown argument " + platform::quoted(reading.rest[0]));
    if (line.action != CommandLine::Action::Run && args.size() != 1) {
        const char* name = line.action == CommandLine::Action::Help ? "--help" : "--version";
        return refuse(std::string(name) + " stands alone");
    }
    return line;
}

}  // namespace sdl
