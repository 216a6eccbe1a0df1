// Where our fonts meet the fixed positions of lesson 7: the paragraphs stay
// in their halves, the texts beside the diagrams end before them, the
// footer hints before their separators, the underlines under their words.
#include <gtest/gtest.h>

#include <string_view>

#include "lessons/lesson7/disturbances_text.h"
#include "lessons/lesson7/principles_text.h"
#include "tests/lessons/lesson7_fixture.h"
#include "tests/support/program_fonts.h"

namespace lesson7 {
namespace {

// Runs the check with the program's fonts registered.
void withFonts(const std::function<void(const gfx::FontKit&)>& check) {
    check(testing_support::programFonts());
}

int endOf(const gfx::FontKit& kit, int x, int font, int spacing, std::string_view text) {
    return x + kit.textWidth(font, spacing, text);
}

TEST(Lesson7Layout, ParagraphsStayInTheirHalves) {
    withFonts([](const gfx::FontKit& kit) {
        for (auto paragraph :
             {samplingTheoremParagraph(), telephoneParagraph(), quantisationParagraph()})
            for (std::string_view line : paragraph)
                EXPECT_LE(endOf(kit, 4, 35, 0, line), 316) << cp437::toUtf8(line);
        for (auto paragraph : {quantisationNoiseParagraph(), aliasingNoiseParagraph()})
            for (std::string_view line : paragraph)
                EXPECT_LE(endOf(kit, 321, 35, 0, line), 638) << cp437::toUtf8(line);
    });
    // Each paragraph opens with its given words.
    EXPECT_TRUE(samplingTheoremParagraph()[0].starts_with(
        "Die Impulsfrequenz, mit der das Analogsignal abgetastet wird,"));
    EXPECT_TRUE(telephoneParagraph()[0].starts_with(
        "Am Beispiel der Abtastung eines Fernsprechsignals sieht man,"));
    EXPECT_TRUE(quantisationParagraph()[0].starts_with("Quantisieren bedeutet, dass"));
    EXPECT_TRUE(quantisationNoiseParagraph()[0].starts_with(
        "Digitale Signale sind amplitudendiskret und zeitdiskret."));
    EXPECT_TRUE(aliasingNoiseParagraph()[0].starts_with("Bedingung war : fs > 2*fmax ."));
    EXPECT_EQ(samplingTheoremParagraph().size(), 7u);
    EXPECT_EQ(telephoneParagraph().size(), 4u);
    EXPECT_EQ(quantisationParagraph().size(), 3u);
    EXPECT_EQ(quantisationNoiseParagraph().size(), 7u);
    EXPECT_EQ(aliasingNoiseParagraph().size(), 8u);
}

TEST(Lesson7Layout, TextsBesideTheRightDiagramsEndBeforeThem) {
    withFonts([](const gfx::FontKit& kit) {
        // The staircase diagram is cleared from x 467 on.
        EXPECT_LE(endOf(kit, 321, 35, 0, cdNoiseExample()), 464);
        for (std::string_view line :
             {"z.B. fmax = 22kHz und fs = 40kHz"_cp, "Es ergibt sich eine Überschneidung."_cp,
              "Diese Aliasingstörung wird bei der"_cp, "CD vermieden durch steile NF-Be-"_cp,
              "grenzung (20kHz) und fs=44,1kHz ."_cp})
            EXPECT_LE(endOf(kit, 321, 35, 0, line), 488) << cp437::toUtf8(line);
    });
}

TEST(Lesson7Layout, FooterHintsEndBeforeTheirSeparators) {
    struct Hint {
        int x;
        std::string_view text;
        int limit;
    };
    withFonts([](const gfx::FontKit& kit) {
        for (const Hint& h :
             {Hint{4, "Ändern: "_cp, 61}, Hint{4, kOverviewFooterText, 247},
              Hint{255, "Tastpulsabstand rechts = F4", 447}, Hint{451, "<┘ = zum Menü"_cp, 551},
              Hint{61, kSamplingFooterText, 227}, Hint{61, kQuantisationFooterText, 235},
              Hint{471, "<┘ = zurück"_cp, 551}})
            EXPECT_LE(endOf(kit, h.x, 31, 1, h.text), h.limit) << cp437::toUtf8(h.text);
    });
}

TEST(Lesson7Layout, UnderlinesSitUnderTheirHeadings) {
    struct Heading {
        int x;
        std::string_view text;
        int x1, x2;
    };
    withFonts([](const gfx::FontKit& kit) {
        for (const Heading& h : {Heading{4, "1. Nyquist- und Shannon-Theorem:", 12, 165},
                                 Heading{4, "2. Quantisierung", 14, 78},
                                 Heading{321, "1. Das Quantisierungsrauschen", 329, 463},
                                 Heading{321, "2. Die Aliasing-Verzerrung", 331, 442}}) {
            // The line starts under the first word after the number and
            // ends under the last letter, or a few pixels past it; a colon
            // after the heading stays outside. The last letter's ink ends
            // two columns before its advance.
            std::string_view words = h.text;
            if (words.ends_with(':')) words.remove_suffix(1);
            const int lastInk = endOf(kit, h.x, 35, 0, words) - 2;
            EXPECT_NEAR(endOf(kit, h.x, 35, 0, h.text.substr(0, 3)), h.x1, 3) << h.text;
            EXPECT_GE(h.x2, lastInk) << h.text;
            EXPECT_LE(h.x2, lastInk + 6) << "the line runs on past " << h.text;
        }
    });
}

}  // namespace
}  // namespace lesson7
