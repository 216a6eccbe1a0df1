/*
 * Fills the lower part of the screen with the static explanations of the codes, one text column on
 * each side of the divider. The texts and their underlines are constant tables, and
 * drawCodeExplanation passes them to the shared text block routine after wiping whatever stood
 * there. The wiping is a function of its own because the error panel uses the same area and needs
 * the same clean start.
 */
#include "lessons/lesson6/code_explanation.h"

#include <span>
#include <string_view>

#include "screens/text_block.h"

namespace lesson6 {

namespace {

constexpr std::string_view kLeft[] = {
    "BCD-Code (8-4-2-1): Jede Dezimalziffer wird für sich als"_cp,
    "4-Bit-Dualzahl dargestellt, als sogenannte Tetrade. 6 der 16"_cp,
    "Kombinationen (1010 ... 1111) sind ungenutzte Pseudotetraden."_cp,
    "Man findet ihn in Zählern, Anzeigen und Uhren."_cp,
    "",
    "Aiken-Code (2-4-2-1): 0 ... 4 = 0000 ... 0100, 5 ... 9 ="_cp,
    "1011 ... 1111. Er ist selbstkomplementierend: Werden alle Bits"_cp,
    "invertiert, entsteht das Neunerkomplement (aus 3 = 0011 wird"_cp,
    "1100 = 6). Ungenutzt bleiben 0101 ... 1010."_cp,
    "",
    "Exzess-3-Code (Stibitz-Code): die Ziffer plus 3 als Dualzahl"_cp,
    "(0 = 0011 ... 9 = 1100). Auch er ist selbstkomplementierend."_cp,
    "0000 kommt nie vor, daher fällt ein Wort aus lauter Nullen"_cp,
    "(etwa bei einem Drahtbruch) auf. Ungenutzt: 0000, 0001, 0010,"_cp,
    "1101, 1110 und 1111."_cp,
};

// The last two lines describe the marks that drawEntry makes in the code table, so they have to
// change together with it.
constexpr std::string_view kRight[] = {
    "Gray-Code: Benachbarte Werte unterscheiden sich in genau einem"_cp,
    "Bit (einschrittig), auch von 15 zurück nach 0. Dreh- und Linear-"_cp,
    "geber nutzen ihn, denn eine Ablesung genau beim Wechsel liegt"_cp,
    "höchstens um einen Schritt daneben. Umwandlung: Das MSB bleibt,"_cp,
    "jedes andere Bit ist das XOR aus seinem Dualbit und dem Dualbit"_cp,
    "links daneben (zurück: Dualbit = Graybit XOR Dualbit links)."_cp,
    "",
    "2-aus-5-Code (7-4-2-1-0): Genau 2 von 5 Bits sind 1. Es gibt"_cp,
    "genau 10 solche Wörter, eines je Ziffer; die 0 ist 11000. Jeder"_cp,
    "Fehler in einem einzelnen Bit (dann 1 oder 3 Einsen) wird"_cp,
    "erkannt. Verwendung: Strichcodes."_cp,
    "",
    "In der gewählten Zeile der Tabelle sind die Bits invers markiert,"_cp,
    "die sich gegenüber der Zeile darüber ändern (bei 0: gegenüber 15)."_cp,
};

constexpr screens::Underline kLeftUnderlines[] = {
    {.line = 0, .word = "BCD-Code", .y = 261},
    {.line = 5, .word = "Aiken-Code", .y = 321},
    {.line = 10, .word = "Exzess-3-Code", .y = 381},
};

constexpr screens::Underline kRightUnderlines[] = {
    {.line = 0, .word = "Gray-Code", .y = 261},
    {.line = 7, .word = "2-aus-5-Code", .y = 345},
};

}  // namespace

void clearLowerHalves(Lesson6& lesson) {
    gfx::Machine& m = lesson.m;
    // Two boxes rather than one, because x 317 belongs to the divider and must not be painted
    // over.
    m.line(1, kLowerHalfTop, 316, 462, lesson.c.colBackground, gfx::LineKind::FilledBox);
    m.line(318, kLowerHalfTop, 638, 462, lesson.c.colBackground, gfx::LineKind::FilledBox);
}

void drawCodeExplanation(Lesson6& lesson) {
    clearLowerHalves(lesson);
    // Both columns share start height, line step and font, so the y values of the underline tables
    // hold for either side.
    const auto column = [&lesson](int x, std::span<const std::string_view> lines,
                                  std::span<const screens::Underline> underlines) {
        screens::drawTextBlock(lesson.m,
                               {.x = x,
                                .y = 251,
                                .lineStep = 12,
                                .font = 35,
                                .lines = lines,
                                .underlines = underlines},
                               lesson.c.colWhite);
    };
    column(5, kLeft, kLeftUnderlines);
    column(322, kRight, kRightUnderlines);
}

}  // namespace lesson6
