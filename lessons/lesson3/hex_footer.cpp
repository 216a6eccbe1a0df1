/*
 * Builds the two footers of the lesson from positioned pieces: texts, separators and key symbols.
 * The full footer is drawn with the screen, and the hint later overwrites its left part. The x
 * values of both must fit together, since the separator at 351 marks where the hint has to end.
 */
#include "lessons/lesson3/hex_footer.h"

#include <string>

#include "screens/footer.h"
#include "screens/lesson_ui.h"

namespace lesson3 {

namespace {

// The letters after the equals signs here and in kHexToDec are the keys enterLesson3 compares
// with, so text and key test must change together.
const std::string kDecToHex =
    "Dez " + std::string(screens::glyph::kFont31LongArrowRight) + " Hex = d";
const std::string kHexToDec =
    "Hex " + std::string(screens::glyph::kFont31LongArrowRight) + " Dez = h";
const std::string kContinue = std::string("Weiter mit RETURN <┘ oder mit "_cp) +
                              std::string(screens::glyph::kFont31LongArrowRight);

}  // namespace

void drawHexLessonFooter(screens::App& app) {
    using namespace screens::footer;
    screens::drawFooter(app, {text(5, "Umrechnungen:"), separator(108), text(116, kDecToHex),
                              text(255, kHexToDec), separator(351), text(356, "Dezimalzahl<>="),
                              key(456, screens::glyph::kFont31ArrowLeft),
                              key(471, screens::glyph::kFont31ArrowRight), separator(487),
                              text(491, "<┘=Menü"_cp), separator(551)});
}

void drawContinueHint(screens::App& app) {
    // The limit 350 stops just short of the separator at 351, so the cursor key hints to its right
    // stay on screen.
    screens::drawFooter(app, {screens::footer::text(132, kContinue)}, 350);
}

}  // namespace lesson3
