// The error mode's character on its way: its 7-bit ASCII code, the even
// parity bit, the serial frame, the bits the learner disturbed and what
// the receiver makes of it.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace lesson6 {

// The eight transmitted bits that can be disturbed: D0 ... D6 and P.
inline constexpr int kTransmittedBits = 8;
inline constexpr int kParityBit = 7;  // index of P among them
// A frame: start bit, D0 ... D6, P, stop bit.
inline constexpr int kFrameBits = 10;

struct Transmission {
    bool sent = false;       // false until the first character is sent
    unsigned char code = 0;  // 7-bit ASCII code of the character
    unsigned flipped = 0;    // bit i: transmitted bit i (D0 ... D6, P) disturbed
    int marked = 0;          // the bit the marker stands on, 0 ... 7
};

// The ASCII code of a key as the keyboard delivers it: a printable 7-bit
// character (32 ... 126), or nothing for keys without one (umlauts and ß,
// control characters, keys without a character).
std::optional<unsigned char> printableAscii(const std::string& key);

// The even parity bit: 1 if the code has an odd number of ones.
unsigned parityBit(unsigned code);

// The eight transmitted bits D0 ... D6, P (bit i = Di, bit 7 = P).
unsigned transmittedBits(unsigned char code);

// The frame in the order it is sent: start 0, D0 ... D6, P, stop 1.
std::array<int, kFrameBits> frameBits(unsigned transmitted);

// Sends a new character: no bit disturbed, the marker on D0.
void send(Transmission& t, unsigned char code);

// The keys of the error mode once a frame is shown.
void markEarlierBit(Transmission& t);  // ←, stops at D0
void markLaterBit(Transmission& t);    // →, stops at P
void flipMarkedBit(Transmission& t);   // SPACE

// What the receiver gets.
unsigned receivedBits(const Transmission& t);
int flippedCount(const Transmission& t);
// The ones among the received eight bits; an odd count reveals the error.
int receivedOnes(const Transmission& t);
bool errorDetected(const Transmission& t);

// The bits of a 7-bit code, D6 first, as "110 0001".
std::string asciiBitsText(unsigned code);

// How the screens name the character of a 7-bit code: »a«, "Leerzeichen",
// or that it is a control character and not printable.
std::string characterName(unsigned code);

}  // namespace lesson6
