// Names for the cases of parameterised tests, made from the keys a case
// presses, so that a failing case can be told by its name
// ("Lesson3/HexToDecStepping.ArrowKeysCarryAndBorrowBetweenTheDigits/f_f_RIGHT").
#pragma once

#include <cctype>
#include <string>
#include <vector>

namespace testing_support {

// The keys joined by "_"; a character that may not stand in a test name
// becomes "_" as well.
inline std::string caseNameOfKeys(const std::vector<std::string>& keys) {
    std::string name;
    for (const std::string& key : keys) {
        if (!name.empty()) name += '_';
        for (const char c : key) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name.empty() ? "NoKeys" : name;
}

}  // namespace testing_support
