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
#include "platform/common/translation.h"
#include "platform/output/pdf_writer.h"
#include "platform/sdl/desktop_options.h"
#include "platform/sdl/picture_folder.h"
#include "platform/sdl/sdl_platform.h"
#include "version.h"

namespace {

// Takes both option tables so that the help text comes from the same rows that the parser uses;
// only the frame around them is written out here.
void printUsage(std::FILE* out, const cli::Table& own, const cli::Table& preset) {
    std::fputs(_("usage: digitrans [--fullscreen] [--scale N] [--scheme KEY] [--picture-dir DIR]\n"
                 "                 [--picture-scale N] [--seed N] [--no-blink]\n"
                 "       digitrans --help | --version\n"
                 "A teaching program (in German) on the basics of digital signal transmission.\n"
                 "An option's value follows it or an '=' (--scale 2, --scale=2).\n"
                 "\n"),
               out);
    std::fputs(cli::helpOf(own).c_str(), out);
    std::fputs(_("\n"
                 "The keys of each screen are named in its footer; a click on what the screen\n"
                 "shows as a key does what the key does. Ctrl+S or Print saves the screen as a\n"
                 "PNG picture, Ctrl+G switches between a filling and a whole-number picture,\n"
                 "Alt+Enter between window and full screen; closing the window ends the program.\n"
                 "\n"
                 "A school sets the scheme and the pictures folder for every start in\n"
                 "/etc/digitrans.conf or $XDG_CONFIG_HOME/digitrans.conf (lines such as\n"
                 "'scheme = s', 'picture-dir = /srv/bilder' and 'blink = off'); the options win\n"
                 "over them.\n"),
               out);
    std::fputs(_("\nA teacher's preset (the same as the browser page's link):\n"), out);
    std::fputs(cli::helpOf(preset).c_str(), out);
}

// Returns 2, the status for a refused command line, so main can return the call directly. Status 1
// is left for a display error or a failed start-up.
int refuse(const std::string& message) {
    std::fprintf(stderr, _("digitrans: %s (digitrans --help lists the options)\n"),
                 program::printable(message).c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    platform::startTranslation();
    // Held for the whole of main: it is built before a worksheet may be written and destroyed
    // after everything declared below it.
    const output::PdfLibraries pdfLibraries;
    program::PresetArguments presetArguments;
    // The rows keep references to presetArguments, so that object is declared first and must
    // outlive the table. Parsing fills its `read` part; `preset` stays empty until
    // finishPresetArguments has agreed.
    const cli::Table presetTable = program::presetOptions(presetArguments);
    const sdl::CommandLine line = sdl::parseCommandLine(argc, argv, presetTable);
    switch (line.action) {
        case sdl::CommandLine::Action::Help: {
            // desktopOptions needs an object for its rows to write into. Help only prints the
            // rows, so this one is thrown away.
            sdl::CommandLine unused;
            printUsage(stdout, sdl::desktopOptions(unused), presetTable);
            return 0;
        }
        case sdl::CommandLine::Action::Version:
            std::printf("digitrans %s\n", DIGITRANS_VERSION);
            return 0;
        case sdl::CommandLine::Action::Refuse: return refuse(line.error);
        case sdl::CommandLine::Action::Run: break;
    }
    cli::Reading reading;
    // finishPresetArguments expects a Reading, but here only the names of the given options are
    // passed on; its `rest` stays empty.
    reading.given = line.given;
    if (const std::string refusal = program::finishPresetArguments(presetArguments, reading);
        !refusal.empty())
        return refuse(refusal);
    // Comes before the window is created and before the settings files are read, so writing a
    // sheet needs neither. A returned status ends the program; an empty one means that no sheet
    // was asked for.
    if (const auto status = program::writeWorksheetIfAsked(presetArguments, "digitrans"))
        return *status;
    // A copy, because `line` is const and the settings may still fill in the pictures folder
    // below.
    sdl::DesktopOptions options = line.options;
    std::string schemeKey = "c";
    // "c" stands unless something replaces it: the option if given, otherwise the settings file. A
    // bad key on the command line ends the start.
    if (!options.scheme.empty()) {
        const std::optional<std::string> key = program::schemeKeyOf(options.scheme);
        if (!key) {
            return refuse(
                cli::refusal("scheme", _("one of c, f, s, w, b or RETURN"), options.scheme));
        }
        schemeKey = *key;
    }
    // A folder given for the pictures is checked now, not at the first Ctrl+S.
    if (!options.pictureFolder.empty()) {
        const std::string problem = sdl::pictureFolderProblem(options.pictureFolder);
        if (!problem.empty()) {
            std::fprintf(stderr, _("digitrans: --picture-dir: %s\n"),
                         program::printable(problem).c_str());
            return 2;
        }
    }

    // What the school has set, where the command line says nothing.
    const program::StartSettings settings = program::readStartSettings(
        program::settingsFiles(program::kSystemSettingsFile, std::getenv("XDG_CONFIG_HOME"),
                               std::getenv("HOME")),
        [](const std::string& problem) {
            // Problems in the settings files are only printed and the start goes on, unlike a
            // wrong option, which ends it with status 2.
            std::fprintf(stderr, "digitrans: %s\n", problem.c_str());
        });
    if (options.scheme.empty() && settings.schemeKey) schemeKey = *settings.schemeKey;
    if (options.pictureFolder.empty() && settings.pictureFolder) {
        // The same check as for the option, but with a milder result: an unusable folder from the
        // settings leaves options.pictureFolder empty and only prints a warning, so that a mistake
        // in a school's file does not keep the program from starting.
        const std::string problem = sdl::pictureFolderProblem(*settings.pictureFolder);
        if (problem.empty()) {
            options.pictureFolder = *settings.pictureFolder;
        } else {
            std::fprintf(stderr,
                         _("digitrans: %s: picture-dir: %s; pictures go to the usual folder\n"),
                         program::printable(settings.pictureFolderSetIn).c_str(),
                         program::printable(problem).c_str());
        }
    }

    try {
        // Takes the options as they are now, so the merging with the settings has to be complete
        // before this line.
        sdl::SdlPlatform platform(options);
        gfx::Machine m(platform);
        // Either source can stop the blinking. A command line without the option does not turn it
        // back on against the settings.
        m.setBlinkingStopped(options.blinkingStopped || settings.blinking == false);
        // A given seed makes the random numbers repeatable; otherwise the clock in seconds is
        // used, so two starts within the same second get the same seed.
        m.seedRandom(line.options.seed ? *line.options.seed
                                       : static_cast<uint32_t>(std::time(nullptr)));
        // The window is open by now, so the start-up error shows in it as on
        // a text screen and waits for a key there; the terminal gets it too.
        shell::StartUpFailureReport report;
        report.showOnTerminal = [](const std::string& text) { std::fputs(text.c_str(), stderr); };
        int status = 0;
        // The inner try sits inside the platform's lifetime. Closing the window unwinds only to
        // here, so finishTones still runs while the platform exists, just as after a normal end. A
        // DisplayError passes by this and goes to the outer handler.
        try {
            status =
                program::runProgramWith(m, report, schemeKey, {.preset = presetArguments.preset});
        } catch (const gfx::ProgramEnd&) {
            status = 0;  // the window was closed
        }
        platform.finishTones();
        return status;
    } catch (const sdl::DisplayError& e) {
        // Printed to the terminal because the platform, and any window with it, is already
        // destroyed when this handler runs.
        std::fprintf(stderr, "digitrans: %s\n", program::printable(e.what()).c_str());
        return 1;
    }
}
