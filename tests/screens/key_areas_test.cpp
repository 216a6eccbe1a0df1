// The keys that texts on the screen name, and the places a footer makes of
// them.
#include "screens/key_areas.h"

#include <gtest/gtest.h>

#include "lessons/lesson6/footers.h"
#include "screens/footer.h"
#include "screens/lesson_ui.h"
#include "tests/support/started_app.h"

namespace {

using screens::keysNamedIn;
using screens::NamedKey;

TEST(KeyAreas, TextsNameTheKeysTheyShow) {
    struct Case {
        std::string_view text;
        std::vector<NamedKey> keys;
    };
    const std::string ret = gfx::key::Return;
    const Case cases[] = {
        {"Zahl codieren = F4", {{16, 2, gfx::key::function(4)}}},
        {"<┘ = zum Menü"_cp, {{0, 2, ret}}},
        {"<┘=Menü"_cp, {{0, 2, ret}}},
        {"<┘/ESC = zurück"_cp, {{0, 2, ret}, {3, 3, gfx::key::Escape}}},
        {"Ändern: fsample <> F3/F4"_cp,
         {{19, 2, gfx::key::function(3)}, {22, 2, gfx::key::function(4)}}},
        {"Tastpulsabstand rechts = F12", {{25, 3, gfx::key::function(12)}}},
        {"stören = Leertaste"_cp, {{9, 9, " "}}},
        {"Addition = a", {{11, 1, "a"}}},
        {"=   9", {{4, 1, "9"}}},
        {"=   0  oder RETURN <┘"_cp, {{4, 1, "0"}, {12, 6, ret}, {19, 2, ret}}},
        {"=  RETURN = "_cp, {{3, 6, ret}}},
        // Words that only look like names, and texts without a key.
        {"a = Anzahl", {{0, 1, "a"}}},
        {"j = einschalten      n = abbrechen", {{0, 1, "j"}, {21, 1, "n"}}},
        {"BS = löschen"_cp, {{0, 2, gfx::key::Backspace}}},
        {"nächste Aufgabe = beliebige Taste"_cp, {{18, 15, ret}}},
        // A range and a combination name no key of their own.
        {"Art = 0 ... 9", {}},
        {"Strg+S = Bild speichern", {}},
        {"=zurück"_cp, {}},
        {"Farbauswahl F13 F0 ESCAPE", {}},
        {"Signalamplitude =", {}},
        {"neues Zeichen = Taste", {}},
        {"Dezimalzahl<>=", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(keysNamedIn(c.text), c.keys) << c.text;
}

// Lesson 6's table footer: its fields and key caps are the areas, the
// separators and the words without a key are not.
TEST(KeyAreas, AFooterMakesPlacesOfItsHintsAndKeyCaps) {
    testing_support::StartedApp s;
    s.m.clearScreen();
    lesson6::drawTableFooter(s.app);
    const gfx::PointerAreas& areas = s.m.pointerAreaList();
    const auto keyAt = [&](int x, int y) -> std::string {
        const auto k = areas.keyAt(x, y);
        if (!k) return "none";
        return k->extended ? std::string{'\0', char(k->code)} : std::string(1, char(k->code));
    };
    EXPECT_EQ(keyAt(95, 470), gfx::key::Up);
    EXPECT_EQ(keyAt(110, 470), gfx::key::Down);
    EXPECT_EQ(keyAt(130, 464), gfx::key::function(4));
    EXPECT_EQ(keyAt(200, 478), gfx::key::function(4));
    EXPECT_EQ(keyAt(300, 470), gfx::key::function(5));
    EXPECT_EQ(keyAt(460, 470), gfx::key::Return);
    EXPECT_EQ(keyAt(30, 470), "none");   // "Zeile wählen"
    EXPECT_EQ(keyAt(123, 470), "none");  // a separator
    EXPECT_EQ(keyAt(254, 470), "none");
    EXPECT_EQ(keyAt(200, 463), "none");  // above the bar
    EXPECT_EQ(areas.all().size(), 5u);

    // Drawn again, the footer replaces its areas instead of adding to them.
    lesson6::drawNumberFooter(s.app);
    EXPECT_EQ(keyAt(300, 470), "none");
    EXPECT_EQ(keyAt(100, 470), gfx::key::function(4));
    EXPECT_EQ(areas.all().size(), 4u);
}

}  // namespace
