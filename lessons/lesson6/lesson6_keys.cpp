/*
 * Translates key strings into the actions of the three views by testing them in order, the first
 * match winning. The functions keep no state; what depends on the situation, such as a frame being
 * shown, comes in as a parameter.
 */
#include "lessons/lesson6/lesson6_keys.h"

#include "gfx/machine.h"
#include "lessons/lesson6/transmission.h"

namespace lesson6 {

namespace {

bool isBack(const std::string& key) { return key == gfx::key::Return || key == gfx::key::Escape; }

}  // namespace

TableKey tableKeyOf(const std::string& key) {
    if (key == gfx::key::Down) return TableKey::NextRow;
    if (key == gfx::key::Up) return TableKey::PreviousRow;
    if (key == gfx::key::function(4)) return TableKey::CodeNumber;
    if (key == gfx::key::function(5)) return TableKey::SendCharacter;
    return key.size() == 1 ? TableKey::Leave : TableKey::Nothing;
}

NumberKey numberKeyOf(const std::string& key) {
    if (isBack(key)) return NumberKey::Back;
    if (key == gfx::key::Left) return NumberKey::StepDown;
    if (key == gfx::key::Right) return NumberKey::StepUp;
    if (key == gfx::key::function(4)) return NumberKey::AskAgain;
    return NumberKey::Nothing;
}

ErrorKey errorKeyOf(const std::string& key, bool frameShown) {
    if (isBack(key)) return ErrorKey::Leave;
    // Must come before the test for printable characters: SPACE has code 32 and would otherwise be
    // sent instead of disturbing a bit.
    if (frameShown) {
        if (key == " ") return ErrorKey::Flip;
        if (key == gfx::key::Left) return ErrorKey::MarkEarlier;
        if (key == gfx::key::Right) return ErrorKey::MarkLater;
    }
    if (printableAscii(key)) return ErrorKey::Send;
    if (key.size() != 1) return ErrorKey::NoCharacter;
    // Without the cast a signed char would be negative from 128 on, and an umlaut would be
    // reported as a control character.
    return static_cast<unsigned char>(key[0]) >= 128 ? ErrorKey::NotAscii : ErrorKey::NotPrintable;
}

}  // namespace lesson6
