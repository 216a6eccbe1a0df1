/*
 * Draws the fixed text block that introduces decimal and hexadecimal numbers, using one constant
 * table and one loop over it. Each entry carries its own position, font and spacing, so the layout
 * lives in the data and nothing is measured at run time. The small arrows, powers and replacement
 * letters are separate entries placed by hand against the long lines. Whoever moves or rewords a
 * long line must therefore shift the entries that point at it.
 */
#include "lessons/lesson3/hex_explanation.h"

#include <string_view>

#include "screens/lesson_ui.h"

namespace lesson3 {

namespace {

using screens::glyph::kFont32SmallArrowDown;
using screens::glyph::kFont32SmallArrowUp;

// A power is built from three entries. For the 2 in 243 these are the arrow at (112, 116), the
// base "10" at (108, 125) and the exponent "2" at (119, 123), slightly higher and in font 32.
struct ExplanationText {
    int x, y, font, spacing;
    // A view is enough because the table is constexpr: each text has to be a compile-time constant
    // with static storage, so nothing here can dangle.
    std::string_view text;
};

// In drawing order, top to bottom; each example is followed by its place
// values (base, exponent and an arrow up to the digit they weigh).
constexpr ExplanationText kTexts[] = {
    {5, 20, 35, 1, "Dezimalzahl - Hexadezimalzahl - Was ist das ?"},
    {5, 33, 35, 1,
     "Die dezimale Darstellung hat die Zahl 10 als Basis, die hexadezimale Darstellung die "
     "Zahl 16."},
    {5, 45, 35, 1,
     "Dezimal zählt man über 10 Zahlenwerte,         --> 0  1  2  3  4  5  6  7  8  9"
     "                              "_cp},
    {5, 57, 35, 1,
     "Hexadezimal zählt man über 16 Zahlenwerte,  --> 0  1  2  3  4  5  6  7  8  9  10  11  "
     "12  13  14  15 "_cp},
    {5, 69, 35, 1, "  Da die Zahlen 10 bis 15 aus 2 Ziffern bestehen, ersetzt"},
    {5, 81, 35, 1,
     "  man sie durch die Großbuchstaben A bis F : --> 0  1  2  3  4  5  6  7  8  9"_cp},
    {437, 70, 32, 1, kFont32SmallArrowDown},
    {457, 70, 32, 1, kFont32SmallArrowDown},
    {476, 70, 32, 1, kFont32SmallArrowDown},
    {496, 70, 32, 1, kFont32SmallArrowDown},
    {516, 70, 32, 1, kFont32SmallArrowDown},
    {536, 70, 32, 1, kFont32SmallArrowDown},
    {437, 81, 35, 1, "A"},
    {457, 81, 35, 1, "B"},
    {476, 81, 35, 1, "C"},
    {496, 81, 35, 1, "D"},
    {516, 81, 35, 1, "E"},
    {536, 81, 35, 1, "F"},

    {5, 93, 35, 1, "* dezimale Darstellung:"},
    {5, 105, 35, 1, "  z.B.    243 --> 2*100 + 4*10 + 3*1 = 243"},
    {112, 116, 32, 1, kFont32SmallArrowUp},
    {157, 116, 32, 1, kFont32SmallArrowUp},
    {192, 116, 32, 1, kFont32SmallArrowUp},
    {119, 123, 32, 0, "2"},
    {164, 123, 32, 0, "1"},
    {199, 123, 32, 0, "0"},
    {108, 125, 35, 0, "10"},
    {153, 125, 35, 0, "10"},
    {188, 125, 35, 0, "10      <-- Wertigkeit"},

    {325, 93, 35, 1, "* 2-stellige hexadezimale Darstellung:"},
    {325, 105, 35, 1, "  z.B.    F3 --> 15*16 + 3*1 = 240 + 3 = 243"},
    {428, 116, 32, 1, kFont32SmallArrowUp},
    {464, 116, 32, 1, kFont32SmallArrowUp},
    {435, 123, 32, 0, "1"},
    {471, 123, 32, 0, "0"},
    {424, 125, 35, 0, "16"},
    {460, 125, 35, 0, "16      <-- Wertigkeit"},

    {5, 139, 35, 1,
     "Hexadezimalzahlen sind in Digitalelektronik und Computertechnik üblich: Man kann "
     "jede 2-stellige hexa- "_cp},
    {5, 151, 35, 1,
     "dezimale Zahl mit 8Bit = 1Byte binär darstellen, nämlich von 0000 0000  bis  1111 1111"
     "   (siehe Beispiele unten)."_cp},
    {164, 162, 35, 1, "Das entspricht hexadezimal -->    0      0             F    F"},
};

}  // namespace

void drawHexExplanation(screens::App& app) {
    // The entries store x before y, but drawText takes y first, hence the swapped order in the
    // call.
    for (const ExplanationText& t : kTexts)
        app.m.drawText(t.y, t.x, app.c.colWhite, t.font, t.spacing, t.text);
    // Underlines the first heading: y = 31 lies between its row at 20 and the next text at 33.
    app.m.line(4, 31, 270, 31, app.c.colWhite);
}

}  // namespace lesson3
