// The exercise screens by touch: a click on every footer hint that names
// a key does what that key does, on each screen of a round and of a test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/key_areas.h"
#include "tests/support/screen_run.h"
#include "tests/support/started_app.h"

namespace {

using testing_support::tokensOf;

// The runner's token for a key as readKey returns it.
std::string tokenOf(const std::string& key) {
    if (key == gfx::key::Return) return "RET";
    if (key == gfx::key::Escape) return "ESC";
    if (key == gfx::key::Backspace) return "BS";
    if (key == " ") return "SPACE";
    if (key == gfx::key::Up) return "UP";
    if (key == gfx::key::Down) return "DOWN";
    if (key == gfx::key::Left) return "LEFT";
    if (key == gfx::key::Right) return "RIGHT";
    return key;
}

// The hints of the footer drawn last (font 31 at y 466, the first at x 5).
std::vector<gfx::TraceRecord> footerHints(const gfx::Trace& trace) {
    std::vector<gfx::TraceRecord> hints;
    for (const gfx::TraceRecord& r : trace.records()) {
        if (r.op != "drawText" || r.y != 466 || r.font != 31) continue;
        if (r.x == 5) hints.clear();
        hints.push_back(r);
    }
    return hints;
}

TEST(ExerciseTouch, EveryFooterHintTypesItsKey) {
    testing_support::StartedApp s;
    // Round 4711 of "Dezimal und Hexadezimal", five tasks, every answer 0.
    const std::string round = "u a a r 4 7 1 1 RET 3";
    const std::string answered = round + " 0 RET RET 0 RET RET 0 RET RET 0 RET RET 0 RET RET";
    const struct {
        const char* screen;
        std::string keys;
    } screens[] = {
        {"exercise menu", "u"},
        {"task", round},
        {"task with a malformed answer", round + " x RET"},
        {"verdict", round + " 0 RET"},
        {"result", answered},
        {"worked solution", answered + " L RIGHT"},
        {"test task", "u p j 1"},
        {"test answer saved", "u p j 1 0 RET"},
    };
    int hintsClicked = 0;
    for (const auto& screen : screens) {
        const auto before = testing_support::runProgram(tokensOf(screen.keys));
        const std::vector<gfx::TraceRecord> hints = footerHints(before.trace);
        EXPECT_FALSE(hints.empty()) << screen.screen;
        for (const gfx::TraceRecord& hint : hints) {
            for (const screens::NamedKey& k : screens::keysNamedIn(hint.text)) {
                const int x = hint.x + s.m.kit().textWidth(31, 1, hint.text.substr(0, k.at)) +
                              s.m.kit().textWidth(31, 1, hint.text.substr(k.at, k.length)) / 2;
                std::vector<std::string> clicked = tokensOf(screen.keys), typed = clicked;
                clicked.push_back("click=" + std::to_string(x) + ",470");
                typed.push_back(tokenOf(k.key));
                const auto byClick = testing_support::runProgram(clicked);
                const auto byKey = testing_support::runProgram(typed);
                EXPECT_TRUE(byClick.surface.pixels == byKey.surface.pixels)
                    << screen.screen << ": " << hint.text << " at x " << x;
                ++hintsClicked;
            }
        }
    }
    EXPECT_GE(hintsClicked, 20);
}

}  // namespace
