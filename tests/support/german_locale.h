// A German locale for the tests of the programs' messages: made where it is
// missing and root may make it (localedef from Debian's locales package).
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "tests/support/command_run.h"

namespace testing_support {

// The environment that gives a program a German terminal, and one that
// gives it the C locale's English.
inline const std::string kGermanTerminal = "env LANGUAGE= LC_ALL=de_DE.UTF-8";
inline const std::string kEnglishTerminal = "env LANGUAGE= LC_ALL= LANG=C";

inline bool hasGermanLocale() {
    std::string names = runCommand("locale -a 2>/dev/null").output;
    std::transform(names.begin(), names.end(), names.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return names.find("de_de.utf8\n") != std::string::npos;
}

// Why the German locale cannot be had here, or nothing once it is there.
inline std::string germanLocaleMissing() {
    if (hasGermanLocale()) return {};
    if (geteuid() != 0) return "the locale de_DE.UTF-8 is missing, and only root may make it";
    if (runCommand("command -v localedef >/dev/null").status != 0)
        return "the locale de_DE.UTF-8 is missing, and localedef is not installed";
    runCommand("localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>&1");
    return hasGermanLocale() ? "" : "localedef could not make the locale de_DE.UTF-8";
}

}  // namespace testing_support
