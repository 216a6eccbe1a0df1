/*
 * Turns command tokens into script steps, runs a program against them on a scripted platform and
 * gathers the outcome. The steps are parsed in full first; the run then draws on them whenever the
 * program asks for keys, while each trace record passes through a listener to the trace file. The
 * run ends when the program returns or when the platform throws ProgramEnd, and only then are the
 * final picture and the trace file completed. File and encoder errors are rethrown as ScriptError,
 * so callers get one kind of error with a readable message.
 */
#include "platform/headless/script.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "gfx/cp437.h"
#include "platform/common/printable_text.h"
#include "platform/common/translation.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/trace_json.h"
#include "platform/headless/type_ahead_platform.h"
#include "platform/output/document_file.h"
#include "platform/output/file_output.h"
#include "platform/output/png_encoder.h"

namespace headless {

namespace {

// Built once on the first call and never changed, so references and iterators into it stay valid;
// parseToken compares iterators from two separate calls and relies on both meaning the same map.
const std::map<std::string, gfx::KeyPress>& namedKeys() {
    static const std::map<std::string, gfx::KeyPress> keys = [] {
        std::map<std::string, gfx::KeyPress> k{
            {"RET", {false, 13}},
            {"ESC", {false, 27}},
            {"BS", {false, 8}},
            {"TAB", {false, 9}},
            {"SPACE", {false, 32}},
            {"UP", {true, gfx::scan::Up}},
            {"DOWN", {true, gfx::scan::Down}},
            {"LEFT", {true, gfx::scan::Left}},
            {"RIGHT", {true, gfx::scan::Right}},
            {"F11", {true, gfx::scan::F11}},
            {"F12", {true, gfx::scan::F12}},
        };
        // Relies on the scan codes of F1 to F10 being consecutive: n = 10 gives F1 + 9. F11 and
        // F12 are listed by name above because they are not computed this way.
        for (int n = 1; n <= 10; ++n)
            k["F" + std::to_string(n)] = {true, static_cast<unsigned char>(gfx::scan::F1 + n - 1)};
        return k;
    }();
    return keys;
}

// A token that is exactly one character: its code page 437 code, or -1.
int singleCharacter(const std::string& token) {
    std::size_t i = 0;
    const char32_t cp = cp437::decodeUtf8(token, i);
    if (i != token.size() || cp == 0xFFFD) return -1;
    return cp437::fromUnicode(cp);
}

ScriptStep parseToken(const std::string& token) {
    ScriptStep step;
    if (token.rfind("wait=", 0) == 0) {
        const std::optional<double> seconds = parseSeconds(std::string_view(token).substr(5));
        if (!seconds)
            throw ScriptError(
                platform::filled(_("wait= needs a number of seconds from 0 to 1000000: %s"),
                                 {platform::quoted(token)}));
        step.seconds = *seconds;
        step.kind = ScriptStep::Kind::Wait;
        return step;
    }
    if (token.rfind("click=", 0) == 0) {
        const std::string value = token.substr(6);
        int used = 0;
        // %n stores how many characters were read and does not count towards the result of 2.
        // Comparing it with the length rejects trailing text: "10,20x" reads 5 of 6 characters. If
        // the scan stops early, used stays 0.
        const bool parsed = std::sscanf(value.c_str(), "%d,%d%n", &step.x, &step.y, &used) == 2 &&
                            used == static_cast<int>(value.size());
        if (!parsed || !gfx::Surface::inside(step.x, step.y))
            throw ScriptError(
                platform::filled(_("click= needs a pixel X,Y of the screen (0-639,0-479): %s"),
                                 {platform::quoted(token)}));
        step.kind = ScriptStep::Kind::Click;
        step.token = token;
        return step;
    }
    if (token.rfind("shot=", 0) == 0) {
        step.file = token.substr(5);
        if (step.file.empty()) throw ScriptError(_("shot= needs a file name"));
        step.kind = ScriptStep::Kind::Shot;
        return step;
    }
    step.token = token;
    // Names match exactly and go before single characters: "RET" is the key with code 13, "F"
    // falls through to the letter, and "ret" is neither and ends as an unknown token.
    if (const auto it = namedKeys().find(token); it != namedKeys().end()) {
        step.key = it->second;
        return step;
    }
    const int code = singleCharacter(token);
    // Catches both the -1 of a token that is no single character and the control codes, which can
    // be given by name only. What remains fits a byte, for example 130 for "é".
    if (code < 32)
        throw ScriptError(platform::filled(_("unknown token %s"), {platform::quoted(token)}));
    step.key = {false, static_cast<unsigned char>(code)};
    return step;
}

}  // namespace

// The reverse of parseToken for plain keys: 13 gives "RET" and 32 gives "SPACE", other codes their
// character in UTF-8. Extended keys are skipped, since their scan codes could equal a plain code.
std::string tokenOfKey(char code) {
    const auto byte = static_cast<unsigned char>(code);
    for (const auto& [name, key] : namedKeys())
        if (!key.extended && key.code == byte) return name;
    return cp437::toUtf8(std::string_view(&code, 1));
}

// Digits and at most one point are checked by hand because from_chars would also take "-1", "inf"
// and "nan". So "5", ".5" and "5." pass, while "", "." and "1e3" do not. The conversion ignores
// the locale.
std::optional<double> parseSeconds(std::string_view text) {
    int digits = 0, points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1) return std::nullopt;
    double seconds = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), seconds, std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size() || seconds > 1e6)
        return std::nullopt;
    return seconds;
}

std::vector<ScriptStep> parseScript(const std::vector<std::string>& tokens) {
    std::vector<ScriptStep> steps;
    steps.reserve(tokens.size());
    for (const std::string& t : tokens) steps.push_back(parseToken(t));
    return steps;
}

namespace {

// Sends the records of a run to its trace file as they come, and holds the
// run to its limits.
class TraceOutput {
public:
    // The file is opened before the program starts, so a bad path fails at once. The listener
    // keeps this object's address, so the object must neither move nor end while records can still
    // arrive.
    TraceOutput(const ScriptOptions& options, gfx::Trace& trace)
        : name_(options.traceFile), keep_(options.keepTrace) {
        if (!name_.empty()) guarded([&] { file_.emplace(name_); });
        trace.keepRecords(keep_);
        trace.setListener([this](const gfx::TraceRecord& r) { add(r); });
    }

    void commit() {
        if (file_) guarded([&] { file_->commit(); });
    }

private:
    void add(const gfx::TraceRecord& r) {
        if (keep_ && ++kept_ > kMaxKeptRecords)
            throw ScriptError(platform::filled(_("the trace holds more than %s records"),
                                               {std::to_string(kMaxKeptRecords)}));
        if (!file_) return;
        const std::string line = traceRecordJson(r) + '\n';
        bytes_ += static_cast<long long>(line.size());
        // The line is counted before it is written, so the one that would pass the limit never
        // reaches the file. The shift by 20 turns bytes into MiB for the message.
        if (bytes_ > kMaxTraceFileBytes)
            throw ScriptError(platform::filled(
                _("cannot write the trace %s: it grows past %s MiB"),
                {platform::quoted(name_), std::to_string(kMaxTraceFileBytes >> 20)}));
        guarded([&] { file_->write(line); });
    }

    template <typename Write>
    void guarded(const Write& write) {
        try {
            write();
        } catch (const output::FileError& e) {
            throw ScriptError(platform::filled(_("cannot write the trace %s: %s"),
                                               {platform::quoted(name_), e.reason}));
        }
    }

    std::string name_;
    std::optional<output::FileReplacement> file_;
    bool keep_;
    std::size_t kept_ = 0;
    long long bytes_ = 0;
};

}  // namespace

namespace {

template <typename ScriptedPlatform>
ScriptResult runOn(ScriptedPlatform& platform, const ScriptOptions& options,
                   const std::function<int(gfx::Machine&)>& program) {
    auto machine = std::make_unique<gfx::Machine>(platform);
    machine->enableTrace(true);
    TraceOutput traceOutput(options, machine->trace());

    ScriptResult result;
    // Only ProgramEnd counts as a regular end. A ScriptError, such as one from a limit, leaves
    // this function, so no result is returned and the trace is not committed.
    try {
        result.exitStatus = program(*machine);
        result.programEnded = true;
        machine->traceExit();
    } catch (const gfx::ProgramEnd&) {
        result.exitStatus = 0;
    }
    // Must come before the trace is moved into the result, which outlives traceOutput: a listener
    // left in it could call into a destroyed object.
    machine->trace().setListener({});
    result.surface = machine->surface();
    result.trace = std::move(machine->trace());
    result.virtualSeconds = platform.clock();
    result.unwrittenDocuments = platform.unwrittenDocuments();

    if (!options.pngFile.empty()) writePng(result.surface, options.pngFile);
    traceOutput.commit();
    return result;
}

}  // namespace

// The platform refers to the caller's steps instead of copying them in the headless case, so they
// must stay unchanged until this returns.
ScriptResult runScript(const std::vector<ScriptStep>& steps, const ScriptOptions& options,
                       const std::function<int(gfx::Machine&)>& program) {
    if (options.typeAhead) {
        TypeAheadPlatform platform(steps, options.gapSeconds, options.stepLimit);
        platform.setPictureFolder(options.pictureFolder);
        return runOn(platform, options, program);
    }
    HeadlessPlatform platform(steps, options.gapSeconds, options.stepLimit);
    platform.setPictureFolder(options.pictureFolder);
    return runOn(platform, options, program);
}

gfx::PrintOutcome printIntoFolder(const gfx::PrintDocument& document, const std::string& folder) {
    if (folder.empty())
        return {.message =
                    "Arbeitsblatt nicht gespeichert: digitrans-script schreibt es nur mit "
                    "--picture-dir ORDNER."};
    return output::saveDocumentIn(document, folder);
}

// A failure goes back to the program and is also kept, so that runOn can report it after the run
// even if the program ignores it.
gfx::PrintOutcome DocumentFolder::print(const gfx::PrintDocument& document) {
    gfx::PrintOutcome outcome = printIntoFolder(document, folder);
    if (!outcome.done) unwritten.push_back(outcome.message);
    return outcome;
}

void writePng(const gfx::Surface& surface, const std::string& file) {
    try {
        // Encoding is complete before the file is touched, so an encoder error leaves an existing
        // picture as it was.
        const std::vector<unsigned char> png = output::encodePng(output::imageOfSurface(surface));
        output::replaceFile(file, {reinterpret_cast<const char*>(png.data()), png.size()});
    } catch (const output::FileError& e) {
        throw ScriptError(platform::filled(_("cannot write the screenshot %s: %s"),
                                           {platform::quoted(file), e.reason}));
    } catch (const output::PngError& e) {
        throw ScriptError(platform::filled(_("cannot write the screenshot %s: %s"),
                                           {platform::quoted(file), e.what()}));
    }
}

}  // namespace headless
