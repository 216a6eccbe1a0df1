// The program's four fonts (and unregistered ids) under any drawText
// call: any text, position, colour, spacing and id. Besides the box of
// each call, a text drawn in two pieces, the second where the advance of
// the first ends, must look like the text drawn whole.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "fuzz/font_check.h"
#include "gfx/font_kit.h"
#include "gfx/fonts/fonts.h"

namespace {

const gfx::FontKit& registeredKit() {
    static const gfx::FontKit kit = [] {
        gfx::FontKit k;
        for (const int id : {31, 32, 34, 35}) {
            k.selectFontId(id);
            k.registerFont(gfx::fonts::blockOf(gfx::fonts::storedFont(id)));
        }
        return k;
    }();
    return kit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const gfx::FontKit& kit = registeredKit();
    FuzzedDataProvider in(data, size);
    static gfx::Surface whole, pieces;
    whole.pixels.fill(0);
    for (int calls = 0; calls < 8 && in.remaining_bytes() > 0; ++calls) {
        const int font = in.ConsumeBool() ? in.PickValueInArray({31, 32, 34, 35, 31 + 256, 33})
                                          : in.ConsumeIntegral<int>();
        const int spacing =
            in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 1) : in.ConsumeIntegral<int>();
        const int colour = in.ConsumeIntegral<int>();
        const int y = in.ConsumeIntegralInRange(-300, gfx::kHeight + 20);
        const int x = in.ConsumeBool() ? in.ConsumeIntegralInRange(-2000, gfx::kWidth + 20)
                                       : in.ConsumeIntegralInRange(-1000000, 1000000);
        const std::string text = in.ConsumeRandomLengthString(400);
        const std::size_t cut = in.ConsumeIntegralInRange<std::size_t>(0, text.size());

        pieces = whole;
        fuzzing::drawAndCheck(kit, whole, y, x, colour, font, spacing, text);
        const std::string first = text.substr(0, cut);
        kit.drawText(pieces, y, x, colour, font, spacing, first);
        kit.drawText(pieces, y, x + kit.textWidth(font, spacing, first), colour, font, spacing,
                     text.substr(cut));
        fuzzing::check(pieces.pixels == whole.pixels, "a text drawn in pieces looks different");
    }
    return 0;
}
