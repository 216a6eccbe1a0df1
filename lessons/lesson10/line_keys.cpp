/*
 * Turns key presses into changes of one LineLesson. Digits, h and the space bar arrive through
 * takeLineKey, cursor and function keys through the handlers set by installLineKeyHandlers. Every
 * change but a digit clears typing, so the next digit starts a new pattern; a new or extended
 * pattern also drops the turned-over pulse.
 */
#include "lessons/lesson10/line_keys.h"

#include <algorithm>
#include <cctype>

namespace lesson10 {

namespace {

void setPattern(LineLesson& s, screens::linecode::Bits bits) {
    s.bits = std::move(bits);
    // A shorter pattern pulls the cursor in: from index 12 to 7 after a random byte.
    s.cursor = std::min(s.cursor, static_cast<int>(s.bits.size()) - 1);
    s.flipped = -1;
    s.typing = false;
}

screens::linecode::Bits filled(int unit0, int unit1) {
    screens::linecode::Bits bits;
    for (int i = 0; i < kMaxBits; ++i) bits.push_back(i % 2 ? unit1 : unit0);
    return bits;
}

// The value of a digit in the current input, or -1.
int digitValue(const LineLesson& s, char key) {
    if (!s.hexInput) return key == '0' || key == '1' ? key - '0' : -1;
    if (key >= '0' && key <= '9') return key - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

}  // namespace

bool typeDigit(LineLesson& s, char key) {
    const int value = digitValue(s, key);
    if (value < 0) return false;
    const int width = s.hexInput ? 4 : 1;
    // Four hex digits fill the 16 bits; a fifth would need 20, so it clears first.
    if (!s.typing || static_cast<int>(s.bits.size()) + width > kMaxBits) s.bits.clear();
    // Highest bit first: hex a is 10 and appends 1 0 1 0.
    for (int place = width - 1; place >= 0; --place) s.bits.push_back((value >> place) & 1);
    s.cursor = static_cast<int>(s.bits.size()) - 1;
    s.flipped = -1;
    s.typing = true;
    return true;
}

void switchInput(LineLesson& s) {
    s.hexInput = !s.hexInput;
    s.typing = false;
}

void allZeros(LineLesson& s) { setPattern(s, filled(0, 0)); }
void allOnes(LineLesson& s) { setPattern(s, filled(1, 1)); }
void alternating(LineLesson& s) { setPattern(s, filled(1, 0)); }

void randomByte(LineLesson& s, unsigned byte) {
    screens::linecode::Bits bits;
    for (int place = 7; place >= 0; --place) bits.push_back(static_cast<int>((byte >> place) & 1));
    setPattern(s, bits);
}

void cursorLeft(LineLesson& s) {
    s.cursor = std::max(s.cursor - 1, 0);
    s.typing = false;
}

void cursorRight(LineLesson& s) {
    s.cursor = std::min(s.cursor + 1, static_cast<int>(s.bits.size()) - 1);
    s.typing = false;
}

void toggleBit(LineLesson& s) {
    // Needs the cursor on an existing bit. A turned-over pulse stays marked when its bit changes.
    int& bit = s.bits[static_cast<std::size_t>(s.cursor)];
    bit = 1 - bit;
    s.typing = false;
}

void flipPulse(LineLesson& s) {
    // At most one pulse is turned over: with flipped 2 and the cursor on 5 it moves to 5, and a
    // second press gives -1.
    s.flipped = s.flipped == s.cursor ? -1 : s.cursor;
    s.typing = false;
}

bool takeLineKey(LineLesson& s, std::string_view key) {
    if (key.size() != 1) return false;
    if (typeDigit(s, key.front())) return true;
    if (key == "h" || key == "H") {
        switchInput(s);
        return true;
    }
    if (key == " ") {
        flipPulse(s);
        return true;
    }
    return false;
}

void installLineKeyHandlers(gfx::Machine& m, LineLesson& s) {
    // The handlers hold references, so s and m must live as long as the handlers can run.
    m.onKey(gfx::trap::Left, [&s] { cursorLeft(s); });
    m.onKey(gfx::trap::Right, [&s] { cursorRight(s); });
    m.onKey(gfx::trap::Up, [&s] { toggleBit(s); });
    m.onKey(gfx::trap::Down, [&s] { toggleBit(s); });
    m.onKey(gfx::trap::F3, [&s] { allZeros(s); });
    m.onKey(gfx::trap::F4, [&s] { allOnes(s); });
    m.onKey(gfx::trap::F5, [&s] { alternating(s); });
    // A draw of 0.5 gives 128, the bits 10000000; the mask keeps the value within a byte.
    m.onKey(gfx::trap::F6,
            [&s, &m] { randomByte(s, static_cast<unsigned>(m.random() * 256) & 255u); });
}

}  // namespace lesson10
