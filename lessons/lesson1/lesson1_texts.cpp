#include "lessons/lesson1/lesson1_texts.h"

#include "gfx/cp437.h"

namespace lesson1 {

namespace {

using lessons::Underline;

constexpr std::string_view kAnalogIntroLines[] = {
    "Bei der elektronischen Darstellung und Übertragung von Werten"_cp,
    "kann in der Analogtechnik jeder Zwischenwert zwischen einem"_cp,
    "Minimal- und einem Maximalwert vorkommen. Die Werte werden zu"_cp,
    "jedem Zeitpunkt stufenlos dargestellt und übertragen. Beispiele"_cp,
    "sind ein Verlauf wie ein Sinussignal , ein Dreiecksignal"_cp,
    "oder ein Audiosignal , hier auf einem analogen Oszilloskop :"_cp,
};
constexpr Underline kAnalogIntroUnderlines[] = {
    {4, "Sinussignal", 154, 206, 96},
    {4, "Dreiecksignal", 233, 296, 96},
    {5, "Audiosignal", 47, 100, 108},
    {5, "Oszilloskop", 255, 306, 108},
};

constexpr std::string_view kInstrumentLeadLines[] = {
    "Weitere analoge Messgeräte sind alle Zeigerinstrumente oder das"_cp,
};
constexpr Underline kInstrumentLeadUnderlines[] = {
    {0, "Zeigerinstrumente", 185, 269, 231},
};
constexpr std::string_view kThermometerLeadLines[] = {
    "normale Flüssigkeitsthermometer."_cp,
};
constexpr Underline kThermometerLeadUnderlines[] = {
    {0, "Flüssigkeitsthermometer"_cp, 193, 305, 243},
};

constexpr std::string_view kAnalogSummaryLines[] = {
    "Merke: Ein analoges Signal ist wertkontinuierlich , weil jeder Wert"_cp,
    "zwischen einem positiven und einem negativen Maximalwert"_cp,
    "vorkommen und übertragen werden kann. Außerdem ist es"_cp,
    "auch in der Zeit stetig, also zeitkontinuierlich , weil zu"_cp,
    "jedem Zeitpunkt ein Signalwert vorhanden ist und übertragen"_cp,
    "wird. Ein analoges Signal ist also zeit- und amplituden-"_cp,
    "kontinuierlich: sein Verlauf hat keine Unterbrechungen und"_cp,
    "keine treppenförmigen Amplitudensprünge."_cp,
};
constexpr Underline kAnalogSummaryUnderlines[] = {
    {0, "analoges Signal", 57, 130, 376},
    {0, "wertkontinuierlich", 146, 228, 376},
    {3, "zeitkontinuierlich", 139, 218, 412},
};

constexpr std::string_view kDigitalIntroLines[] = {
    "Bei der digitalen Darstellung und Übertragung von Werten werden"_cp,
    "aus dem analogen Signal in zeitlichen Abständen Amplitudenwerte"_cp,
    "herausgetastet und in einem Analog-Digital-Umsetzer in eine"_cp,
    "Bitfolge aus 0/1-Kombinationen umgewandelt. Wie dargestellt,"_cp,
    "entstehen so Impulsfolgen mit 5 Bit, hier im Dualcode. Ein digitales"_cp,
    "Signal besteht also nur aus verschiedenen 0/1-Impulskombinationen."_cp,
};

constexpr std::string_view kDigitalSummaryLines[] = {
    "Merke: Ein digitales Signal (PCM) ist wertdiskret, weil die Amplituden-"_cp,
    "werte gerundet, d.h. quantisiert werden, hier auf die ganzen Zahlen"_cp,
    "von -15 bis +15. Diese 32 Werte lassen sich mit 5 Bit darstellen."_cp,
    "Das Signal ist auch zeitdiskret , weil die Amplitudenwerte nur im"_cp,
    "Abstand der Abtastfrequenz herausgetastet werden. Die Abtast-"_cp,
    "perioden betragen z.B. in der digitalen Telefonie 125  s (8 kHz)"_cp,
    "und bei der CD 22,7  s (44,1 kHz). Ein Vorteil der digitalen"_cp,
    "Übertragung: Auch gestörte 0/1-Codes sind noch demodulierbar."_cp,
};
constexpr Underline kDigitalSummaryUnderlines[] = {
    {0, "digitales Signal", 372, 440, 376},
    {0, "wertdiskret", 487, 537, 376},
    {3, "zeitdiskret", 449, 496, 412},
};

}  // namespace

const lessons::TextBlock kAnalogIntro{6, 37, 12, 35, kAnalogIntroLines, kAnalogIntroUnderlines};
const lessons::TextBlock kInstrumentLead{
    6, 220, 12, 35, kInstrumentLeadLines, kInstrumentLeadUnderlines};
const lessons::TextBlock kThermometerLead{
    154, 232, 12, 35, kThermometerLeadLines, kThermometerLeadUnderlines};
const lessons::TextBlock kAnalogSummary{
    6, 365, 12, 35, kAnalogSummaryLines, kAnalogSummaryUnderlines};
const lessons::TextBlock kDigitalIntro{321, 37, 12, 35, kDigitalIntroLines};
const lessons::TextBlock kDigitalSummary{
    321, 365, 12, 35, kDigitalSummaryLines, kDigitalSummaryUnderlines};

const MicroSign kMicroSigns[2] = {
    {5, "125", 575, 429},
    {6, "22,7", 393, 441},
};

}  // namespace lesson1
