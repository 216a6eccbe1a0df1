// digitrans-script: the program on the headless machine, driven by tokens.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/class_results.h"
#include "app/console_text.h"
#include "app/preset_options.h"
#include "app/program.h"
#include "app/screen_table.h"
#include "app/worksheet_file.h"
#include "platform/common/random_seed.h"
#include "platform/common/translation.h"
#include "platform/headless/script.h"
#include "platform/output/file_output.h"
#include "platform/output/pdf_writer.h"
#include "screens/screen_text.h"

namespace {

using platform::filled;

struct Invocation {
    enum class Action { Run, ListScreens, Help } action = Action::Run;
    headless::ScriptOptions options;
    std::vector<std::string> tokens;
    uint32_t seed = 0;
    std::string screenTextFile;  // --screen-text: the last screen as text
};

// The runner's own options; its tokens are read by parseScript.
cli::Table runnerOptions(Invocation& call) {
    headless::ScriptOptions& o = call.options;
    const auto fileInto = [](std::string& file, const char* name) {
        return [&file, name](const std::string& v) -> std::string {
            if (v.empty()) return filled(_("--%s needs a file name"), {name});
            file = v;
            return {};
        };
    };
    return {
        {"png", N_("FILE"), N_("write a PNG of the screen at the end to FILE"),
         fileInto(o.pngFile, "png")},
        {"trace", N_("FILE"), N_("write the trace to FILE, one JSON object a line"),
         fileInto(o.traceFile, "trace")},
        {"gap", N_("SECONDS"), N_("virtual seconds between two keys (default 0.5)"),
         [&o](const std::string& v) -> std::string {
             const std::optional<double> gap = headless::parseSeconds(v);
             if (!gap) return cli::refusal("gap", _("a number of seconds from 0 to 1000000"), v);
             o.gapSeconds = *gap;
             return {};
         }},
        {"seed", "N", N_("start the random generator from N (0 ... 4294967295; default 0)"),
         [&call](const std::string& v) -> std::string {
             const std::optional<uint32_t> seed = platform::parseRandomSeed(v);
             if (!seed) return cli::refusal("seed", _("a whole number from 0 to 4294967295"), v);
             call.seed = *seed;
             return {};
         }},
        {"screen-text", N_("FILE"),
         N_("write the last screen as the browser page's text version\n"
            "has it (its texts in reading order, notes and keys)"),
         fileInto(call.screenTextFile, "screen-text")},
        {"type-ahead", "", N_("type each key at its time, whether or not the program asks for one"),
         cli::sets(o.typeAhead, true)},
        {"picture-dir", N_("DIR"),
         N_("where the exercise menu's worksheet key (w) saves its PDF\n"
            "(without it the key is refused, and the run fails)"),
         [&o](const std::string& v) -> std::string {
             if (v.empty()) return _("--picture-dir needs a folder");
             // Checked now, as the desktop program does, not when the key
             // comes at the end of a long script.
             try {
                 output::checkFolderTakesFiles(v);
             } catch (const output::FileError& e) {
                 return filled(_("--picture-dir: %s"), {e.reason});
             }
             o.pictureFolder = v;
             return {};
         }},
        {"list-screens", "",
         N_("print the table of screens: each name with the tokens of the menu\n"
            "keys that open it (- for none)"),
         cli::sets(call.action, Invocation::Action::ListScreens)},
        {"help", "", N_("print this help and end"),
         cli::sets(call.action, Invocation::Action::Help), 'h'},
    };
}

void printUsage(std::FILE* out, const cli::Table& own, const cli::Table& preset) {
    std::fputs(_("usage: digitrans-script [--png FILE] [--trace FILE] [--gap SECONDS] [--seed N]\n"
                 "                        [--type-ahead] [--picture-dir DIR] [--screen-text FILE]\n"
                 "                        [--] TOKEN...\n"
                 "       digitrans-script --class-results DIR [--round N] [--output FILE.csv]\n"
                 "       digitrans-script --list-screens | --help\n"
                 "tokens: a single character, RET ESC BS TAB SPACE UP DOWN LEFT RIGHT F1..F12,\n"
                 "        click=X,Y (a click on screen pixel X,Y), wait=SECONDS, shot=FILE\n"
                 "An option's value follows it or an '=' (--gap 1, --gap=1).\n"
                 "\n"),
               out);
    std::fputs(cli::helpOf(own).c_str(), out);
    std::fputs(cli::helpOf(preset).c_str(), out);
    std::fputs(_(program::kClassResultsUsage), out);
}

// One line per screen: its name and the tokens of the first way to open it
// from the main menu ("w 1" for a lesson of the menu that "w" opens), "-"
// for a screen no menu opens. The gallery reads it.
void printScreenTable() {
    const auto table = program::screenTable();
    for (const screens::ScreenRow& row : table) {
        std::string line(row.id.name);
        const std::vector<std::string> ways = screens::keysFromMainMenu(table, row);
        if (ways.empty())
            line += " -";
        else
            for (char key : ways.front()) line += " " + headless::tokenOfKey(key);
        std::printf("%s\n", line.c_str());
    }
}

int refuse(const std::string& message) {
    std::fprintf(stderr, _("digitrans-script: %s (--help lists the options and tokens)\n"),
                 program::printable(message).c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    platform::startTranslation();
    const output::PdfLibraries pdfLibraries;
    if (const auto status = program::writeClassResultsIfAsked(argc, argv, "digitrans-script"))
        return *status;
    program::PresetArguments presetArguments;
    const cli::Table presetTable = program::presetOptions(presetArguments);
    Invocation call;
    // Whatever is no option is a token, and everything after "--".
    const cli::Reading reading =
        cli::read(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc),
                  cli::joined(runnerOptions(call), presetTable), cli::Others::Kept);
    if (!reading.refusal.empty()) return refuse(reading.refusal);
    if (call.action != Invocation::Action::Run && argc != 2)
        return refuse(
            filled(_("%s stands alone"),
                   {call.action == Invocation::Action::Help ? "--help" : "--list-screens"}));
    if (const std::string refusal = program::finishPresetArguments(presetArguments, reading);
        !refusal.empty())
        return refuse(refusal);
    if (const auto status = program::writeWorksheetIfAsked(presetArguments, "digitrans-script"))
        return *status;
    const exercises::Opening opening{.preset = presetArguments.preset};
    std::vector<headless::ScriptStep> steps;
    try {
        steps = headless::parseScript(reading.rest);
    } catch (const headless::ScriptError& e) {
        return refuse(e.what());
    }
    switch (call.action) {
        case Invocation::Action::ListScreens: printScreenTable(); return 0;
        case Invocation::Action::Help: {
            Invocation unused;
            printUsage(stdout, runnerOptions(unused), presetTable);
            return 0;
        }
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
        const headless::ScriptResult result = headless::runScript(steps, call.options, program);
        if (wantsText) {
            try {
                output::replaceFile(call.screenTextFile, screenText);
            } catch (const output::FileError& e) {
                std::fprintf(
                    stderr, "digitrans-script: %s\n",
                    program::printable(filled(_("cannot write the screen text %s: %s"),
                                              {platform::quoted(call.screenTextFile), e.reason}))
                        .c_str());
                return 1;
            }
        }
        if (const auto& unwritten = result.unwrittenDocuments; !unwritten.empty()) {
            std::string line = filled(_("a worksheet was not written: %s"), {unwritten.front()});
            if (unwritten.size() > 1)
                line += filled(_(" (and %s more)"), {std::to_string(unwritten.size() - 1)});
            std::fprintf(stderr, "digitrans-script: %s\n", program::printable(line).c_str());
            return 1;
        }
        return result.exitStatus;
    } catch (const headless::ScriptError& e) {
        std::fprintf(stderr, "digitrans-script: %s\n", program::printable(e.what()).c_str());
        return 1;
    }
}
