/*
 * Models the character's way from sender to receiver as plain functions on a Transmission. Just
 * the sent code and a mask of disturbed bits are stored; the received bits, their ones and the
 * verdict are worked out from these at each call, so they cannot get out of step.
 */
#include "lessons/lesson6/transmission.h"

#include <algorithm>
#include <bit>

#include "gfx/cp437.h"

namespace lesson6 {

namespace {
constexpr unsigned kDataMask = 0x7f;
}  // namespace

std::optional<unsigned char> printableAscii(const std::string& key) {
    if (key.size() != 1) return std::nullopt;
    const auto code = static_cast<unsigned char>(key[0]);
    if (code < 32 || code > 126) return std::nullopt;
    return code;
}

// The code for "a", 110 0001, has three ones and gets a 1, which makes four. The mask keeps a bit
// 7 from being counted.
unsigned parityBit(unsigned code) {
    return static_cast<unsigned>(std::popcount(code & kDataMask)) % 2u;
}

unsigned transmittedBits(unsigned char code) {
    return (code & kDataMask) | parityBit(code) << kParityBit;
}

std::array<int, kFrameBits> frameBits(unsigned transmitted) {
    std::array<int, kFrameBits> frame{};
    frame[0] = 0;
    // The lowest bit goes first, so D0 lands in cell 1 and P in cell 8.
    for (std::size_t i = 0; i < kTransmittedBits; ++i) frame[1 + i] = int((transmitted >> i) & 1u);
    frame[kFrameBits - 1] = 1;
    return frame;
}

void send(Transmission& t, unsigned char code) {
    t.sent = true;
    t.code = code;
    t.flipped = 0;
    t.marked = 0;
}

void markEarlierBit(Transmission& t) { t.marked = std::max(t.marked - 1, 0); }

void markLaterBit(Transmission& t) { t.marked = std::min(t.marked + 1, kTransmittedBits - 1); }

// XOR makes a second SPACE on the same bit undo the first.
void flipMarkedBit(Transmission& t) { t.flipped ^= 1u << t.marked; }

unsigned receivedBits(const Transmission& t) { return transmittedBits(t.code) ^ t.flipped; }

int flippedCount(const Transmission& t) { return std::popcount(t.flipped); }

int receivedOnes(const Transmission& t) { return std::popcount(receivedBits(t)); }

// The sent bits have an even number of ones, so an odd number of disturbed bits shows, while two
// cancel out and go unnoticed.
bool errorDetected(const Transmission& t) { return receivedOnes(t) % 2 != 0; }

std::string asciiBitsText(unsigned code) {
    std::string text;
    for (int bit = 6; bit >= 0; --bit) {
        text += (code >> bit) & 1u ? '1' : '0';
        if (bit == 4) text += ' ';
    }
    return text;
}

// Dropping P first means that a disturbed parity bit does not change the name.
std::string characterName(unsigned code) {
    code &= kDataMask;
    if (code == ' ') return "Leerzeichen";
    if (code < 32 || code == 127) return "Steuerzeichen, nicht druckbar";
    return std::string("»"_cp) + char(code) + std::string("«"_cp);
}

}  // namespace lesson6
