// The settings file: any text gives at most six short lines of report,
// none with a control character, and a scheme only of the colour
// selection's keys.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/start_settings.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    program::StartSettings settings;
    int lines = 0;
    program::readSettingsText(text, "digitrans.conf", settings, [&](const std::string& line) {
        ++lines;
        fuzzing::check(line.size() <= 600, "a report line of more than 600 bytes");
        for (const char c : line)
            fuzzing::check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F,
                           "a control character in a report");
    });
    fuzzing::check(lines <= 6, "more than six report lines");
    if (settings.schemeKey)
        fuzzing::check(
            program::schemeKeyOf(*settings.schemeKey == "\r" ? "RETURN" : *settings.schemeKey)
                .has_value(),
            "a scheme of no key");
    return 0;
}
