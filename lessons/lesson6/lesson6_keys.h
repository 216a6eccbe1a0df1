// What a key does in each view of lesson 6: pure decisions, so that their
// rules can be tested one by one. The lesson traps no key; function and
// cursor keys arrive as key strings.
#pragma once

#include <string>

namespace lesson6 {

enum class TableKey {
    NextRow,        // ↓
    PreviousRow,    // ↑
    CodeNumber,     // F4: the number mode
    SendCharacter,  // F5: the error mode
    Nothing,        // a function or cursor key without a task here (F1 and F2 too)
    Leave,          // RETURN or any other character: the way out of the lesson
};

TableKey tableKeyOf(const std::string& key);

// The number mode once a number is shown (while it asks, the line input
// reads the keys).
enum class NumberKey {
    Back,      // RETURN or ESC: back to the code table
    StepDown,  // ←
    StepUp,    // →
    AskAgain,  // F4
    Nothing,   // any other key
};

NumberKey numberKeyOf(const std::string& key);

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
