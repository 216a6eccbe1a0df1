#include "screens/prompt.h"

namespace screens {

void blinkPrompt(gfx::Machine& m, int y, int x, int questionColour, int invertedColour,
                 int eraseColour) {
    m.drawText(y, x, questionColour, 31, 0, "?");
    m.delay(0.2);
    m.drawText(y, x, eraseColour, 31, 0, "?");
    m.drawText(y, x, invertedColour, 31, 0, "¿"_cp);
    m.delay(0.2);
    m.drawText(y, x, eraseColour, 31, 0, "¿"_cp);
}

std::string readKeyBlinking(gfx::Machine& m, int y, int x, int questionColour, int invertedColour,
                            int eraseColour) {
    std::string key;
    do {
        key = m.readKey();
        blinkPrompt(m, y, x, questionColour, invertedColour, eraseColour);
    } while (key.empty());
    return key;
}

}  // namespace screens
