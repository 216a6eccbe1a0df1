/*
 * Writes the German explanations in the left half of the lesson 8 screen, first for the sending
 * side and then for the receiving side. Each part is a heading drawn by drawText followed by a
 * block of lines that are already broken by hand to the width of the half.
 */
#include "lessons/lesson8/path_diagram.h"
#include "screens/text_block.h"

namespace lesson8 {

void drawPathText(Lesson8& l) {
    gfx::Machine& m = l.m;
    const int white = l.c.colWhite;
    m.drawText(19, 4, white, 31, 0, "Sendeseite => Analog-Digital-Wandlung des Signals:");
    // The limits and the marking named here describe what quantise and drawQuantisedValue do, so a
    // change of kLargestCode has to be carried into this text.
    constexpr std::string_view kSending[] = {
        "Mit jedem Takt entnimmt die S&H-Schaltung dem Signal eine"_cp,
        "Probe und hält sie als Kondensatorladung bis zum nächsten"_cp,
        "Takt fest. Die Quantisierung rundet auf ganze Volt und begrenzt"_cp,
        "auf -15 bis +15 V; übersteuerte Werte sind markiert. Der A/D-"_cp,
        "Umsetzer bildet daraus den PCM-Code an parallelen Ausgängen."_cp,
        "Der P/S-Umsetzer liest ihn seriell aus; so genügt eine Leitung."_cp,
        "Im Multiplexer werden Taktimpulse für die Impulsaufbereitung im"_cp,
        "Empfänger eingemischt. Der Impulsgenerator steuert die Stufen."_cp,
    };
    // Eight lines at a step of 11 put the last one at y 231. A ninth would start at 242 and run
    // into the heading at 245.
    screens::drawTextBlock(m, {.x = 4, .y = 154, .lineStep = 11, .font = 35, .lines = kSending},
                           white);
    // drawText takes y before x, whereas the paragraph below is given its left edge first.
    m.drawText(245, 4, white, 31, 0, "Empfangsseite => Digital-Analog-Wandlung des Signals:");
    screens::drawParagraph(l.app, 4, 378,
                           {
                               "Im Zwischenspeicher werden aus den Signalblöcken wieder die"_cp,
                               "Synchronimpulse für die Impulsaufbereitung (4) abgetrennt."_cp,
                               "Mit dem S/P-Umsetzer werden die seriell ankommenden Signal-"_cp,
                               "impulse in einzelne Register zur parallelen Ausgabe eingelesen."_cp,
                               "Der D/A-Umsetzer wandelt sie wieder in Analogwerte um. Der"_cp,
                               "nachfolgende Tiefpass filtert die meisten Oberwellen aus dem"_cp,
                               "decodierten Treppensignal heraus."_cp,
                           });
}

}  // namespace lesson8
