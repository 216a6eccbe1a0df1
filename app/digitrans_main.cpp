// digitrans: the program in a desktop window.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "app/preset_options.h"
#include "app/program.h"
#include "gfx/machine.h"
#include "platform/sdl/desktop_options.h"
#include "platform/sdl/sdl_platform.h"
#include "version.h"

namespace {

void printUsage(std::FILE* out) {
    std::fputs(
        "usage: digitrans [--fullscreen] [--scale N] [--picture-dir DIR] [--picture-scale N]\n"
        "       digitrans --help | --version\n"
        "A teaching program (in German) on the basics of digital signal transmission.\n"
        "\n"
        "  --fullscreen         start in full screen (Alt+Enter switches back)\n"
        "  --scale N            open the window N times enlarged, N from 1 to 8, and\n"
        "                       enlarge by whole numbers only (default: the largest\n"
        "                       window that fits the desktop, the picture filling it)\n"
        "  --picture-dir DIR    save screen pictures in DIR (default: the pictures folder)\n"
        "  --picture-scale N    save screen pictures N times enlarged, N from 1 to 8\n"
        "  --seed N             start the random generator from N (default: the clock), so\n"
        "                       that the exercises' round numbers repeat\n"
        "\n"
        "The keys of each screen are named in its footer; a click on what the screen\n"
        "shows as a key does what the key does. Ctrl+S or Print saves the screen as a\n"
        "PNG picture, Ctrl+G switches between a filling and a whole-number picture,\n"
        "Alt+Enter between window and full screen; closing the window ends the program.\n",
        out);
    std::fputs("\nA teacher's preset (the same as the browser page's link):\n", out);
    std::fputs(program::kPresetUsage, out);
}

}  // namespace

int main(int argc, char** argv) {
    const program::PresetArguments presetArguments = program::takePresetArguments(argc, argv);
    if (!presetArguments.refusal.empty()) {
        std::fprintf(stderr, "digitrans: %s (digitrans --help lists the options)\n",
                     presetArguments.refusal.c_str());
        return 2;
    }
    std::vector<char*> rest;
    for (const std::string& arg : presetArguments.rest)
        rest.push_back(const_cast<char*>(arg.c_str()));
    const sdl::CommandLine line = sdl::parseCommandLine(static_cast<int>(rest.size()), rest.data());
    switch (line.action) {
        case sdl::CommandLine::Action::Help: printUsage(stdout); return 0;
        case sdl::CommandLine::Action::Version:
            std::printf("digitrans %s\n", DIGITRANS_VERSION);
            return 0;
        case sdl::CommandLine::Action::Refuse:
            std::fprintf(stderr, "digitrans: %s (digitrans --help lists the options)\n",
                         line.error.c_str());
            return 2;
        case sdl::CommandLine::Action::Run: break;
    }

    try {
        sdl::SdlPlatform platform(line.options);
        gfx::Machine m(platform);
        m.seedRandom(line.options.seed ? *line.options.seed
                                       : static_cast<uint32_t>(std::time(nullptr)));
        // The window is open by now, so the start-up error shows in it as on
        // a text screen and waits for a key there; the terminal gets it too.
        shell::StartUpFailureReport report;
        report.showOnTerminal = [](const std::string& text) { std::fputs(text.c_str(), stderr); };
        int status = 0;
        try {
            status = program::runProgramWith(m, report, {.preset = presetArguments.preset});
        } catch (const gfx::ProgramEnd&) {
            status = 0;  // the window was closed
        }
        platform.finishTones();
        return status;
    } catch (const sdl::DisplayError& e) {
        std::fprintf(stderr, "digitrans: %s\n", e.what());
        return 1;
    }
}
