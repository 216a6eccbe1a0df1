// The transmission line of lesson 8 with noise on it: the levels the
// transmitter sends, the noise the line adds, what the regenerator decides
// at its threshold and the values the receiver decodes from that.
//
// The line runs along the time axis of the right half, one level per
// pixel column from x = 335: synchronising pulses and code words exactly as
// diagram D draws them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gfx/machine.h"
#include "lessons/lesson8/path_signal.h"
#include "lessons/lesson8/path_state.h"

namespace lesson8 {

inline constexpr int kLineStartX = 335;
inline constexpr int kLineColumns = 303;  // x = 335 .. 637
inline constexpr float kPulseHeight = 29;
// The regenerator decides 1 above half the pulse height, 0 below it.
inline constexpr float kDecisionThreshold = kPulseHeight / 2;
inline constexpr int kWordBits = 5;

// Where the regenerator looks at each bit of a code word, in columns from
// the start of the word (4 pixels after its synchronising pulse), most
// significant bit first: inside every bit's pulse in every word figure.
inline constexpr std::array<int, kWordBits> kDecisionColumns = {1, 4, 7, 10, 13};

// The noise amplitude the keys set, in volts on the line (3.333 pixels are
// one volt there as on the signals): 0 .. 6 V in steps of 0.5 V.
inline constexpr float kNoiseStep = 0.5f;
inline constexpr float kMaxNoise = 6.0f;
inline constexpr float kFirstNoise = 2.0f;  // when F5 first switches it on

struct LineDisturbance {
    bool on = false;
    float volts = kFirstNoise;
};

void switchDisturbance(LineDisturbance& d);  // F5
void raiseNoise(LineDisturbance& d);         // +, switches it on as well
void lowerNoise(LineDisturbance& d);         // -, switches it on as well

// + and - are ordinary keys, read from the buffer: true if key is one of
// them (and has been handled), false for a key that leaves the lesson.
bool takeNoiseKey(LineDisturbance& d, std::string_view key);

// One sample on its way: the word sent, the bits decided, the value
// received.
struct LineSample {
    int x = 0;     // start of its synchronising pulse
    int sent = 0;  // quantised volts, -15 .. 15
    bool overdriven = false;
    unsigned sentBits = 0;      // 5-bit two's complement
    unsigned receivedBits = 0;  // as the regenerator decided them
    int received = 0;           // their value, -16 .. 15
    bool onScreen = false;      // its word ends before the frame
};

struct DisturbedLine {
    std::vector<std::uint8_t> sentLevel;  // 0 or 1 per column
    std::vector<float> noise;             // pixels per column, up positive
    std::vector<LineSample> samples;
    int bitsSent = 0;  // of the words on the screen
    int bitErrors = 0;
};

// 5-bit two's complement, and back.
unsigned wordBits(int value);
int wordValue(unsigned bits);

// The levels that a figure string of steps U, D and R gives, written into
// `level` from column `start` on (columns beyond its end are dropped).
void addFigureLevels(std::string_view figure, int start, std::vector<std::uint8_t>& level);

// Noise of the given amplitude in pixels, uniform in [-amplitude,
// amplitude), one value per column, from the machine's generator.
std::vector<float> lineNoise(gfx::Machine& m, float amplitudePixels);

// The whole line for these parameters with this noise (kLineColumns values).
DisturbedLine transmit(const PathParameters& p, std::vector<float> noise);

// The figure of the regenerated word: the transmitter's figure of its
// value, and for 10000 (-16, which only a bit error produces) its pulse
// alone.
std::string_view regeneratedWordFigure(int value);

}  // namespace lesson8
