#include "lessons/lesson9/pcm_description.h"

#include "gfx/numbers.h"

namespace lesson9 {

namespace {

// One decimal with a comma, none when it is 0: "25", "5,5".
std::string germanNumber(float value) {
    std::string text = gfx::formatNumber("###.#", value);
    text.erase(0, text.find_first_not_of(' '));
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

// The word of value in two's complement, most significant bit first,
// its bits parted by blanks.
std::string spacedWord(int value, int bits) {
    const unsigned word = static_cast<unsigned>(value) & ((1u << bits) - 1u);
    std::string text;
    for (int i = bits - 1; i >= 0; --i) {
        text += (word >> i) & 1u ? '1' : '0';
        if (i > 0) text += ' ';
    }
    return text;
}

}  // namespace

std::string describePcm(const PcmLesson& s) {
    return "Sinus " + germanNumber(s.amplitude) + " Vss, " + germanNumber(2.5f * s.frequency) +
           " kHz; " + std::to_string(s.frameIndex) +
           " Abtastwerte; Codewort von Abtastwert 1: " + spacedWord(s.firstCodeValue, s.bits);
}

}  // namespace lesson9
