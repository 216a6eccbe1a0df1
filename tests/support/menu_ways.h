// The ways to open a row of the table of screens from the main menu, as
// script tokens: {"u"} and {"U"} for the exercises, {"w", "1"} for a lesson
// of the menu that "w" opens.
#pragma once

#include <string>
#include <vector>

#include "app/screen_table.h"
#include "platform/headless/script.h"

namespace testing_support {

inline std::vector<std::vector<std::string>> tokenWaysTo(const screens::ScreenRow& row) {
    std::vector<std::vector<std::string>> ways;
    for (const std::string& keys : screens::keysFromMainMenu(program::screenTable(), row)) {
        std::vector<std::string> tokens;
        for (char key : keys) tokens.push_back(headless::tokenOfKey(key));
        ways.push_back(tokens);
    }
    return ways;
}

}  // namespace testing_support
