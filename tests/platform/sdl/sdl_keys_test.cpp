// Keys as the desktop delivers them: named keys from key-down events (the
// characters of text input are tested with platform/common).
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

namespace {

// Checks the translation of single key-down events, called directly with a key code and modifiers,
// so no window or event queue is needed. Named keys must give a press, keys that produce
// characters must give none, and Alt+Enter is recognised by a separate predicate. The modifiers
// matter throughout: Num Lock decides whether a keypad key is an arrow or a digit.
TEST(SdlKeys, NamedKeysGiveTheirCodes) {
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        bool extended;
        int code;
    };
    // Codes overlap between the two kinds, so extended has to be compared too: extended 80 is
    // Down, while plain 80 would be the letter P. F1 to F10 run from 59 to 68, but F11 jumps to
    // 133.
    const Case cases[] = {
        {SDLK_RETURN, KMOD_NONE, false, 13}, {SDLK_KP_ENTER, KMOD_NUM, false, 13},
        {SDLK_ESCAPE, KMOD_NONE, false, 27}, {SDLK_BACKSPACE, KMOD_NONE, false, 8},
        {SDLK_TAB, KMOD_NONE, false, 9},     {SDLK_F1, KMOD_NONE, true, 59},
        {SDLK_F4, KMOD_NONE, true, 62},      {SDLK_F10, KMOD_NONE, true, 68},
        {SDLK_F11, KMOD_NONE, true, 133},    {SDLK_F12, KMOD_NONE, true, 134},
        {SDLK_UP, KMOD_NONE, true, 72},      {SDLK_LEFT, KMOD_NONE, true, 75},
        {SDLK_RIGHT, KMOD_SHIFT, true, 77},  {SDLK_DOWN, KMOD_NONE, true, 80},
        {SDLK_KP_8, KMOD_NONE, true, 72},  // keypad with Num Lock off
        {SDLK_KP_2, KMOD_NONE, true, 80},
    };
    for (const Case& c : cases) {
        const auto press = sdl::keyOfKeyDown(c.key, c.modifiers);
        // Stops the test here, since the next lines dereference the optional.
        ASSERT_TRUE(press.has_value()) << SDL_GetKeyName(c.key);
        EXPECT_EQ(press->extended, c.extended) << SDL_GetKeyName(c.key);
        EXPECT_EQ(press->code, c.code) << SDL_GetKeyName(c.key);
    }
}

TEST(SdlKeys, CharacterKeysAreLeftToTextInput) {
    // Otherwise every letter would arrive twice.
    for (SDL_Keycode key : {SDLK_a, SDLK_SPACE, SDLK_1, SDLK_LSHIFT, SDLK_LALT})
        EXPECT_FALSE(sdl::keyOfKeyDown(key, KMOD_NONE).has_value()) << SDL_GetKeyName(key);
    EXPECT_FALSE(sdl::keyOfKeyDown(SDLK_KP_8, KMOD_NUM).has_value());
}

TEST(SdlKeys, AltEnterTogglesFullScreen) {
    EXPECT_TRUE(sdl::isFullScreenToggle(SDLK_RETURN, KMOD_LALT));
    // The Num Lock bit is set along with Alt and must not spoil the match.
    EXPECT_TRUE(sdl::isFullScreenToggle(SDLK_KP_ENTER, KMOD_RALT | KMOD_NUM));
    EXPECT_FALSE(sdl::isFullScreenToggle(SDLK_RETURN, KMOD_NONE));
    EXPECT_FALSE(sdl::isFullScreenToggle(SDLK_RETURN, KMOD_LALT | KMOD_MODE));  // AltGr
    EXPECT_FALSE(sdl::isFullScreenToggle(SDLK_a, KMOD_LALT));
}

}  // namespace
