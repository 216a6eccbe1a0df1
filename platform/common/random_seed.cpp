/*
 * Turns decimal text into a 32-bit number, refusing signs, spaces and overflow.
 */
#include "platform/common/random_seed.h"

namespace platform {

std::optional<uint32_t> parseRandomSeed(std::string_view text) {
    // Ten digits stay below 10^10, so the 64-bit value cannot wrap.
    if (text.empty() || text.size() > 10) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(value);
}

}  // namespace platform
