// The screen as text: for every shot of the gallery, the texts the machine
// collected are the texts the screen shows (those whose ink is still on
// it, as the layout checks find them), and the document for the page
// speaks the picture glyphs as words and names every key of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "gfx/cp437.h"
#include "gfx/pointer_areas.h"
#include "platform/headless/script.h"
#include "screens/glyphs.h"
#include "screens/screen_text.h"
#include "tests/support/gallery_shots.h"
#include "tests/support/text_ink.h"

namespace {

double inkShown(const testing_support::InkedText& t, const gfx::Surface& surface) {
    const auto colour = static_cast<uint8_t>(t.record.colour & 15);
    const auto shown = std::count_if(t.pixels.begin(), t.pixels.end(),
                                     [&](std::size_t p) { return surface.pixels[p] == colour; });
    return t.pixels.empty() ? 0.0
                            : static_cast<double>(shown) / static_cast<double>(t.pixels.size());
}

// Texts that are words: not the prompt's marks, not symbol glyphs alone.
bool isWords(const gfx::TraceRecord& r) { return !screens::spokenText(r.font, r.text).empty(); }

TEST(ScreenText, HoldsExactlyTheTextsEveryGalleryScreenShows) {
    const auto shots = testing_support::galleryShots();
    ASSERT_GT(shots.size(), 20u);
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name);
        gfx::DrawnTexts texts;
        const headless::ScriptResult result =
            headless::runScript(headless::parseScript(shot.tokens), {}, [&](gfx::Machine& m) {
                m.collectTexts(&texts);
                return program::runProgram(m);
            });
        // Collected: what the texts of the screen are; each must show some of
        // its ink (boxes filled behind digits, for inverted digits, take some
        // of a word's).
        std::multiset<std::string> collected;
        std::set<std::pair<int, int>> places;
        std::set<std::tuple<int, int, std::string>> placed;
        std::vector<std::string> missing, extra;
        for (const gfx::DrawnText& t : texts.all()) {
            if (t.font == 0 || screens::spokenText(t.font, t.text).empty()) continue;
            collected.insert(cp437::toUtf8(t.text));
            places.insert({t.x1, t.y1});
            placed.insert({t.x1, t.y1, t.text});
            const auto ink = testing_support::inkOf({.op = "drawText",
                                                     .y = t.y1,
                                                     .x = t.x1,
                                                     .colour = t.colour,
                                                     .font = t.font,
                                                     .spacing = t.spacing,
                                                     .text = t.text});
            if (inkShown(ink, result.surface) == 0.0) extra.push_back(cp437::toUtf8(t.text));
        }
        // Shown: every text whose ink is on the screen. The ink of an erased
        // text may lie under that of another drawn in its place ("-10" over
        // " 10"): the place tells them apart.
        for (const auto& t : testing_support::textsOnShow(result.trace, result.surface)) {
            if (!isWords(t.record)) continue;
            const bool replaced = places.contains({t.record.x, t.record.y}) &&
                                  !placed.contains({t.record.x, t.record.y, t.record.text});
            if (!replaced && !collected.contains(cp437::toUtf8(t.record.text)))
                missing.push_back(cp437::toUtf8(t.record.text));
        }
        EXPECT_EQ(missing, std::vector<std::string>{}) << "shown, not collected";
        EXPECT_EQ(extra, std::vector<std::string>{}) << "collected, not shown";
    }
}

// The document of the screen after `tokens`.
std::string documentAfter(const std::vector<std::string>& tokens) {
    gfx::DrawnTexts texts;
    std::string document;
    headless::runScript(headless::parseScript(tokens), {}, [&](gfx::Machine& m) {
        m.collectTexts(&texts);
        try {
            return program::runProgram(m);
        } catch (const gfx::ProgramEnd&) {
            document = screens::screenTextDocument(texts, &m.pointerAreaList());
            throw;
        }
    });
    return document;
}

// The lines of `document` that start with `kind` and a tab, without them.
std::vector<std::string> itemsOf(const std::string& document, char kind) {
    std::vector<std::string> items;
    std::istringstream lines(document);
    for (std::string line; std::getline(lines, line);)
        if (line.size() > 2 && line[0] == kind && line[1] == '\t') items.push_back(line.substr(2));
    return items;
}

TEST(ScreenText, NamesEveryKeyOfTheScreenWithWhatItsPlaceSays) {
    const std::string menu = documentAfter({});
    const std::vector<std::string> keys = itemsOf(menu, 'K');
    ASSERT_EQ(keys.size(), 15u);  // the nine lessons, w, u, f, 0, F1 and F2
    EXPECT_EQ(keys.front(), "49\t1: Unterschied zwischen analoger und digitaler Übertragung");
    EXPECT_NE(std::find(keys.begin(), keys.end(), "315\tF1: allgemeine Hinweise"), keys.end());
    EXPECT_EQ(itemsOf(menu, 'T').front(),
              "34\t>>>> Programm zum Verständnis der digitalen Übertragungstechnik <<<<");
    // Key caps and the RETURN symbol are words; the blinking prompt is not there.
    EXPECT_EQ(
        itemsOf(documentAfter({"9"}), 'K'),
        (std::vector<std::string>{"13\tEingabe = zum Menü", "328\tPfeil hoch", "336\tPfeil runter",
                                  "331\tPfeil links", "333\tPfeil rechts"}));
    for (const std::string& text : itemsOf(menu, 'T')) EXPECT_NE(text, "0\t?");
}

TEST(ScreenText, SpeaksThePictureGlyphsOfEachFontAsWords) {
    const struct {
        int font;
        std::string_view text;
        std::string spoken;
    } cases[] = {
        {31, screens::glyph::kFont31ArrowUp, "Pfeil hoch"},
        {31, screens::glyph::kFont31KeyCap, ""},
        {32, screens::glyph::kFont32SmallArrowLeft, "Pfeil links"},
        {31, "<\xD9 = zum Men\x81", "Eingabe = zum Menü"},
        {35, "Zahl\x1b", "Zahl"},  // no picture in font 35: a control code, left out
        {0, "\xA8", ""},           // the prompt's "¿"
        {31, "Dez \xC5 Hex", "Dez Pfeil rechts Hex"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(screens::spokenText(c.font, c.text), c.spoken);
    }
}

TEST(ScreenText, ScreensSayWhatTheirDiagramsShowAndWhatTheirAnswerFieldAsks) {
    EXPECT_EQ(
        itemsOf(documentAfter({"9"}), 'N'),
        std::vector<std::string>{
            "D\tSinus 25 Vss, 5,5 kHz; 29 Abtastwerte; Codewort von Abtastwert 1: 0 0 0 0 0"});
    const std::vector<std::string> asked = itemsOf(documentAfter({"u", "4", "1", "0"}), 'N');
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(asked[0].starts_with("D\tUntereinander ")) << asked[0];
    EXPECT_TRUE(asked[1].starts_with("Q\t")) << asked[1];
    EXPECT_EQ(asked[2], "A\t10");
    const std::vector<std::string> judged = itemsOf(
        documentAfter({"u", "UP", "UP", "4", "0", "0", "0", "0", "0", "0", "0", "0", "RET"}), 'N');
    ASSERT_EQ(judged.size(), 4u);
    EXPECT_TRUE(judged[0].starts_with("D\tUntereinander ")) << judged[0];
    EXPECT_TRUE(judged[3].starts_with("V\tleider falsch, richtig: ")) << judged[3];
}

}  // namespace
