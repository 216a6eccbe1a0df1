/*
 * Holds the German paragraphs of the lesson as constant tables: the lines of each text, the words
 * to underline and, at the end, the blocks that join them with a position, a line pitch of 12 and
 * font 35. The tables stay private to this file and only the blocks and the micro signs are
 * visible outside. Text and coordinates depend on each other, so a changed wording can call for
 * changed numbers.
 */
#include "lessons/lesson1/lesson1_texts.h"

#include "gfx/cp437.h"

namespace lesson1 {

namespace {

using screens::Underline;

// Our own paragraphs are worded so that the underlined words stand where
// the screen draws their underlines. Lines of fixed wording have their
// underlines follow the words instead.

constexpr std::string_view kAnalogIntroLines[] = {
    "Bei der elektronischen Darstellung und Übertragung von Werten"_cp,
    "in der Analogtechnik kann jeder beliebige Zwischenwert zwischen"_cp,
    "einem Minimum und einem Maximum auftreten. Die Werte werden"_cp,
    "zu jedem Zeitpunkt kontinuierlich, d. h. stufenlos, dargestellt und"_cp,
    "übertragen. Beispiele dafür sind Sinussignal oder Dreiecksignal"_cp,
    "oder ein Audiosignal - angezeigt auf einem analogen Oszilloskop."_cp,
};
constexpr Underline kAnalogIntroUnderlines[] = {
    {4, "Sinussignal", 96, 154, 206},
    {4, "Dreiecksignal", 96, 233, 296},
    {5, "Audiosignal", 108, 47, 100},
    {5, "Oszilloskop", 108, 255, 306},
};

constexpr std::string_view kInstrumentLeadLines[] = {
    "Weitere analoge Messgeräte sind alle Zeigerinstrumente oder das"_cp,
};
// No ends are given here, only the y: 220 + 11 = 231.
constexpr Underline kInstrumentLeadUnderlines[] = {
    {0, "Zeigerinstrumente", 231},
};
constexpr std::string_view kThermometerLeadLines[] = {
    "normale Flüssigkeitsthermometer."_cp,
};
// The word is converted with _cp just like its line, so that the "ü" is the same in both.
constexpr Underline kThermometerLeadUnderlines[] = {
    {0, "Flüssigkeitsthermometer"_cp, 243},
};

constexpr std::string_view kAnalogSummaryLines[] = {
    "Merke: Ein analoges Signal ist wertkontinuierlich , weil jeder Wert"_cp,
    "zwischen einem positiven und einem negativen Maximalwert"_cp,
    "vorkommen und übertragen werden kann."_cp,
    "Das analoge Signal ist auch zeitkontinuierlich und hat zu"_cp,
    "jedem Zeitpunkt einen Signalwert, der übertragen wird."_cp,
    "Ein analoges Signal ist also zeit- und amplituden-"_cp,
    "kontinuierlich: Sein Verlauf hat keine Unterbrechungen und"_cp,
    "keine treppenförmigen Amplitudensprünge."_cp,
};
constexpr Underline kAnalogSummaryUnderlines[] = {
    {0, "analoges Signal", 376},
    {0, "wertkontinuierlich", 376},
    {3, "zeitkontinuierlich", 412, 139, 218},
};

constexpr std::string_view kDigitalIntroLines[] = {
    "Bei der digitalen Darstellung und Übertragung von Werten werden"_cp,
    "aus dem analogen Signal in zeitlichen Abständen Amplitudenwerte"_cp,
    "herausgetastet und in einem Analog-Digital-Umsetzer in eine"_cp,
    "Bitfolge aus 0/1-Kombinationen umgewandelt. Wie dargestellt,"_cp,
    "entstehen so Impulsfolgen mit 5 Bit, hier im Zweierkomplement. Ein"_cp,
    "digitales Signal besteht also nur aus 0/1-Kombinationen."_cp,
};

// The range of -15 to +15 agrees with the picture above, where the 30-pixel amplitude of
// kLessonSine is halved to give the sample values.
constexpr std::string_view kDigitalSummaryLines[] = {
    "Merke: Ein digitales Signal (PCM) ist wertdiskret, weil die Amplituden-"_cp,
    "werte gerundet, d. h. quantisiert werden, hier auf ganze Zahlen"_cp,
    "von -15 bis +15; mit 5 Bit lassen sich 32 Werte darstellen."_cp,
    "Ferner ist jedes PCM-Signal zeitdiskret und seine Amplitudenwerte"_cp,
    "liegen nur in festen Abständen vor, da sie im Takt abgetastet"_cp,
    "werden. Die Abtastperiode beträgt im Telefonnetz 125  s (8 kHz),"_cp,
    "für die CD: 22,7  s (44,1 kHz). Ein Vorteil der digitalen Über-"_cp,
    "tragung: Auch gestörte 0/1-Codes lassen sich noch demodulieren."_cp,
};
constexpr Underline kDigitalSummaryUnderlines[] = {
    {0, "digitales Signal", 376},
    {0, "wertdiskret", 376},
    {3, "zeitdiskret", 412, 449, 496},
};

}  // namespace

const screens::TextBlock kAnalogIntro{6, 37, 12, 35, kAnalogIntroLines, kAnalogIntroUnderlines};
const screens::TextBlock kInstrumentLead{
    6, 220, 12, 35, kInstrumentLeadLines, kInstrumentLeadUnderlines};
// One line pitch below kInstrumentLead (220 + 12 = 232), so that the two read as one sentence
// although the second starts further right.
const screens::TextBlock kThermometerLead{
    154, 232, 12, 35, kThermometerLeadLines, kThermometerLeadUnderlines};
const screens::TextBlock kAnalogSummary{
    6, 365, 12, 35, kAnalogSummaryLines, kAnalogSummaryUnderlines};
const screens::TextBlock kDigitalIntro{321, 37, 12, 35, kDigitalIntroLines};
// Starts at the same height as kAnalogSummary, and both have eight lines, so the two closing
// paragraphs stand level.
const screens::TextBlock kDigitalSummary{
    321, 365, 12, 35, kDigitalSummaryLines, kDigitalSummaryUnderlines};

// Each sign lies 4 pixels below the top of its line: 365 + 5 * 12 + 4 = 429 and 365 + 6 * 12 + 4 =
// 441. The x values fit the present wording and must move with it.
const MicroSign kMicroSigns[2] = {
    {5, "125", 575, 429},
    {6, "22,7", 393, 441},
};

}  // namespace lesson1
