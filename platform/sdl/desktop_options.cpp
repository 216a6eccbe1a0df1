#include "platform/sdl/desktop_options.h"

#include <getopt.h>

#include <cstdlib>
#include <string_view>

#include "platform/common/random_seed.h"

namespace sdl {

namespace {

enum Option { kFullScreen = 1000, kScale, kPictureScale, kPictureDir, kSeed, kHelp, kVersion };

const option kOptions[] = {
    {"fullscreen", no_argument, nullptr, kFullScreen},
    {"scale", required_argument, nullptr, kScale},
    {"picture-scale", required_argument, nullptr, kPictureScale},
    {"picture-dir", required_argument, nullptr, kPictureDir},
    {"seed", required_argument, nullptr, kSeed},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

// A whole number 1 ... kMaxScale, or 0.
int scaleOf(std::string_view text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kMaxScale) return 0;
    return text[0] - '0';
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
        const int c = getopt_long(argc, argv, "+:h", kOptions, nullptr);
        if (c == -1) break;
        // The argument getopt has just stepped over.
        const std::string_view given = optind > 0 && optind <= argc ? argv[optind - 1] : "";
        switch (c) {
            case kFullScreen: line.options.fullScreen = true; break;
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
            case kSeed:
                line.options.seed = platform::parseRandomSeed(optarg);
                if (!line.options.seed)
                    return refuse(
                        std::string("--seed needs a whole number from 0 to 4294967295, not '") +
                        optarg + "'");
                break;
            case 'h':
            case kHelp: line.action = CommandLine::Action::Help; return line;
            case kVersion: line.action = CommandLine::Action::Version; return line;
            case ':': return refuse(std::string(given) + " needs a value");
            default: return refuse("unknown option '" + std::string(given) + "'");
        }
    }
    if (optind < argc) return refuse("unknown argument '" + std::string(argv[optind]) + "'");
    return line;
}

}  // namespace sdl
