// digitrans-script: the program on the headless machine, driven by tokens.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/console_text.h"
#include "app/preset_options.h"
#include "app/program.h"
#include "app/screen_table.h"
#include "app/worksheet_file.h"
#include "platform/common/random_seed.h"
#include "platform/headless/script.h"
#include "platform/output/pdf_writer.h"
#include "screens/screen_text.h"

namespace {

void printUsage(std::FILE* out) {
    std::fputs(
        "usage: digitrans-script [--png FILE] [--trace FILE] [--gap SECONDS] [--seed N]\n"
        "                        [--type-ahead] [--picture-dir DIR] [--screen-text FILE]\n"
        "                        [--] TOKEN...\n"
        "       digitrans-script --list-screens | --help\n"
        "tokens: a single character, RET ESC BS TAB SPACE UP DOWN LEFT RIGHT F1..F12,\n"
        "        click=X,Y (a click on screen pixel X,Y), wait=SECONDS, shot=FILE\n"
        "--seed N starts the random generator from N (0 ... 4294967295; default 0)\n"
        "--type-ahead types each key at its time, whether or not the program asks for one\n"
        "--picture-dir DIR is where the exercise menu's worksheet key (w) saves its PDF\n"
        "                  (without it the key is refused)\n"
        "--screen-text FILE writes the last screen as the browser page's text version\n"
        "                   has it (its texts in reading order, notes and keys)\n"
        "--list-screens prints the table of screens: each name with the tokens of the menu\n"
        "               keys that open it (- for none)\n",
        out);
    std::fputs(program::kPresetUsage, out);
}

// One line per screen: its name and the tokens of its menu keys, "-" for a
// screen no key of the menu opens. The gallery reads it.
void printScreenTable() {
    for (const screens::ScreenRow& row : program::screenTable()) {
        std::string line(row.id.name);
        for (char key : row.menu.keys) line += " " + headless::tokenOfKey(key);
        if (row.menu.keys.empty()) line += " -";
        std::printf("%s\n", line.c_str());
    }
}

// A refused command line: one line on stderr, status 2.
struct Refusal {
    std::string message;
};

struct Invocation {
    enum class Action { Run, ListScreens, Help } action = Action::Run;
    headless::ScriptOptions options;
    std::vector<std::string> tokens;
    uint32_t seed = 0;
    std::string screenTextFile;
};

Invocation parseArguments(int argc, char** argv) {
    Invocation call;
    bool tokensOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&](std::string_view name) -> std::string {
            if (i + 1 >= argc) throw Refusal{std::string(name) + " needs a value"};
            return argv[++i];
        };
        const auto fileName = [&](std::string_view name) {
            std::string file = value(name);
            if (file.empty()) throw Refusal{std::string(name) + " needs a file name"};
            return file;
        };
        if (tokensOnly) {
            call.tokens.emplace_back(arg);
        } else if (arg == "--") {
            tokensOnly = true;
        } else if (arg == "--png") {
            call.options.pngFile = fileName(arg);
        } else if (arg == "--trace") {
            call.options.traceFile = fileName(arg);
        } else if (arg == "--gap") {
            const std::string text = value(arg);
            const std::optional<double> gap = headless::parseSeconds(text);
            if (!gap)
                throw Refusal{"--gap needs a number of seconds from 0 to 1000000: '" + text + "'"};
            call.options.gapSeconds = *gap;
        } else if (arg == "--seed") {
            const std::string text = value(arg);
            const std::optional<uint32_t> seed = platform::parseRandomSeed(text);
            if (!seed)
                throw Refusal{"--seed needs a whole number from 0 to 4294967295: '" + text + "'"};
            call.seed = *seed;
        } else if (arg == "--picture-dir") {
            std::string folder = value(arg);
            if (folder.empty()) throw Refusal{"--picture-dir needs a folder"};
            call.options.pictureFolder = std::move(folder);
        } else if (arg == "--screen-text") {
            call.screenTextFile = fileName(arg);
        } else if (arg == "--type-ahead") {
            call.options.typeAhead = true;
        } else if (arg == "--list-screens" || arg == "--help" || arg == "-h") {
            if (argc != 2) throw Refusal{std::string(arg) + " stands alone"};
            call.action = arg == "--list-screens" ? Invocation::Action::ListScreens
                                                  : Invocation::Action::Help;
        } else {
            call.tokens.emplace_back(arg);
        }
    }
    return call;
}

// The screen's text document; a file that cannot be written fails the run.
void writeScreenText(const std::string& file, const std::string& text) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    const int error = errno;
    if (out && std::fclose(out) != 0) written = false;
    if (!written) {
        std::remove(file.c_str());
        throw headless::ScriptError("cannot write " + file + ": " + std::strerror(error));
    }
}

int refuse(const std::string& message) {
    std::fprintf(stderr, "digitrans-script: %s (--help lists the options and tokens)\n",
                 program::printable(message).c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const output::PdfLibraries pdfLibraries;
    // The preset options first; the rest is the runner's own.
    program::PresetArguments presetArguments = program::takePresetArguments(argc, argv);
    if (!presetArguments.refusal.empty()) return refuse(presetArguments.refusal);
    if (const auto status = program::writeWorksheetIfAsked(presetArguments, "digitrans-script"))
        return *status;
    std::vector<char*> rest = presetArguments.restArgv();
    argc = static_cast<int>(rest.size());
    argv = rest.data();
    const exercises::Opening opening{.preset = presetArguments.preset};
    Invocation call;
    std::vector<headless::ScriptStep> steps;
    try {
        call = parseArguments(argc, argv);
        steps = headless::parseScript(call.tokens);
    } catch (const Refusal& r) {
        return refuse(r.message);
    } catch (const headless::ScriptError& e) {
        return refuse(e.what());
    }
    switch (call.action) {
        case Invocation::Action::ListScreens: printScreenTable(); return 0;
        case Invocation::Action::Help: printUsage(stdout); return 0;
        case Invocation::Action::Run: break;
    }
    // The trace goes to its file as it is made; nothing is held for later.
    call.options.keepTrace = false;
    try {
        gfx::DrawnTexts texts;
        std::string screenText;
        const bool wantsText = !call.screenTextFile.empty();
        const auto program = [&, seed = call.seed](gfx::Machine& m) {
            m.seedRandom(seed);
            if (wantsText) m.collectTexts(&texts);
            const auto keepText = [&] {
                if (wantsText)
                    screenText = screens::screenTextDocument(texts, &m.pointerAreaList());
            };
            try {
                const int status = program::runProgramWith(m, {}, "c", opening);
                keepText();
                return status;
            } catch (const gfx::ProgramEnd&) {
                keepText();
                throw;
            }
        };
        const int status = headless::runScript(steps, call.options, program).exitStatus;
        if (wantsText) writeScreenText(call.screenTextFile, screenText);
        return status;
    } catch (const headless::ScriptError& e) {
        std::fprintf(stderr, "digitrans-script: %s\n", program::printable(e.what()).c_str());
        return 1;
    }
}
