/*
 * Encodes and decodes four data bits with parity checks on a word held in an unsigned, keeping no
 * state between calls. Encoding spreads the data bits over their positions, runs checksOf on the
 * result and sets a check bit for every odd group. The receivers run the same checks, combine the
 * odd ones into a syndrome and flip the position it names before dataOf collects the data bits
 * again.
 */
#include "screens/hamming_code.h"

#include <bit>

namespace screens::hamming {

namespace {

constexpr unsigned bitOf(int position) { return 1u << (position - 1); }

constexpr unsigned kSevenPositions = (1u << kPositions) - 1;

// d1 is the first bit written, so it is the highest of the four.
constexpr int dataBit(unsigned data, std::size_t index) {
    return int(data >> (kDataBits - 1 - int(index))) & 1;
}

}  // namespace

// checkPosition must be 1, 2 or 4: each of these matches exactly four of the positions 1 to 7,
// which fills the array. A value such as 3 would match six and write past its end.
std::array<int, 4> groupOf(int checkPosition) {
    std::array<int, 4> group{};
    std::size_t n = 0;
    for (int position = 1; position <= kPositions; ++position)
        if (inGroup(checkPosition, position)) group[n++] = position;
    return group;
}

int bitAt(unsigned word, int position) { return (word & bitOf(position)) != 0 ? 1 : 0; }

unsigned flip(unsigned word, int position) { return word ^ bitOf(position); }

// Data 11 sets positions 3, 6 and 7; only the group of 2 is then odd, so position 2 joins them and
// the word is 102.
unsigned encode(unsigned data) {
    unsigned word = 0;
    for (std::size_t i = 0; i < kDataPositions.size(); ++i)
        if (dataBit(data, i)) word |= bitOf(kDataPositions[i]);
    // Each check bit makes the ones of its group even. No check bit lies in
    // another's group, so the checks of the data alone decide all three.
    for (const Check& check : checksOf(word))
        if (!check.right()) word |= bitOf(check.checkPosition);
    return word;
}

unsigned encodeExtended(unsigned data) {
    const unsigned word = encode(data);
    return std::popcount(word) % 2 != 0 ? word | bitOf(kOverallPosition) : word;
}

unsigned dataOf(unsigned word) {
    unsigned data = 0;
    for (int position : kDataPositions) data = data << 1 | unsigned(bitAt(word, position));
    return data;
}

std::array<Check, 3> checksOf(unsigned word) {
    std::array<Check, 3> checks{};
    for (std::size_t i = 0; i < kCheckPositions.size(); ++i) {
        const int check = kCheckPositions[i];
        int ones = 0;
        for (int position : groupOf(check)) ones += bitAt(word, position);
        checks[i] = {.checkPosition = check, .ones = ones};
    }
    return checks;
}

// The check positions are distinct powers of two, so OR-ing the odd ones adds them up. With
// position 5 of word 102 flipped, groups 1 and 4 turn odd and give 5.
int syndromeOf(unsigned word) {
    int syndrome = 0;
    for (const Check& check : checksOf(word))
        if (!check.right()) syndrome |= check.checkPosition;
    return syndrome;
}

int overallOnes(unsigned word) { return std::popcount(word & ((1u << kExtendedPositions) - 1)); }

Decoding decode(unsigned received) {
    Decoding d;
    d.syndrome = syndromeOf(received);
    d.corrected = received & kSevenPositions;
    if (d.syndrome != 0) {
        d.verdict = Verdict::Corrected;
        d.correctedPosition = d.syndrome;
        d.corrected = flip(d.corrected, d.syndrome);
    }
    d.data = dataOf(d.corrected);
    return d;
}

Decoding decodeExtended(unsigned received) {
    Decoding d;
    d.syndrome = syndromeOf(received);
    d.overallRight = overallOnes(received) % 2 == 0;
    d.corrected = received & ((1u << kExtendedPositions) - 1);
    if (!d.overallRight) {
        d.verdict = Verdict::Corrected;
        // Position 8 belongs to no group, so an error there leaves the syndrome 0 and shows only
        // in the overall parity.
        d.correctedPosition = d.syndrome != 0 ? d.syndrome : kOverallPosition;
        d.corrected = flip(d.corrected, d.correctedPosition);
    } else if (d.syndrome != 0) {
        d.verdict = Verdict::NotCorrectable;
    }
    d.data = dataOf(d.corrected);
    return d;
}

std::string bitsText(unsigned word, int count) {
    std::string text;
    for (int position = 1; position <= count; ++position)
        text += bitAt(word, position) != 0 ? '1' : '0';
    return text;
}

std::string dataText(unsigned data) {
    std::string text;
    for (std::size_t i = 0; i < kDataPositions.size(); ++i)
        text += dataBit(data, i) != 0 ? '1' : '0';
    return text;
}

// count must stay below the bit width of unsigned, or the shift is undefined.
int distance(unsigned a, unsigned b, int count) {
    return std::popcount((a ^ b) & ((1u << count) - 1));
}

}  // namespace screens::hamming
