/*
 * Translates SDL key codes into key presses, either a plain character code or an extended scan
 * code, and recognises the two combinations that act on the window. The functions keep no state
 * and look just at the key code and modifiers they are given. The toggle tests have to be asked
 * before keyOfKeyDown, as SdlPlatform::handle does: keyOfKeyDown ignores Alt and would turn
 * Alt+Enter into a plain 13.
 */
#include "platform/sdl/sdl_keys.h"

namespace sdl {

namespace {

constexpr gfx::KeyPress character(unsigned char code) { return {false, code}; }
constexpr gfx::KeyPress extended(unsigned char scanCode) { return {true, scanCode}; }

// Scan codes of the navigation block, which the program does not use but
// which a PC keyboard reports the same way as the cursor keys.
constexpr unsigned char kHome = 71, kPageUp = 73, kEnd = 79, kPageDown = 81;
constexpr unsigned char kInsert = 82, kDelete = 83;

// SDL gives keypad keys the same codes whatever Num Lock says, so the caller has to check the
// modifier first. Keypad 5 yields nothing, as do keys off the keypad.
std::optional<gfx::KeyPress> keypadNavigation(SDL_Keycode key) {
    switch (key) {
        case SDLK_KP_8: return extended(gfx::scan::Up);
        case SDLK_KP_4: return extended(gfx::scan::Left);
        case SDLK_KP_6: return extended(gfx::scan::Right);
        case SDLK_KP_2: return extended(gfx::scan::Down);
        case SDLK_KP_7: return extended(kHome);
        case SDLK_KP_9: return extended(kPageUp);
        case SDLK_KP_1: return extended(kEnd);
        case SDLK_KP_3: return extended(kPageDown);
        case SDLK_KP_0: return extended(kInsert);
        case SDLK_KP_PERIOD: return extended(kDelete);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<gfx::KeyPress> keyOfKeyDown(SDL_Keycode key, Uint16 modifiers) {
    // Both numberings are taken to run without a gap from F1 to F10, so the offset carries over:
    // F3 gives scan::F1 + 2. F11 and F12 are mapped one by one below.
    if (key >= SDLK_F1 && key <= SDLK_F10)
        return extended(static_cast<unsigned char>(gfx::scan::F1 + (key - SDLK_F1)));
    switch (key) {
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return character(13);
        case SDLK_ESCAPE: return character(27);
        case SDLK_BACKSPACE: return character(8);
        case SDLK_TAB: return character(9);
        case SDLK_F11: return extended(gfx::scan::F11);
        case SDLK_F12: return extended(gfx::scan::F12);
        case SDLK_UP: return extended(gfx::scan::Up);
        case SDLK_LEFT: return extended(gfx::scan::Left);
        case SDLK_RIGHT: return extended(gfx::scan::Right);
        case SDLK_DOWN: return extended(gfx::scan::Down);
        case SDLK_HOME: return extended(kHome);
        case SDLK_PAGEUP: return extended(kPageUp);
        case SDLK_END: return extended(kEnd);
        case SDLK_PAGEDOWN: return extended(kPageDown);
        case SDLK_INSERT: return extended(kInsert);
        case SDLK_DELETE: return extended(kDelete);
        default: break;
    }
    // With Num Lock on the keypad types digits, which arrive as text.
    if (!(modifiers & KMOD_NUM)) return keypadNavigation(key);
    return std::nullopt;
}

bool isFullScreenToggle(SDL_Keycode key, Uint16 modifiers) {
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    // AltGr is a character key on many layouts, not Alt.
    return enter && (modifiers & KMOD_ALT) && !(modifiers & KMOD_MODE);
}

// Shift is not looked at, so Ctrl+Shift+G counts too; Ctrl+Alt+G does not.
bool isFitToggle(SDL_Keycode key, Uint16 modifiers) {
    return key == SDLK_g && (modifiers & KMOD_CTRL) && !(modifiers & (KMOD_ALT | KMOD_MODE));
}

}  // namespace sdl
