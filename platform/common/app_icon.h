// The program's icon: a pulse train, white on the title bar's blue. The
// window shows it, and the build draws the desktop's icon files from it.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// The icon drawn `size` x `size` pixels large, as 0xAARRGGBB row after row.
// At 32 pixels every line is two pixels wide; other sizes scale the drawing.
std::vector<uint32_t> appIcon(int size);

}  // namespace platform
