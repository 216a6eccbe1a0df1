// The explanatory texts of lesson 1 with the words they underline.
#pragma once

#include "screens/text_block.h"

namespace lesson1 {

// Left half: what analog value representation means (font 35).
extern const screens::TextBlock kAnalogIntro;
// The two lines that lead to the pointer instrument and the thermometer.
extern const screens::TextBlock kInstrumentLead;
extern const screens::TextBlock kThermometerLead;
// Left half, bottom: the "Merke" paragraph on analog signals.
extern const screens::TextBlock kAnalogSummary;

// Right half: what digital value representation means.
extern const screens::TextBlock kDigitalIntro;
// Right half, bottom: the "Merke" paragraph on digital signals. Its lines
// with microsecond values leave two blanks after the number for a "µ" of
// font 32, which font 35 lacks.
extern const screens::TextBlock kDigitalSummary;

struct MicroSign {
    int line;                 // line of kDigitalSummary
    std::string_view number;  // the number the sign follows
    int x, y;                 // where the sign is drawn
};
extern const MicroSign kMicroSigns[2];

}  // namespace lesson1
