#include "lessons/lesson6/footers.h"

#include "lessons/common/footer.h"
#include "lessons/common/lesson_ui.h"

namespace lesson6 {

using namespace lessons::footer;

void drawTableFooter(shell::App& app) {
    lessons::drawFooter(
        app, {text(4, "Zeile wählen"_cp), key(84, lessons::kArrowUpGlyph),
              key(100, lessons::kArrowDownGlyph), separator(117), text(123, "Zahl codieren = F4"),
              separator(254), text(260, "Zeichen senden = F5"), separator(447),
              text(451, "<┘ = zum Menü"_cp), separator(551)});
}

void drawNumberFooter(shell::App& app) {
    lessons::drawFooter(
        app, {text(4, "Zahl"), key(36, lessons::kArrowLeftGlyph),
              key(52, lessons::kArrowRightGlyph), separator(70), text(76, "neue Zahl = F4"),
              separator(467), text(471, "<┘ = zurück"_cp), separator(551)});
}

void drawErrorFooter(shell::App& app) {
    lessons::drawFooter(
        app, {text(4, "neues Zeichen = Taste"), separator(160), text(166, "Bit wählen"_cp),
              key(240, lessons::kArrowLeftGlyph), key(256, lessons::kArrowRightGlyph),
              separator(274), text(280, "stören = Leertaste"_cp), separator(439),
              text(443, "<┘/ESC = zurück"_cp), separator(551)});
}

}  // namespace lesson6
