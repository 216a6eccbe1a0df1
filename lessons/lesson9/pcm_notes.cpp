#include <string_view>

#include "lessons/lesson9/lesson9_frame.h"

namespace lesson9 {

namespace {

// One line of the notes: an optional catchword in the colour of the
// diagram it explains, and the explanation beside it.
struct NoteLine {
    int shell::ColourScheme::*termColour;
    std::string_view term;
    std::string_view text;
};

constexpr int kTermX = 5;
constexpr int kTextX = 84;
constexpr int kFirstLineY = 340;
constexpr int kLineHeight = 13;

const NoteLine kNotes[] = {
    {&shell::ColourScheme::colRed, "NF-Signal"_cp,
     "Der Sinus oben kann jeden Wert annehmen (wertkontinuierlich) und ist zu jeder Zeit "
     "vorhanden (zeitkontinuierlich)."_cp},
    {nullptr, ""_cp,
     "Ein Bildpunkt der Höhe entspricht 0,5 V, die Amplitude wird als Spitze-Spitze-Spannung "
     "in Vss angegeben."_cp},
    {&shell::ColourScheme::colLightGreen, "Abtastung"_cp,
     "Alle 22 Bildpunkte der Zeitachse (1 Bildpunkt = 1/900 ms) folgt ein Abtastimpuls: "
     "Abtastfrequenz rund 41 kHz."_cp},
    {&shell::ColourScheme::colMagenta, "PAM"_cp,
     "Bei jedem Abtastimpuls wird der Augenblickswert festgehalten (Sample & Hold): "
     "wertkontinuierlich, aber zeitdiskret."_cp},
    {&shell::ColourScheme::colWhite, "PCM"_cp,
     "Jeder Abtastwert wird auf ganze Volt gerundet (quantisiert) und als 5-Bit-Codewort im "
     "Zweierkomplement gesendet."_cp},
    {nullptr, ""_cp,
     "Das erste Bit ist das Vorzeichen (1 = negativ): +9 V = 01001, -3 V = 11101; "
     "Wertebereich -15 V bis +15 V."_cp},
    {&shell::ColourScheme::colX44, "Tasten"_cp,
     "Pfeil hoch/runter: Amplitude in Schritten von 0,5 Vss (0 bis 30 Vss), Pfeil "
     "rechts/links: Frequenz (0,75 bis 22,5 kHz)."_cp},
    {&shell::ColourScheme::colRed, "Achtung"_cp,
     "Ab der halben Abtastfrequenz (ca. 20,5 kHz) fallen weniger als zwei Abtastwerte auf "
     "eine Periode: PAM-Impulse"_cp},
    {nullptr, ""_cp,
     "und Codewörter folgen dann nicht mehr dem Sinus, sondern einer scheinbar langsameren "
     "Schwingung (Unterabtastung)."_cp},
};

}  // namespace

void drawPcmNotes(shell::App& app) {
    int y = kFirstLineY;
    for (const NoteLine& line : kNotes) {
        if (line.termColour != nullptr)
            app.m.drawText(y, kTermX, app.c.*line.termColour, 35, 0, line.term);
        app.m.drawText(y, kTextX, app.c.colWhite, 35, 0, line.text);
        y += kLineHeight;
    }
}

}  // namespace lesson9
