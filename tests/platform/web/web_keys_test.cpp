// The page's keydown events become the key presses the desktop delivers.
#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using web::keyOfKeyDown;
namespace mod = web::modifier;

// Writes a key press as text, so that the mapping's table can hold each expected result as one
// string. The prefix keeps apart codes that mean different keys: "scan 75" is the left arrow,
// "char 75" the letter K. A missing press becomes "none", which lets refused keys share the table
// with accepted ones. The remaining tests ask separate yes-or-no questions about the same key
// names and modifier bits: full screen, saving a picture, and what is left to the browser.
std::string show(const std::optional<gfx::KeyPress>& press) {
    if (!press) return "none";
    return (press->extended ? "scan " : "char ") + std::to_string(press->code);
}

// One keydown and its outcome. The modifiers are bits joined with |, and expected must be spelled
// exactly as show() writes it.
struct Case {
    std::string_view key;
    unsigned modifiers;
    std::string expected;
};

TEST(WebKeys, MapsKeyValuesAsTheDesktopDoes) {
    // The groups pin down an order of decisions. Ctrl alone refuses a key, even a named one such
    // as Tab, but AltGraph outweighs it: Ctrl, Alt and AltGraph together still give the backslash.
    // Length is counted in characters, not bytes: "ä" and "ab" both take two bytes in UTF-8, yet
    // the first gives 132 and the second nothing.
    const Case cases[] = {
        {.key = "Enter", .modifiers = 0, .expected = "char 13"},
        {.key = "Escape", .modifiers = 0, .expected = "char 27"},
        {.key = "Backspace", .modifiers = 0, .expected = "char 8"},
        {.key = "Tab", .modifiers = 0, .expected = "char 9"},
        {.key = " ", .modifiers = 0, .expected = "char 32"},
        {.key = "F1", .modifiers = 0, .expected = "scan 59"},
        {.key = "F10", .modifiers = 0, .expected = "scan 68"},
        {.key = "F11", .modifiers = 0, .expected = "scan 133"},
        {.key = "F12", .modifiers = 0, .expected = "scan 134"},
        {.key = "ArrowUp", .modifiers = 0, .expected = "scan 72"},
        {.key = "ArrowLeft", .modifiers = 0, .expected = "scan 75"},
        {.key = "ArrowRight", .modifiers = 0, .expected = "scan 77"},
        {.key = "ArrowDown", .modifiers = 0, .expected = "scan 80"},
        {.key = "Home", .modifiers = 0, .expected = "scan 71"},
        {.key = "PageUp", .modifiers = 0, .expected = "scan 73"},
        {.key = "End", .modifiers = 0, .expected = "scan 79"},
        {.key = "PageDown", .modifiers = 0, .expected = "scan 81"},
        {.key = "Insert", .modifiers = 0, .expected = "scan 82"},
        {.key = "Delete", .modifiers = 0, .expected = "scan 83"},
        // Characters in code page 437, the German ones included.
        {.key = "a", .modifiers = 0, .expected = "char 97"},
        {.key = "F", .modifiers = 0, .expected = "char 70"},
        {.key = "7", .modifiers = 0, .expected = "char 55"},
        {.key = "ä", .modifiers = 0, .expected = "char 132"},
        {.key = "ö", .modifiers = 0, .expected = "char 148"},
        {.key = "ü", .modifiers = 0, .expected = "char 129"},
        {.key = "Ä", .modifiers = 0, .expected = "char 142"},
        {.key = "Ö", .modifiers = 0, .expected = "char 153"},
        {.key = "Ü", .modifiers = 0, .expected = "char 154"},
        {.key = "ß", .modifiers = 0, .expected = "char 225"},
        {.key = "µ", .modifiers = 0, .expected = "char 230"},
        // AltGr types characters, also where it reports Ctrl and Alt too.
        {.key = "@", .modifiers = mod::AltGraph, .expected = "char 64"},
        {.key = "\\", .modifiers = mod::Ctrl | mod::Alt | mod::AltGraph, .expected = "char 92"},
        // Alt alone leaves keys as they are, as on the desktop.
        {.key = "ArrowLeft", .modifiers = mod::Alt, .expected = "scan 75"},
        // No code page 437 code, or no character at all.
        {.key = "€", .modifiers = 0, .expected = "none"},
        {.key = "😀", .modifiers = 0, .expected = "none"},
        {.key = "Shift", .modifiers = 0, .expected = "none"},
        {.key = "Dead", .modifiers = 0, .expected = "none"},
        {.key = "Unidentified", .modifiers = 0, .expected = "none"},
        {.key = "", .modifiers = 0, .expected = "none"},
        {.key = "ab", .modifiers = 0, .expected = "none"},  // no single character
        {.key = "\x7f", .modifiers = 0, .expected = "none"},
        // The browser's shortcuts stay the browser's.
        {.key = "r", .modifiers = mod::Ctrl, .expected = "none"},
        {.key = "F5", .modifiers = mod::Ctrl, .expected = "none"},
        {.key = "Tab", .modifiers = mod::Ctrl, .expected = "none"},
        {.key = "c", .modifiers = mod::Meta, .expected = "none"},
    };
    // A mismatch does not stop the loop, so one run shows all the failing rows; the streamed key
    // and modifiers tell which they are.
    for (const Case& c : cases)
        EXPECT_EQ(show(keyOfKeyDown(c.key, c.modifiers)), c.expected)
            << c.key << " with modifiers " << c.modifiers;
}

TEST(WebKeys, AltEnterIsTheFullScreenToggle) {
    EXPECT_TRUE(web::isFullScreenToggle("Enter", mod::Alt));
    EXPECT_FALSE(web::isFullScreenToggle("Enter", 0));
    // The Alt bit is set here as well, so testing that bit alone would not do: AltGraph has to
    // rule the toggle out.
    EXPECT_FALSE(web::isFullScreenToggle("Enter", mod::Alt | mod::AltGraph));
    EXPECT_FALSE(web::isFullScreenToggle("a", mod::Alt));
}

TEST(WebKeys, CtrlSSavesAPictureAsOnTheDesktop) {
    EXPECT_TRUE(web::isPictureKey("s", mod::Ctrl));
    // The key value is a capital S when Shift or Caps Lock is on, so both cases must match.
    EXPECT_TRUE(web::isPictureKey("S", mod::Ctrl));
    EXPECT_TRUE(web::isPictureKey("PrintScreen", 0));
    EXPECT_FALSE(web::isPictureKey("s", 0));
    // Ctrl+Alt is how AltGr can be reported, so Ctrl counts only without Alt.
    EXPECT_FALSE(web::isPictureKey("s", mod::Ctrl | mod::Alt));
    EXPECT_FALSE(web::isPictureKey("r", mod::Ctrl));
}

TEST(WebKeys, TheBrowserKeepsOnlyF11AndF12) {
    // These two still map to scan 133 and 134 in the table above; this answer is separate from
    // whether a key gives a press.
    for (const std::string_view key : {"F11", "F12"}) EXPECT_TRUE(web::browserKeepsAction(key));
    // Browsers have actions of their own for several of these, such as reloading on F5, scrolling
    // on the space bar and moving the focus on Tab, and the answer must be no for each.
    for (const std::string_view key : {"F1", "F5", "ArrowDown", " ", "Tab", "Backspace"})
        EXPECT_FALSE(web::browserKeepsAction(key)) << key;
}

}  // namespace
