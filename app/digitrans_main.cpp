// digitrans: the program in a desktop window.
#include <cstdio>
#include <string>
#include <string_view>

#include "app/program.h"
#include "gfx/machine.h"
#include "platform/sdl/sdl_platform.h"
#include "version.h"

namespace {

void printUsage(std::FILE* out) {
    std::fputs(
        "usage: digitrans [--help] [--version]\n"
        "A teaching program (in German) on the basics of digital signal transmission.\n"
        "The keys of each screen are named in its footer. Alt+Enter switches between\n"
        "window and full screen; closing the window ends the program.\n",
        out);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printUsage(stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("digitrans %s\n", DIGITRANS_VERSION);
            return 0;
        }
        std::fprintf(stderr, "digitrans: unknown option '%s'\n", argv[i]);
        printUsage(stderr);
        return 2;
    }

    try {
        sdl::SdlPlatform platform;
        gfx::Machine m(platform);
        // The window is open by now, so the start-up error shows in it as on
        // a text screen and waits for a key there; the terminal gets it too.
        shell::StartUpFailureReport report;
        report.showOnTerminal = [](const std::string& text) { std::fputs(text.c_str(), stderr); };
        int status = 0;
        try {
            status = program::runProgramWith(m, report);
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
