// The headless runner: scripted keys on a virtual clock, PNG screenshots
// and a trace of what was drawn and played.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/machine.h"

namespace headless {

// One token of a script: a key (as a KeyPress plus its token name), a
// click on a surface pixel, a pause of virtual time, or a screenshot.
struct ScriptStep {
    enum class Kind { Key, Click, Wait, Shot };
    Kind kind = Kind::Key;
    gfx::KeyPress key;
    std::string token;   // the key or click token as written, for the trace
    int x = 0, y = 0;    // Click
    double seconds = 0;  // Wait
    std::string file;    // Shot
};

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A pause as wait= and --gap take it: digits with an optional decimal
// fraction ("2", "0.15", ".5"), 0 to 1000000 seconds, nothing else (no
// sign, blank, exponent or hexadecimal). Nothing for anything else.
std::optional<double> parseSeconds(std::string_view text);

// Parses the tokens; throws ScriptError naming the first unknown token.
std::vector<ScriptStep> parseScript(const std::vector<std::string>& tokens);

// The token that types the one-character key `code` (a code page 437 code):
// its name ("RET", "SPACE", ...) or the character in UTF-8.
std::string tokenOfKey(char code);

// What one run may hold: the trace file grows while the program runs and
// is refused past kMaxTraceFileBytes; a trace kept in memory is refused
// past kMaxKeptRecords. Everything else a run holds is of a fixed size.
inline constexpr long long kMaxTraceFileBytes = 256LL << 20;
inline constexpr std::size_t kMaxKeptRecords = 2'000'000;

struct ScriptOptions {
    double gapSeconds = 0.5;
    // false: a key is handed over when the program asks for one and has
    // none; true: each key arrives at its virtual time, whether the
    // program asks or is still drawing (TypeAheadPlatform).
    bool typeAhead = false;
    std::string pngFile{};    // written at the end when not empty
    std::string traceFile{};  // written while the program runs when not empty
    // Where the worksheet key saves its PDF; empty: it is refused.
    std::string pictureFolder{};
    bool keepTrace = true;  // the result holds the trace
    // Calls into the platform after which the run is cut off as hanging,
    // 0 for no limit.
    long long stepLimit = 0;
};

struct ScriptResult {
    int exitStatus = 0;
    bool programEnded = false;  // the program ended by itself
    gfx::Surface surface;       // the screen at the end
    gfx::Trace trace;           // when kept
    double virtualSeconds = 0;  // the clock at the end
    // Why each document the program printed (the worksheet key) was not
    // saved; the runner was asked to write them, so a run with any failed.
    std::vector<std::string> unwrittenDocuments;
};

// Runs `program` on a headless machine with the scripted keys. The
// program is usually program::runProgram; tests may run a single screen.
// Throws ScriptError when an output cannot be written (no partial file is
// left) or the run goes past one of its limits.
ScriptResult runScript(const std::vector<ScriptStep>& steps, const ScriptOptions& options,
                       const std::function<int(gfx::Machine&)>& program);

// A document for paper saved as a PDF file in `folder`, or refused with
// the reason when the run has no folder for it.
gfx::PrintOutcome printIntoFolder(const gfx::PrintDocument& document, const std::string& folder);

// The picture folder of a run and what could not be saved in it.
struct DocumentFolder {
    std::string folder;                    // empty: documents are refused
    std::vector<std::string> unwritten{};  // the message of each refused one

    gfx::PrintOutcome print(const gfx::PrintDocument& document);
};

// Writes the surface as a 640 x 480 RGB PNG through its palette; throws
// ScriptError naming the file and the reason when that fails.
void writePng(const gfx::Surface& surface, const std::string& file);

}  // namespace headless
