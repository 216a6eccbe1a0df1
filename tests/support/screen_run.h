// Runs screens of the program on the headless machine for screen tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/script.h"
#include "screens/app.h"

namespace testing_support {

// Start-up, then `first` and the screens it transfers to, with the keys of
// `tokens` (digitrans-script tokens). The run ends when the tokens are used
// up (after one more gap) or when the program ends.
headless::ScriptResult runScreens(screens::Screen first, const std::vector<std::string>& tokens,
                                  double gapSeconds = 0.5);

// The description of the diagrams that the screens noted last for the
// screen's text version, after the same run as runScreens.
std::string lastDescription(screens::Screen first, const std::vector<std::string>& tokens,
                            double gapSeconds = 0.5);

// The tokens of `before`, then those that type `line` (one character
// each) and RETURN.
inline std::vector<std::string> typedLine(std::string_view line,
                                          std::vector<std::string> before = {}) {
    for (char ch : line) before.emplace_back(1, ch);
    before.emplace_back("RET");
    return before;
}

// The tokens of a script written in one string, separated by blanks:
// "u 1 RET".
inline std::vector<std::string> tokensOf(std::string_view script) {
    std::vector<std::string> out;
    std::string token;
    for (char c : std::string(script) + " ") {
        if (c != ' ') {
            token += c;
        } else if (!token.empty()) {
            out.push_back(token);
            token.clear();
        }
    }
    return out;
}

// The whole program from start-up with the main menu.
headless::ScriptResult runProgram(const std::vector<std::string>& tokens, double gapSeconds = 0.5);

}  // namespace testing_support
