// Lesson 1's pictures in words for the screen's text version: UTF-8, for
// the browser page, never drawn.
#pragma once

namespace lesson1 {

// The screen's pictures in words, for its text version.
inline constexpr const char* kPicturesDescription =
    "Links ein Oszilloskop mit drei Signalen übereinander: einem unregelmäßigen Audiosignal, "
    "einem Sinus und einem Dreieck; darunter ein Zeigerinstrument mit der Skala 0 bis 10, der "
    "Zeiger etwa bei 2, und ein Flüssigkeitsthermometer von -30° bis +60°, dessen Säule bei "
    "+20° steht. Rechts ein Sinussignal, seine Abtastimpulse (PAM) und die "
    "5-Bit-Codewörter der Abtastwerte (PCM).";

}  // namespace lesson1
