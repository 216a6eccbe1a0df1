#include "lessons/lesson3/hex_footer.h"

#include <string>

#include "screens/footer.h"
#include "screens/lesson_ui.h"

namespace lesson3 {

namespace {

const std::string kDecToHex = std::string("Dez ") + lessons::kLongArrowRightGlyph + " Hex = d";
const std::string kHexToDec = std::string("Hex ") + lessons::kLongArrowRightGlyph + " Dez = h";
const std::string kContinue =
    std::string("Weiter mit RETURN <┘ oder mit "_cp) + lessons::kLongArrowRightGlyph;

}  // namespace

void drawHexLessonFooter(shell::App& app) {
    using namespace lessons::footer;
    lessons::drawFooter(
        app, {text(5, "Umrechnungen:"), separator(108), text(116, kDecToHex), text(255, kHexToDec),
              separator(351), text(356, "Dezimalzahl<>="), key(456, lessons::kArrowLeftGlyph),
              key(471, lessons::kArrowRightGlyph), separator(487), text(491, "<┘=Menü"_cp),
              separator(551)});
}

void drawContinueHint(shell::App& app) {
    lessons::drawFooter(app, {lessons::footer::text(132, kContinue)}, 350);
}

}  // namespace lesson3
