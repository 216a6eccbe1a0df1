// digitrans: the program in a desktop window.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "app/console_text.h"
#include "app/preset_options.h"
#include "app/program.h"
#include "app/start_settings.h"
#include "app/worksheet_file.h"
#include "gfx/machine.h"
#include "platform/output/pdf_writer.h"
#include "platform/sdl/desktop_options.h"
#include "platform/sdl/picture_folder.h"
#include "platform/sdl/sdl_platform.h"
#include "version.h"

namespace {

void printUsage(std::FILE* out) {
    std::fputs(
        "usage: digitrans [--fullscreen] [--scale N] [--scheme KEY] [--picture-dir DIR]\n"
        "                 [--picture-scale N] [--no-blink]\n"
        "       digitrans --help | --version\n"
        "A teaching program (in German) on the basics of digital signal transmission.\n"
        "\n"
        "  --fullscreen         start in full screen (Alt+Enter switches back)\n"
        "  --scale N            open the window N times enlarged, N from 1 to 8, and\n"
        "                       enlarge by whole numbers only (default: the largest\n"
        "                       window that fits the desktop, the picture filling it)\n"
        "  --scheme KEY         start with the colour scheme of KEY in the colour selection:\n"
        "                       c (default), f, s, w, b or RETURN\n"
        "  --picture-dir DIR    save screen pictures in DIR (default: the pictures folder)\n"
        "  --picture-scale N    save screen pictures N times enlarged, N from 1 to 8\n"
        "  --seed N             start the random generator from N (default: the clock), so\n"
        "                       that the exercises' round numbers repeat\n"
        "  --no-blink           show the blinking prompts steadily from the start\n"
        "                       (F9 stops and starts the blinking at any time)\n"
        "\n"
        "The keys of each screen are named in its footer; a click on what the screen\n"
        "shows as a key does what the key does. Ctrl+S or Print saves the screen as a\n"
        "PNG picture, Ctrl+G switches between a filling and a whole-number picture,\n"
        "Alt+Enter between window and full screen; closing the window ends the program.\n"
        "\n"
        "A school sets the scheme and the pictures folder for every start in\n"
        "/etc/digitrans.conf or $XDG_CONFIG_HOME/digitrans.conf (lines such as\n"
        "'scheme = s', 'picture-dir = /srv/bilder' and 'blink = off'); the options win\n"
        "over them.\n",
        out);
    std::fputs("\nA teacher's preset (the same as the browser page's link):\n", out);
    std::fputs(program::kPresetUsage, out);
}

}  // namespace

int main(int argc, char** argv) {
    const output::PdfLibraries pdfLibraries;
    program::PresetArguments presetArguments = program::takePresetArguments(argc, argv);
    if (!presetArguments.refusal.empty()) {
        std::fprintf(stderr, "digitrans: %s (digitrans --help lists the options)\n",
                     program::printable(presetArguments.refusal).c_str());
        return 2;
    }
    if (const auto status = program::writeWorksheetIfAsked(presetArguments, "digitrans"))
        return *status;
    std::vector<char*> rest = presetArguments.restArgv();
    const sdl::CommandLine line = sdl::parseCommandLine(static_cast<int>(rest.size()), rest.data());
    switch (line.action) {
        case sdl::CommandLine::Action::Help: printUsage(stdout); return 0;
        case sdl::CommandLine::Action::Version:
            std::printf("digitrans %s\n", DIGITRANS_VERSION);
            return 0;
        case sdl::CommandLine::Action::Refuse:
            std::fprintf(stderr, "digitrans: %s (digitrans --help lists the options)\n",
                         program::printable(line.error).c_str());
            return 2;
        case sdl::CommandLine::Action::Run: break;
    }
    sdl::DesktopOptions options = line.options;
    std::string schemeKey = "c";
    if (!options.scheme.empty()) {
        const std::optional<std::string> key = program::schemeKeyOf(options.scheme);
        if (!key) {
            std::fprintf(stderr,
                         "digitrans: --scheme needs one of c, f, s, w, b or RETURN, not '%s' "
                         "(digitrans --help lists the options)\n",
                         program::printable(options.scheme).c_str());
            return 2;
        }
        schemeKey = *key;
    }
    // A folder given for the pictures is checked now, not at the first Ctrl+S.
    if (!options.pictureFolder.empty()) {
        const std::string problem = sdl::pictureFolderProblem(options.pictureFolder);
        if (!problem.empty()) {
            std::fprintf(stderr, "digitrans: --picture-dir: %s\n",
                         program::printable(problem).c_str());
            return 2;
        }
    }

    // What the school has set, where the command line says nothing.
    const program::StartSettings settings = program::readStartSettings(
        program::settingsFiles(program::kSystemSettingsFile, std::getenv("XDG_CONFIG_HOME"),
                               std::getenv("HOME")),
        [](const std::string& problem) {
            std::fprintf(stderr, "digitrans: %s\n", problem.c_str());
        });
    if (options.scheme.empty() && settings.schemeKey) schemeKey = *settings.schemeKey;
    if (options.pictureFolder.empty() && settings.pictureFolder) {
        const std::string problem = sdl::pictureFolderProblem(*settings.pictureFolder);
        if (problem.empty()) {
            options.pictureFolder = *settings.pictureFolder;
        } else {
            std::fprintf(stderr,
                         "digitrans: %s: picture-dir: %s; pictures go to the usual folder\n",
                         program::printable(settings.pictureFolderSetIn).c_str(),
                         program::printable(problem).c_str());
        }
    }

    try {
        sdl::SdlPlatform platform(options);
        gfx::Machine m(platform);
        m.setBlinkingStopped(options.blinkingStopped || settings.blinking == false);
        m.seedRandom(line.options.seed ? *line.options.seed
                                       : static_cast<uint32_t>(std::time(nullptr)));
        // The window is open by now, so the start-up error shows in it as on
        // a text screen and waits for a key there; the terminal gets it too.
        shell::StartUpFailureReport report;
        report.showOnTerminal = [](const std::string& text) { std::fputs(text.c_str(), stderr); };
        int status = 0;
        try {
            status =
                program::runProgramWith(m, report, schemeKey, {.preset = presetArguments.preset});
        } catch (const gfx::ProgramEnd&) {
            status = 0;  // the window was closed
        }
        platform.finishTones();
        return status;
    } catch (const sdl::DisplayError& e) {
        std::fprintf(stderr, "digitrans: %s\n", program::printable(e.what()).c_str());
        return 1;
    }
}
