// Reading the trace of a shell run: what was drawn, printed and played after
// which key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "app/screen_table.h"
#include "gfx/cp437.h"
#include "gfx/trace.h"
#include "platform/headless/script.h"
#include "screens/app.h"

namespace shell_test {

using Records = std::vector<gfx::TraceRecord>;

// The records after the key record of the `n`th scripted key (0-based), up to
// the next key record; everything before the first key for n = -1.
inline Records afterKey(const gfx::Trace& trace, int n) {
    Records out;
    int keysSeen = -1;
    for (const gfx::TraceRecord& r : trace.records()) {
        if (r.op == "key") {
            ++keysSeen;
            continue;
        }
        if (keysSeen == n) out.push_back(r);
    }
    return out;
}

inline int countOp(const Records& records, std::string_view op) {
    int n = 0;
    for (const auto& r : records) n += r.op == op;
    return n;
}

// The first drawText record with this text (code page 437), or nullptr.
inline const gfx::TraceRecord* findText(const Records& records, std::string_view text) {
    for (const auto& r : records)
        if ((r.op == "drawText" || r.op == "printText") && r.text == text) return &r;
    return nullptr;
}

// The tones in order, as {hz, ticks} pairs.
inline std::vector<std::pair<int, int>> tones(const Records& records) {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : records)
        if (r.op == "tone") out.emplace_back(r.hz, r.ticks);
    return out;
}

// Runs the whole program with the keys, like testing_support::runProgram,
// and keeps the colour scheme in force at the end of the run.
inline headless::ScriptResult runKeepingScheme(const std::vector<std::string>& tokens,
                                               screens::ColourScheme& schemeAtEnd) {
    return headless::runScript(headless::parseScript(tokens), {}, [&](gfx::Machine& m) {
        screens::App app(m, program::screenTable());
        struct Keep {  // also when the run ends inside a wait
            screens::App& app;
            screens::ColourScheme& out;
            ~Keep() { out = app.c; }
        } keep{app, schemeAtEnd};
        if (!shell::startUp(app)) return 1;
        program::runScreens(app, screens::Screen::MainMenu);
        return 0;
    });
}

}  // namespace shell_test
