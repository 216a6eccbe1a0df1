#include "lessons/lesson3/hex_footer.h"

#include <string>

#include "screens/footer.h"
#include "screens/lesson_ui.h"

namespace lesson3 {

namespace {

const std::string kDecToHex = std::string("Dez ") + screens::kLongArrowRightGlyph + " Hex = d";
const std::string kHexToDec = std::string("Hex ") + screens::kLongArrowRightGlyph + " Dez = h";
const std::string kContinue =
    std::string("Weiter mit RETURN <┘ oder mit "_cp) + screens::kLongArrowRightGlyph;

}  // namespace

void drawHexLessonFooter(screens::App& app) {
    using namespace screens::footer;
    screens::drawFooter(
        app, {text(5, "Umrechnungen:"), separator(108), text(116, kDecToHex), text(255, kHexToDec),
              separator(351), text(356, "Dezimalzahl<>="), key(456, screens::kArrowLeftGlyph),
              key(471, screens::kArrowRightGlyph), separator(487), text(491, "<┘=Menü"_cp),
              separator(551)});
}

void drawContinueHint(screens::App& app) {
    screens::drawFooter(app, {screens::footer::text(132, kContinue)}, 350);
}

}  // namespace lesson3
