/*
 * Maps one key string to a change of the lesson state plus a KeyAction that tells the key loop
 * what to do next, and parses the typed data line. Neither function draws or reads input.
 */
#include "lessons/lesson11/hamming_keys.h"

#include <string>

#include "gfx/machine.h"

namespace lesson11 {

namespace {

constexpr unsigned kDataMask = screens::hamming::kDataValues - 1;

}  // namespace

KeyAction applyHammingKey(HammingLesson& s, std::string_view key) {
    if (key == gfx::key::Up || key == gfx::key::Down) {
        // Adding the mask steps down without going below zero: with a mask of 15, 5 becomes 20 &
        // 15 = 4 and 0 becomes 15.
        s.data = (s.data + (key == gfx::key::Up ? 1u : kDataMask)) & kDataMask;
        return KeyAction::Redraw;
    }
    if (key.size() != 1) return KeyAction::Leave;
    const char ch = key[0];
    if (ch == '0') {
        s.flipped = 0;
        return KeyAction::Redraw;
    }
    if (ch >= '1' && ch <= '9') {
        const int position = ch - '0';
        // Keeps flipped free of bits outside the current word.
        if (position > s.positions()) return KeyAction::Nothing;
        s.flipped = screens::hamming::flip(s.flipped, position);
        return KeyAction::Redraw;
    }
    if (ch == 'e' || ch == 'E') {
        s.extended = !s.extended;
        // The (7,4) word has no position 8 to be disturbed.
        if (!s.extended) s.flipped &= ~(1u << (screens::hamming::kOverallPosition - 1));
        return KeyAction::SwitchCode;
    }
    if (ch == 'd' || ch == 'D') return KeyAction::AskData;
    return KeyAction::Leave;
}

std::optional<unsigned> dataOfLine(std::string_view line) {
    std::string typed;
    for (char ch : line)
        if (ch != ' ') typed += ch;
    // Length and digits are checked first, so stoul cannot throw; "1011" gives 11, while a lone
    // "1" falls through to the hex digit.
    if (typed.size() == screens::hamming::kDataBits &&
        typed.find_first_not_of("01") == std::string::npos)
        return unsigned(std::stoul(typed, nullptr, 2));
    if (typed.size() == 1) {
        const char ch = typed[0];
        if (ch >= '0' && ch <= '9') return unsigned(ch - '0');
        if (ch >= 'a' && ch <= 'f') return unsigned(ch - 'a' + 10);
        if (ch >= 'A' && ch <= 'F') return unsigned(ch - 'A' + 10);
    }
    return std::nullopt;
}

}  // namespace lesson11
