// What a key does in the error mode: a pure decision, so that its rules
// can be tested one by one.
#pragma once

#include <string>

namespace lesson6 {

enum class ErrorKey {
    Leave,         // RETURN or ESC: back to the code table
    Send,          // a printable 7-bit character
    Flip,          // SPACE once a frame is shown: disturb the marked bit
    MarkEarlier,   // ← once a frame is shown
    MarkLater,     // → once a frame is shown
    NotAscii,      // a character beyond 7-bit ASCII: an umlaut, ß, ...
    NotPrintable,  // a control character other than RETURN and ESC
    NoCharacter,   // a key without a character: function and cursor keys
};

ErrorKey errorKeyOf(const std::string& key, bool frameShown);

}  // namespace lesson6
