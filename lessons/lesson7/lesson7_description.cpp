/*
 * Puts both diagrams into one German sentence, taking its counts from the diagrams' own functions
 * so that words and drawing agree.
 */
#include "lessons/lesson7/lesson7_description.h"

#include "lessons/lesson7/quantisation_diagram.h"
#include "lessons/lesson7/sampling_diagram.h"

namespace lesson7 {

std::string describeLesson7(const Settings& settings) {
    // Builds the list that drawStairs draws, only to count it: at width 10 the stairs start at 0,
    // 10, ... 160, which makes 17.
    const auto stairs = staircase(settings.stepWidth).size();
    return "Links ein NF-Signal, dessen Frequenz von links nach rechts steigt, und das daraus "
           "abgetastete PAM-Signal mit " +
           std::to_string(samplingPulseCount(settings)) +
           " Abtastimpulsen; rechts ein sinusförmiges NF-Signal, das treppenförmige Signal nach "
           "dem D/A-Wandler mit " +
           std::to_string(stairs) + " Stufen von je " +
           std::to_string(static_cast<int>(settings.stepWidth)) +
           " Pixel Breite und das geglättete Signal nach dem Tiefpass; darunter das "
           "Quantisierungsrauschen als abklingende Spitzen an den Stufensprüngen";
}

}  // namespace lesson7
