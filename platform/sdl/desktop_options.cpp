#include "platform/sdl/desktop_options.h"

#include <getopt.h>

#include <cstdlib>
#include <string_view>

#include "platform/common/random_seed.h"

namespace sdl {

namespace {

enum Option {
    kFullScreen = 1000,
    kScale,
    kPictureScale,
    kPictureDir,
    kScheme,
    kSeed,
    kNoBlink,
    kHelp,
    kVersion
};

const option kOptions[] = {
    {"fullscreen", no_argument, nullptr, kFullScreen},
    {"scale", required_argument, nullptr, kScale},
    {"picture-scale", required_argument, nullptr, kPictureScale},
    {"picture-dir", required_argument, nullptr, kPictureDir},
    {"scheme", required_argument, nullptr, kScheme},
    {"seed", required_argument, nullptr, kSeed},
    {"no-blink", no_argument, nullptr, kNoBlink},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

// A whole number 1 ... kMaxScale, or 0.
int scaleOf(std::string_view text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kMaxScale) return 0;
    return text[0] - '0';
}

// The name of the long option getopt has just taken, as written on the
// command line, without its dashes and value.
std::string_view optionAsWritten(int argc, char** argv, const option& taken) {
    // A value given as the next argument has moved optind on by two.
    const int at = taken.has_arg != no_argument && optind >= 2 && optind - 1 < argc &&
                           optarg == argv[optind - 1]
                       ? optind - 2
                       : optind - 1;
    std::string_view written = at >= 1 && at < argc ? argv[at] : "";
    if (written.substr(0, 2) == "--") written.remove_prefix(2);
    return written.substr(0, written.find('='));
}

// The option getopt did not know. Inside a bundle of short options
// ("-xh"), optind does not yet point past the bundle: the character is
// what getopt reports.
std::string unknownOption(int argc, char** argv) {
    if (optopt > 0 && optopt < 128) return std::string("-") + static_cast<char>(optopt);
    return optind >= 1 && optind <= argc ? argv[optind - 1] : "";
}

// The option that lacks its value (the last argument).
std::string nameOfMissing(int argc, char** argv) {
    std::string given = optind >= 1 && optind <= argc ? argv[optind - 1] : "";
    return given.substr(0, given.find('='));
}

CommandLine refuse(std::string error) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = std::move(error);
    return line;
}

}  // namespace

CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine line;
    // getopt keeps its place in globals; 0 starts it afresh.
    optind = 0;
    opterr = 0;
    for (;;) {
        int index = -1;
        const int c = getopt_long(argc, argv, "+:h", kOptions, &index);
        if (c == -1) break;
        if (index >= 0) {
            // getopt_long takes any unique abbreviation ("--sc"); only the
            // names as the help lists them are promised.
            const std::string_view written = optionAsWritten(argc, argv, kOptions[index]);
            if (written != kOptions[index].name)
                return refuse("unknown option '--" + std::string(written) + "'");
        }
        switch (c) {
            case kFullScreen: line.options.fullScreen = true; break;
            case kNoBlink: line.options.blinkingStopped = true; break;
            case kScale:
            case kPictureScale: {
                const int scale = scaleOf(optarg);
                if (scale == 0) {
                    const char* name = c == kScale ? "--scale" : "--picture-scale";
                    return refuse(std::string(name) + " needs a whole number from 1 to " +
                                  std::to_string(kMaxScale) + ", not '" + optarg + "'");
                }
                (c == kScale ? line.options.scale : line.options.pictureScale) = scale;
                break;
            }
            case kPictureDir:
                if (*optarg == '\0') return refuse("--picture-dir needs a folder");
                line.options.pictureFolder = optarg;
                break;
            case kScheme:
                if (*optarg == '\0') return refuse("--scheme needs a colour scheme");
                line.options.scheme = optarg;
                break;
            case kSeed:
                line.options.seed = platform::parseRandomSeed(optarg);
                if (!line.options.seed)
                    return refuse(
                        std::string("--seed needs a whole number from 0 to 4294967295, not '") +
                        optarg + "'");
                break;
            case 'h':
            case kHelp: line.action = CommandLine::Action::Help; break;
            case kVersion: line.action = CommandLine::Action::Version; break;
            case ':': return refuse(nameOfMissing(argc, argv) + " needs a value");
            default: return refuse("unknown option '" + unknownOption(argc, argv) + "'");
        }
    }
    if (optind < argc) return refuse("unknown argument '" + std::string(argv[optind]) + "'");
    if (line.action != CommandLine::Action::Run && argc != 2) {
        const char* name = line.action == CommandLine::Action::Help ? "--help" : "--version";
        return refuse(std::string(name) + " stands alone");
    }
    return line;
}

}  // namespace sdl
