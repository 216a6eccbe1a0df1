// digitrans-script: the program on the headless machine, driven by tokens.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/preset_options.h"
#include "app/program.h"
#include "app/screen_table.h"
#include "platform/common/random_seed.h"
#include "platform/headless/script.h"

namespace {

void printUsage(std::FILE* out) {
    std::fputs(
        "usage: digitrans-script [--png FILE] [--trace FILE] [--gap SECONDS] [--seed N]\n"
        "                        [--type-ahead] [--] TOKEN...\n"
        "       digitrans-script --list-screens\n"
        "tokens: a single character, RET ESC BS TAB SPACE UP DOWN LEFT RIGHT F1..F12,\n"
        "        click=X,Y (a click on screen pixel X,Y), wait=SECONDS, shot=FILE\n"
        "--seed N starts the random generator from N (0 ... 4294967295; default 0)\n"
        "--type-ahead types each key at its time, whether or not the program asks for one\n"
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

}  // namespace

int main(int argc, char** argv) {
    const program::PresetArguments presetArguments = program::takePresetArguments(argc, argv);
    if (!presetArguments.refusal.empty()) {
        std::fprintf(stderr, "digitrans-script: %s (--help lists the options)\n",
                     presetArguments.refusal.c_str());
        return 2;
    }
    std::vector<char*> rest;
    for (const std::string& arg : presetArguments.rest)
        rest.push_back(const_cast<char*>(arg.c_str()));
    argc = static_cast<int>(rest.size());
    argv = rest.data();
    const exercises::Opening opening{.preset = presetArguments.preset};
    headless::ScriptOptions options;
    std::vector<std::string> tokens;
    bool tokensOnly = false;
    uint32_t seed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&](const char* name) -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "digitrans-script: %s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        if (tokensOnly) {
            tokens.emplace_back(arg);
        } else if (arg == "--") {
            tokensOnly = true;
        } else if (arg == "--png") {
            options.pngFile = value("--png");
        } else if (arg == "--trace") {
            options.traceFile = value("--trace");
        } else if (arg == "--gap") {
            const std::string text = value("--gap");
            char* end = nullptr;
            options.gapSeconds = std::strtod(text.c_str(), &end);
            if (end == text.c_str() || *end != '\0' || !(options.gapSeconds >= 0) ||
                options.gapSeconds > 1e6) {
                std::fprintf(stderr,
                             "digitrans-script: --gap needs a number of seconds from 0 to "
                             "1000000: '%s'\n",
                             text.c_str());
                return 2;
            }
        } else if (arg == "--seed") {
            const std::string text = value("--seed");
            const auto parsed = platform::parseRandomSeed(text);
            if (!parsed) {
                std::fprintf(stderr,
                             "digitrans-script: --seed needs a whole number from 0 to "
                             "4294967295: '%s'\n",
                             text.c_str());
                return 2;
            }
            seed = *parsed;
        } else if (arg == "--type-ahead") {
            options.typeAhead = true;
        } else if (arg == "--list-screens") {
            printScreenTable();
            return 0;
        } else if (arg == "--help" || arg == "-h") {
            printUsage(stdout);
            return 0;
        } else {
            tokens.emplace_back(arg);
        }
    }
    // The trace goes to its file as it is made; nothing is held for later.
    options.keepTrace = false;
    std::vector<headless::ScriptStep> steps;
    try {
        steps = headless::parseScript(tokens);
    } catch (const headless::ScriptError& e) {
        std::fprintf(stderr, "digitrans-script: %s (--help lists the tokens)\n", e.what());
        return 2;
    }
    try {
        return headless::runScript(steps, options,
                                   [seed, &opening](gfx::Machine& m) {
                                       m.seedRandom(seed);
                                       return program::runProgramWith(m, {}, opening);
                                   })
            .exitStatus;
    } catch (const headless::ScriptError& e) {
        std::fprintf(stderr, "digitrans-script: %s\n", e.what());
        return 1;
    }
}
