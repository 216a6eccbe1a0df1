// Where the fonts meet positions fixed by the screens: the main menu's
// entries and key labels, its footer caption and the lesson titles.
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "app/screen_table.h"
#include "gfx/cp437.h"
#include "screens/globals.h"
#include "shell/main_menu.h"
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

// The menu's entries: those of the table's rows and of the notes.
std::vector<screens::MenuEntry> menuEntries() {
    std::vector<screens::MenuEntry> entries;
    for (const screens::ScreenRow& row : program::screenTable()) entries.push_back(row.menu);
    for (const screens::MenuEntry& entry : shell::notesMenuEntries()) entries.push_back(entry);
    return entries;
}

TEST_F(FontLayout, MenuAndColourChoicesEndBeforeTheirKeyLabels) {
    const auto entries = menuEntries();
    // The lines of the colour selection share the labels' column.
    const MenuText colourChoices[] = {
        {30, 31, "* Farbdarstellung in vollen Farben                        "},
        {30, 31, "* Hintergrund weiß,    sonst farbig für Farbdruck "_cp},
        {30, 31, "* Hintergrund schwarz, sonst farbig "},
        {30, 31, "* Hintergrund weiß, Schrift und Darstellungen grau - einfarbig"_cp},
        {30, 31, "* Hintergrund schwarz, Schrift und Darstellungen weiß - einfarbig"_cp},
    };
    // A blank's width of room before the labels at x 470.
    for (const screens::MenuEntry& e : entries)
        for (int i = 0; i < e.lineCount(); ++i)
            EXPECT_LT(rightEnd(e.lines[i].x, e.lines[i].font, 1, e.lines[i].text), 466)
                << e.lines[i].text;
    for (const MenuText& e : colourChoices)
        EXPECT_LT(rightEnd(e.x, e.font, 1, e.text), 466) << e.text;
    EXPECT_LT(rightEnd(470, 31, 1, "=  RETURN = "), 558) << "into the RETURN symbol";

    // The labels that share rows with the prompt (cell row 9: y 128 to 143,
    // from x 552) stay left of it, all others within the screen. A line of
    // the fonts is at most 16 pixels high.
    for (const screens::MenuEntry& e : entries) {
        if (e.keyLabel.empty()) continue;
        const int y = e.lastLine()->y;
        const bool besidePrompt = y + 16 > 128 && y < 144;
        EXPECT_LE(rightEnd(470, 31, 1, e.keyLabel), besidePrompt ? 551 : 638) << e.keyLabel;
    }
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
