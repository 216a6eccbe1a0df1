// The fixed texts that carried a plain error, each with the reason for its
// correction as the name of its case. Every case runs the screen that shows
// the text: the corrected wording is drawn at its place, the old one not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "tests/support/screen_run.h"
#include "tests/support/trace_query.h"

namespace {

// One row of the table and one test case. The rows fill the fields by position, so their order
// matters; the last three may be left out.
struct Correction {
    // Becomes part of the test's name, so it must be unique in the table and consist of letters,
    // digits and underscores only.
    const char* reason;
    // Pressed in this order before the text is looked for: "3", "d", "2", "0", "0", "RET" opens
    // lesson 3, chooses d and enters 200.
    std::vector<std::string> keys;  // from the main menu
    int x, y;                       // where the text is drawn
    // Compared with the text as the trace holds it, in code page 437; hence the _cp on wordings
    // with umlauts or other characters outside ASCII.
    std::string_view before, after;
    // Then both wordings are compared as prefixes. If the text has not moved, before must not be a
    // prefix of after, or the corrected screen would fail as well.
    bool opening = false;            // only the opening words of a paragraph line are fixed
    // A negative beforeX means that the old text stood at x, y. Only beforeX is tested, so the two
    // are given together, and opening has to be written out in front of them.
    int beforeX = -1, beforeY = -1;  // where the old text stood, if it moved
};

// GoogleTest prints a parameter with this operator when a case fails; without it the message would
// show the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Correction& c) { return out << c.reason; }

// Each row covers a single drawn text, so a sentence over several lines is checked only at the
// line named. The three division rows belong together: 200 : 16 = 12 remainder 8 gives the digits
// C and 8. The division line now stands at (10, 295), where the first digit's line used to be,
// which is why that digit's row gives a place of its own for the old text.
const Correction kCorrections[] = {
    {"MultiplicationSpelledRight", {"5"}, 83, 466, "Muliplikation = m", "Multiplikation = m"},
    {"SoVieleWrittenApart",
     {"5"},
     324,
     32,
     "Bei der Division dividiert man zunächst soviele Stellen"_cp,
     "Bei der Division dividiert man zunächst so viele Stellen"_cp,
     true},
    {"ZeroDividedByZeroIsNotAllowed", {"5"}, 375, 141, "0", "unzulässig"_cp},
    {"DecimalCountsWithDigits",
     {"2"},
     12,
     44,
     "Dezimal zählt man über 10 Zahlenwerte:"_cp,
     "Dezimal zählt man über 10 Ziffern:"_cp},
    {"BinaryCountsWithDigits",
     {"2"},
     12,
     56,
     "Binär zählt man nur über 2 Zahlenwerte:"_cp,
     "Binär zählt man nur über 2 Ziffern:"_cp},
    {"BitsOf11010AreTwentySixDecimal", {"2"}, 531, 151, "= 26 binär"_cp, "= 26 dezimal"},
    {"SuperlativeOfTheMostSignificantBit",
     {"2"},
     355,
     172,
     "höherwertigstes Bit"_cp,
     "höchstwertiges Bit"_cp},
    {"LeastSignificantBitIsTheTerm",
     {"2"},
     470,
     182,
     "Lowest Significant Bit",
     "Least Significant Bit"},
    {"CausalDaInsteadOfTemporalNachdem",
     {"3"},
     5,
     69,
     "  Nachdem die Zahlen 10 bis 15 aus 2 Ziffern bestehen, ersetzt",
     "  Da die Zahlen 10 bis 15 aus 2 Ziffern bestehen, ersetzt"},
    {"PcmWordsOfLesson1AreTwosComplement",
     {"1"},
     337,
     282,
     "Digitalsignal = Puls-Code-Modulation im 5Bit-Dualcode",
     "Digitalsignal = Puls-Code-Modulation im 5-Bit-Zweierkomplement"},
    {"PcmWordsOfLesson9AreTwosComplement",
     {"9"},
     40,
     241,
     "Puls-Code-Modulation: Samples im 5Bit-Dualcode - wertdiskret und zeitdiskret",
     "Puls-Code-Modulation: Samples im 5-Bit-Zweierkomplement - wertdiskret und zeitdiskret"},
    {"SamplingRuleIsStrictAndTheCdRateAnExample",
     {"9"},
     40,
     102,
     "HF-Impulsrahmen = Sampling-Frequenz -> Shannon-Theorem: "
     "f(sample) >= 2∙f(NF)max = z.B. 44,1kHz"_cp,
     "HF-Impulsrahmen = Sampling-Frequenz -> Shannon-Theorem: "
     "f(sample) > 2∙f(NF)max, z.B. 44,1kHz"_cp},
    {"QuantisierungsratenSpelledRight",
     {"7", "F4"},
     4,
     425,
     "Quantisierungraten in der Praxis:",
     "Quantisierungsraten in der Praxis:"},
    {"AliasingIsADistortionNotNoise",
     {"7"},
     321,
     286,
     "2. Das Aliasing-Rauschen",
     "2. Die Aliasing-Verzerrung"},
    {"AliasingConditionIsStrict",
     {"7"},
     321,
     300,
     "Bedingung war : fs >= 2*fmax .",
     "Bedingung war : fs > 2*fmax .",
     true},
    {"ColourPrintIsNotTiedToWindows",
     {"f"},
     30,
     375,
     "* Hintergrund weiß,    sonst farbig für Windows-Farbdruck "_cp,
     "* Hintergrund weiß,    sonst farbig für Farbdruck "_cp},
    {"SchemeSDrawsInGrey",
     {"f"},
     30,
     405,
     "* Hintergrund weiß, Schrift und Darstellungen schwarz - einfarbig"_cp,
     "* Hintergrund weiß, Schrift und Darstellungen grau - einfarbig"_cp},
    {"DivisionByTheBaseShowsItsRemainder",
     {"3", "d", "2", "0", "0", "RET"},
     10,
     295,
     "= 12 = C",
     "Dezimalzahl : 16 = 200 : 16 = 12 Rest 8",
     false,
     265,
     295},
    {"FirstHexadecimalDigitIsTheQuotient",
     {"3", "d", "2", "0", "0", "RET"},
     10,
     313,
     "1. Hexadezimalzahl =",
     "1. Hexadezimalziffer = 12 = C",
     false,
     10,
     295},
    {"SecondHexadecimalDigitIsTheRemainder",
     {"3", "d", "2", "0", "0", "RET"},
     10,
     331,
     "2. Hexadezimalzahl = Restwert =  200 - 16*12 = 8",
     "2. Hexadezimalziffer = Rest =  200 - 16*12 = 8",
     false,
     10,
     320},
    {"ZeroTypedLeavesForTheMenu",
     {"3", "d"},
     100,
     210,
     "zwischen 0 ..... 255",
     "zwischen 1 ..... 255  (0 = Menü)"_cp},
    {"HexadecimalDigitsAreDigits",
     {"3", "h", "f", "3"},
     330,
     295,
     "Dezimalzahl = 1.Hex.Zahl * 16  +   2.Hex.Zahl * 1 =",
     "Dezimalzahl = 1.Hex.Ziffer * 16  +   2.Hex.Ziffer * 1 ="},
    {"MsbStandsLeftAndGoesFirstHere", {"2"}, 355, 212, "und wird zuletzt", "hier und bei PCM"},
    {"LsbGoesFirstOnTheSerialInterfaceOnly",
     {"2"},
     470,
     212,
     "und wird zuerst",
     "an der seriellen Schnitt-"},
    {"TelephoneBandEndsAtThreePointFourKilohertz",
     {"7"},
     4,
     338,
     "Samplingraten in der Praxis: Telefon => fmax=4kHz => fs=8kHz",
     "Samplingraten in der Praxis: Telefon => fmax=3,4kHz => fs=8kHz"},
};

// Carries nothing but the parameter type; each case starts its own run and shares no state with
// the others.
class CorrectedFixedText : public testing::TestWithParam<Correction> {};

// Plays the keys through the whole program and then asks the trace two things: whether the last
// text at the new place is the corrected one, and whether the old wording turns up among the texts
// drawn at the old place.
TEST_P(CorrectedFixedText, ShowsTheCorrectionInPlaceOfTheOldText) {
    const Correction& c = GetParam();
    const auto run = testing_support::runProgram(c.keys);
    const auto shown = testing_support::lastDrawnAt(run.trace, c.x, c.y);
    // Has to be an ASSERT: the lines below read the text through shown, which must not be empty.
    ASSERT_TRUE(shown.has_value()) << "nothing drawn at " << c.x << "," << c.y;
    if (c.opening) {
        // The message converts the text to UTF-8, because raw code page 437 bytes would be garbled
        // on most terminals.
        EXPECT_TRUE(shown->text.starts_with(c.after)) << cp437::toUtf8(shown->text);
    } else {
        EXPECT_EQ(shown->text, c.after) << cp437::toUtf8(shown->text);
    }
    // For a row without an old place, such as the one at (4, 425), the same spot is searched
    // again, this time through all texts found there and not just the last. An old text that was
    // drawn first and then covered therefore still fails.
    const bool moved = c.beforeX >= 0;
    for (const gfx::TraceRecord& t :
         testing_support::drawnTextsAt(run.trace, moved ? c.beforeX : c.x, moved ? c.beforeY : c.y))
        EXPECT_FALSE(c.opening ? t.text.starts_with(c.before) : t.text == c.before)
            << "the old text is still drawn";
}

// Names each case after its reason; by default GoogleTest would only number them, and a failure
// would not tell which text is meant.
INSTANTIATE_TEST_SUITE_P(Screens, CorrectedFixedText, testing::ValuesIn(kCorrections),
                         [](const auto& test) { return std::string(test.param.reason); });

}  // namespace
