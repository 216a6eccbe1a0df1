// Placeholder until the font data lands.
#include "gfx/fonts/fonts.h"

namespace gfx::fonts {

std::span<const uint8_t> storedFont(int) { return {}; }
std::span<const uint8_t> blockOf(std::span<const uint8_t> stored) {
    return stored.size() < 2 ? stored : stored.subspan(2);
}

}  // namespace gfx::fonts
