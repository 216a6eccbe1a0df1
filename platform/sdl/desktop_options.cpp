/*
 * Builds the desktop program's option table and reads a command line against it. The rows write
 * straight into the CommandLine they were built for, and a row's callback answers with an error
 * text, or an empty one when it accepts the value. parseCommandLine then checks for refused
 * options, stray arguments and company beside --help or --version, in that order, and turns the
 * first problem found into Action::Refuse.
 */
#include "platform/sdl/desktop_options.h"

#include <string_view>

#include "platform/common/printable_text.h"
#include "platform/common/random_seed.h"
#include "platform/common/translation.h"

namespace sdl {

namespace {

// A whole number 1 ... kMaxScale, or 0.
int scaleOf(std::string_view text) {
    // Exactly one digit passes: "8" gives 8, while "0", "9" and "08" give 0. Comparing a single
    // character works only while kMaxScale is at most 9.
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kMaxScale) return 0;
    return text[0] - '0';
}

// Follows kMaxScale by itself, whereas the help texts in the table spell out the 8.
std::string scales() {
    return platform::filled(_("a whole number from 1 to %s"), {std::to_string(kMaxScale)});
}

}  // namespace

cli::Table desktopOptions(CommandLine& into) {
    // The callbacks keep this reference, so `into` must outlive the table and stay where it is.
    DesktopOptions& o = into.options;
    return {
        {"fullscreen", "", N_("start in full screen (Alt+Enter switches back)"),
         cli::sets(o.fullScreen, true)},
        {"scale", "N",
         N_("open the window N times enlarged, N from 1 to 8, and\n"
            "enlarge by whole numbers only (default: the largest\n"
            "window that fits the desktop, the picture filling it)"),
         [&o](const std::string& v) -> std::string {
             // A bad value leaves 0 here, the same as the default; only the returned refusal tells
             // them apart.
             o.scale = scaleOf(v);
             return o.scale == 0 ? cli::refusal("scale", scales(), v) : "";
         }},
        {"scheme", N_("KEY"),
         N_("start with the colour scheme of KEY in the colour selection:\n"
            "c (default), f, s, w, b or RETURN"),
         [&o](const std::string& v) -> std::string {
             // Only an empty value is refused here; whether the scheme exists is not checked.
             if (v.empty()) return _("--scheme needs a colour scheme");
             o.scheme = v;
             return {};
         }},
        {"picture-dir", N_("DIR"), N_("save screen pictures in DIR (default: the pictures folder)"),
         [&o](const std::string& v) -> std::string {
             if (v.empty()) return _("--picture-dir needs a folder");
             o.pictureFolder = v;
             return {};
         }},
        {"picture-scale", "N", N_("save screen pictures N times enlarged, N from 1 to 8"),
         [&o](const std::string& v) -> std::string {
             o.pictureScale = scaleOf(v);
             return o.pictureScale == 0 ? cli::refusal("picture-scale", scales(), v) : "";
         }},
        {"seed", "N",
         N_("start the random generator from N (default: the clock), so\n"
            "that the exercises' round numbers repeat"),
         [&o](const std::string& v) -> std::string {
             // The test is for a parsed value, not for its number, so a seed of 0 is accepted.
             o.seed = platform::parseRandomSeed(v);
             return o.seed ? "" : cli::refusal("seed", _("a whole number from 0 to 4294967295"), v);
         }},
        {"no-blink", "",
         N_("show the blinking prompts steadily from the start\n"
            "(F9 stops and starts the blinking at any time)"),
         cli::sets(o.blinkingStopped, true)},
        {"help", "", N_("print this help and end"),
         cli::sets(into.action, CommandLine::Action::Help), 'h'},
        {"version", "", N_("print the version and end"),
         cli::sets(into.action, CommandLine::Action::Version)},
    };
}

CommandLine parseCommandLine(int argc, char** argv, const cli::Table& more) {
    CommandLine line;
    // Skips the program's name; with argc 0 the list is simply empty.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const cli::Reading reading =
        cli::read(args, cli::joined(desktopOptions(line), more), cli::Others::Refused);
    line.given = reading.given;
    // Returns a copy of line in which options read before the problem are still set, so action has
    // to be looked at before options.
    const auto refuse = [&line](std::string error) {
        line.action = CommandLine::Action::Refuse;
        line.error = std::move(error);
        return line;
    };
    if (!reading.refusal.empty()) return refuse(reading.refusal);
    if (!reading.rest.empty())
        return refuse(
            platform::filled(_("unknown argument %s"), {platform::quoted(reading.rest[0])}));
    // Counts every argument, values included: "--help" alone passes, "--help --scale 2" is
    // refused.
    if (line.action != CommandLine::Action::Run && args.size() != 1) {
        const char* name = line.action == CommandLine::Action::Help ? "--help" : "--version";
        return refuse(platform::filled(_("%s stands alone"), {name}));
    }
    return line;
}

}  // namespace sdl
