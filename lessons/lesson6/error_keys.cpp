/*
 * Classifies a key by testing in a fixed order: leaving first, then the frame keys, then sending,
 * so SPACE is sent as a character until a frame is shown and disturbs a bit afterwards.
 */
#include "lessons/lesson6/error_keys.h"

#include "gfx/machine.h"
#include "lessons/lesson6/transmission.h"

namespace lesson6 {

ErrorKey errorKeyOf(const std::string& key, bool frameShown) {
    if (key == gfx::key::Return || key == gfx::key::Escape) return ErrorKey::Leave;
    if (frameShown) {
        if (key == " ") return ErrorKey::Flip;
        if (key == gfx::key::Left) return ErrorKey::MarkEarlier;
        if (key == gfx::key::Right) return ErrorKey::MarkLater;
    }
    if (printableAscii(key)) return ErrorKey::Send;
    if (key.size() != 1) return ErrorKey::NoCharacter;
    // Without the cast a signed char would make codes from 128 on negative.
    return static_cast<unsigned char>(key[0]) >= 128 ? ErrorKey::NotAscii : ErrorKey::NotPrintable;
}

}  // namespace lesson6
