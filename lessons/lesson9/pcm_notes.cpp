/*
 * Draws the explanatory notes under the diagrams from a fixed table, one entry per screen line.
 * The loop walks down the table from kFirstLineY, and an entry without a colour continues the one
 * above it. The resolution panel uses the same positions, since it takes the place of these notes
 * once the experiment opens.
 */
#include "lessons/lesson9/lesson9_frame.h"

#include <string_view>

namespace lesson9 {

namespace {

// One line of the notes: an optional catchword in the colour of the
// diagram it explains, and the explanation beside it.
struct NoteLine {
    // A pointer to a member, not a colour: the table stays constant, and the scheme in use at
    // drawing time supplies the value. Null marks a continuation line.
    int screens::ColourScheme::*termColour;
    std::string_view term;
    std::string_view text;
};

constexpr int kTermX = 5;
constexpr int kTextX = 84;
constexpr int kFirstLineY = 340;
constexpr int kLineHeight = 13;

// The figures are written out by hand and must follow the constants: 0,75 to 22,5 kHz is 2.5 times
// kMinFrequency 0.3 and kMaxFrequency 9. The nine lines end at y 340 + 8 * 13 = 444.
const NoteLine kNotes[] = {
    {&screens::ColourScheme::colRed, "NF-Signal"_cp,
     "Das Sinussignal oben kann jeden Wert annehmen (wertkontinuierlich) und ist zu jedem "
     "Zeitpunkt vorhanden"_cp},
    {nullptr, ""_cp,
     "(zeitkontinuierlich). Ein Bildpunkt in der Höhe sind 0,5 V; angegeben ist die "
     "Spitze-Spitze-Spannung Vss."_cp},
    {&screens::ColourScheme::colLightGreen, "Abtastung"_cp,
     "Nach je 22 Bildpunkten (1 Bildpunkt = 1/900 ms) folgt ein Abtastimpuls; "
     "die Abtastfrequenz beträgt rund 41 kHz."_cp},
    {&screens::ColourScheme::colMagenta, "PAM"_cp,
     "Jeder Impuls ist so hoch wie das Signal im Abtastaugenblick (Sample & Hold): "
     "wertkontinuierlich, aber zeitdiskret."_cp},
    {&screens::ColourScheme::colWhite, "PCM"_cp,
     "Jeder Abtastwert wird auf ganze Volt gerundet (quantisiert) und als 5-Bit-Codewort im "
     "Zweierkomplement gesendet;"_cp},
    {nullptr, ""_cp,
     "das erste Bit ist das Vorzeichen (1 = negativ): +9 V = 01001, -3 V = 11101. "
     "Wertebereich -15 V bis +15 V."_cp},
    {&screens::ColourScheme::colX44, "Tasten"_cp,
     "Pfeil hoch/runter ändert die Amplitude (0 bis 30 Vss), Pfeil rechts/links die Frequenz "
     "(0,75 bis 22,5 kHz)."_cp},
    {&screens::ColourScheme::colRed, "Grenze"_cp,
     "Über der halben Abtastfrequenz (rund 20,5 kHz) gibt es je Periode keine zwei "
     "Abtastwerte (Unterabtastung):"_cp},
    {nullptr, ""_cp,
     "PAM-Impulse und Codewörter folgen dann nicht mehr dem Sinus, sondern einer scheinbar "
     "langsameren Schwingung."_cp},
};

}  // namespace

void drawPcmNotes(screens::App& app) {
    int y = kFirstLineY;
    for (const NoteLine& line : kNotes) {
        if (line.termColour != nullptr)
            app.m.drawText(y, kTermX, app.c.*line.termColour, 35, 0, line.term);
        app.m.drawText(y, kTextX, app.c.colWhite, 35, 0, line.text);
        y += kLineHeight;
    }
}

}  // namespace lesson9
