// Placeholder kit until the font kit lands: no buffer, no fonts.
#include "gfx/font_kit.h"

namespace gfx {

void FontKit::kitInit(const std::function<void()>& kitConfigure) { kitConfigure(); }
int FontKit::kitBufferSize() const { return static_cast<int>(bufferSize_); }
int FontKit::allocKitBuffer(int bytes) {
    bufferSize_ = static_cast<std::size_t>(bytes);
    return 0;
}
void FontKit::selectFontId(int id) { selectedId_ = id & 255; }
bool FontKit::registerFont(std::span<const uint8_t>) { return false; }
bool FontKit::hasFont(int) const { return false; }
void FontKit::drawText(Surface&, int, int, int, int, int, std::string_view) const {}
int FontKit::textWidth(int, int, std::string_view) const { return 0; }

}  // namespace gfx
