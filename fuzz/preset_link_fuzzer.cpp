// The preset link of the browser page: any address fragment is read to a
// preset or refused in one short note, and a preset read gives a link
// that reads back to the same preset.
#include <cstdint>
#include <string>
#include <string_view>

#include "exercises/preset.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view fragment(reinterpret_cast<const char*>(data), size);
    const exercises::PresetReading reading = exercises::readPresetLink(fragment);
    fuzzing::check(!(reading.preset && !reading.refusal.empty()), "a preset and a refusal");
    fuzzing::check(reading.refusal.size() <= 400, "a refusal of more than 400 bytes");
    fuzzing::check(reading.refusal.find('\n') == std::string::npos, "a refusal of several lines");
    if (!reading.preset) return 0;
    const std::string link = exercises::presetLink(*reading.preset);
    const exercises::PresetReading again = exercises::readPresetLink(link);
    fuzzing::check(again.preset.has_value(), "the link of a preset is refused");
    fuzzing::check(exercises::presetLink(*again.preset) == link,
                   "the link of a preset reads back to another preset");
    return 0;
}
