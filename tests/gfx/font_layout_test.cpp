// Where the fonts meet positions fixed by the screens: the main menu's
// entries and key labels, its footer caption and the lesson titles.
#include <gtest/gtest.h>

#include <string>

#include "gfx/cp437.h"
#include "screens/globals.h"
#include "tests/support/program_fonts.h"

namespace {

class FontLayout : public testing_support::ProgramFontsTest {
protected:
    // The last column with ink of a text drawn at x; trailing blanks show
    // nothing, and the spacing after the last glyph is no ink either.
    int rightEnd(int x, int font, int spacing, std::string_view text) const {
        const std::string_view visible = text.substr(0, text.find_last_not_of(' ') + 1);
        return x + kit.textWidth(font, spacing, visible) - spacing - 1;
    }
};

struct MenuText {
    int x, font;
    std::string_view text;
};

TEST_F(FontLayout, MenuAndColourChoicesEndBeforeTheirKeyLabels) {
    const MenuText entries[] = {
        {30, 31, "*  Unterschied zwischen analoger und digitaler Übertragung"_cp},
        {30, 31, "*  Was ist eine Binärzahl ? - Binärcodes"_cp},
        {35, 35, "   + Umwandlung Dezimalzahl <---> Binärzahl"_cp},
        {30, 31, "*  Was ist eine Hexadezimalzahl ? - 2-stelliger Hexcode"},
        {35, 35, "   + Umwandlung Dezimalzahl <---> Hexadezimalzahl"},
        {47, 35, "   mit interaktiver Hexa-Binär-Signaldarstellung"_cp},
        {30, 31, "*  Rechnen mit Dualzahlen "},
        {35, 35, "   Addition und Subtraktion von Dualzahlen - negative Dualzahlen"},
        {35, 35, "   Multiplikation und Division von Dualzahlen"},
        {30, 31, "*  verschiedene Binärcodes"_cp},
        {30, 31, "*  Grundsätze und Störungen bei der Digitalisierung von Signalen"_cp},
        {30, 31, "*  Funktionsablauf und Signale beim digitalen Übertragungsweg"_cp},
        {30, 31, "*  Signale bei der PCM-Codierung als interaktive Demo"},
        {80, 31, "*  ENDE                            "},
        {80, 31, "*  Farbauswahl                     "},
        {80, 31, "*  allgemeine Hinweise             "},
        {80, 31, "*  Hinweise zum Ausdrucken         "},
    };
    // The lines of the colour selection share the labels' column.
    const MenuText colourChoices[] = {
        {30, 31, "* Farbdarstellung in vollen Farben                        "},
        {30, 31, "* Hintergrund weiß,    sonst farbig für Farbdruck "_cp},
        {30, 31, "* Hintergrund schwarz, sonst farbig "},
        {30, 31, "* Hintergrund weiß, Schrift und Darstellungen grau - einfarbig"_cp},
        {30, 31, "* Hintergrund schwarz, Schrift und Darstellungen weiß - einfarbig"_cp},
    };
    // A blank's width of room before the labels at x 470.
    for (const MenuText& e : entries) EXPECT_LT(rightEnd(e.x, e.font, 1, e.text), 466) << e.text;
    for (const MenuText& e : colourChoices)
        EXPECT_LT(rightEnd(e.x, e.font, 1, e.text), 466) << e.text;
    EXPECT_LT(rightEnd(470, 31, 1, "=  RETURN = "), 558) << "into the RETURN symbol";

    // The labels stay left of the prompt at x 552 or within the screen.
    for (std::string_view label : {"=   1", "=   9", "=   f", "=   F1", "=   F2"})
        EXPECT_LT(rightEnd(470, 31, 1, label), 552) << label;
    EXPECT_LE(rightEnd(470, 31, 1, "=   0  oder RETURN <┘"_cp), 638);
}

TEST_F(FontLayout, FooterCaptionLeavesRoomForTheRegisteredSignAndTheVersionTag) {
    const std::string caption{"ein »Varnelli  «- Programm"_cp};
    EXPECT_LT(rightEnd(220, 31, 1, caption), 555 - 4);
    // The circled R sits one pixel behind the brand name, inside the two
    // blanks that follow it.
    const int brandEnd = 220 + kit.textWidth(31, 1, "ein »Varnelli"_cp);
    const int signX = 221 + kit.textWidth(31, 1, "ein »Varnelli"_cp);
    const int signEnd = rightEnd(signX, 31, 1, "\x0d");
    const int guillemetX = brandEnd + kit.textWidth(31, 1, "  ");
    EXPECT_LT(signEnd, guillemetX) << "the circled R runs into the guillemet";
    EXPECT_LE(rightEnd(555, 31, 1, screens::footerVersionTag), 638);
}

TEST_F(FontLayout, TitlesFitTheTitleBar) {
    const MenuText titles[] = {
        {15, 34,
         ">>>>      Programm zum Verständnis der digitalen Übertragungstechnik      <<<<"_cp},
        {30, 34, " >>>>>           Analoge und digitale Wertedarstellung           <<<<< "},
        {30, 34, " >>>>>           Grundlagen der digitalen Wertedarstellung           <<<<< "},
        {10, 34, " >>>>>     Umrechnung Dezimal-Zahlen  <--->  Hexadezimal-Zahlen       <<<<< "},
        {5, 34,
         " >>>>>     Addition und Subtraktion von Dualzahlen - negative Dualzahlen   <<<<< "},
        {5, 34, " >>>>>             Multiplikation und Division von Dualzahlen            <<<<< "},
        {15, 34,
         ">>>>>    Grundsätze und Störungen bei der Digitalisierung von Signalen    <<<<< "_cp},
        {15, 34,
         ">>>>>         Funktionsablauf bei einem digitalen Übertragungsweg        <<<<< "_cp},
        {70, 31, "         >>>>>       Digitalisierung eines analogen Signals      <<<<< "},
    };
    for (const MenuText& t : titles) EXPECT_LE(rightEnd(t.x, t.font, 1, t.text), 639) << t.text;
}

// The exit confirmation draws the RETURN-key symbol (glyph 7, "─", "┘" at
// x 425, 429 and 435) into the blanks after "j oder".
TEST_F(FontLayout, TheReturnSymbolFitsBetweenTheWordsOfTheExitQuestion) {
    const std::string_view question = "=>    Wollen Sie das Programm wirklich verlassen  j oder";
    EXPECT_LT(rightEnd(50, 31, 1, question), 424);
    EXPECT_EQ(kit.textWidth(31, 1, "\x07"), 429 - 425 + 2) << "the triangle meets the line";
    EXPECT_EQ(kit.textWidth(31, 0, "\xc4"), 435 - 429) << "the line meets the corner";
    const int symbolEnd = rightEnd(435, 31, 1, "\xd9");
    const std::string untilSlash = std::string(question) + "      ";
    EXPECT_GT(50 + kit.textWidth(31, 1, untilSlash), symbolEnd + 1);
}

// Lesson 4 draws the value of the two's complement into the gap of
// "Die Zahl     wird berechnet aus der" (font 35, spacing 0).
TEST_F(FontLayout, TheComplementValueFitsItsGap) {
    const int textEnd = rightEnd(476, 35, 0, "Die Zahl");
    const int wirdStart = 476 + kit.textWidth(35, 0, "Die Zahl     ");
    EXPECT_LT(textEnd, 518);
    for (std::string_view value : {"-1", "-4", "-7"})
        EXPECT_LT(rightEnd(518, 35, 0, value), wirdStart) << value;
}

}  // namespace
