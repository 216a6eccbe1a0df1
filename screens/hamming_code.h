// The Hamming code (7,4) and its extension (8,4) by an overall parity bit,
// as pure functions: the lesson on error correction and the exercises both
// build on them.
//
// A word holds position p (1 ... 8) in bit p - 1. The check bits sit at
// the powers of two, 1, 2 and 4, the data bits d1 d2 d3 d4 at 3, 5, 6 and
// 7; position 8 is the overall parity bit of the extended code. Data are
// written d1 d2 d3 d4, d1 first: the data value 11 (hex B) is 1011, so
// d1 = 1, d2 = 0, d3 = 1, d4 = 1. Every check makes its group even.
#pragma once

#include <array>
#include <string>

namespace screens::hamming {

inline constexpr int kPositions = 7;          // of the (7,4) code
inline constexpr int kExtendedPositions = 8;  // of the (8,4) code
inline constexpr int kOverallPosition = 8;
inline constexpr int kDataBits = 4;
inline constexpr int kDataValues = 16;

// The positions of the data bits d1 ... d4 and of the check bits p1, p2, p4.
inline constexpr std::array<int, kDataBits> kDataPositions{3, 5, 6, 7};
inline constexpr std::array<int, 3> kCheckPositions{1, 2, 4};

constexpr bool isCheckPosition(int position) {
    return position == 1 || position == 2 || position == 4 || position == kOverallPosition;
}

// The positions 1 ... 7 that check bit `checkPosition` (1, 2 or 4) covers:
// those whose number has that bit set, the check bit itself first.
std::array<int, 4> groupOf(int checkPosition);

// Whether the group of checkPosition holds `position`.
constexpr bool inGroup(int checkPosition, int position) {
    return position >= 1 && position <= kPositions && (position & checkPosition) != 0;
}

int bitAt(unsigned word, int position);      // 0 or 1
unsigned flip(unsigned word, int position);  // position 1 ... 8

// The code word of data 0 ... 15 (higher bits are ignored).
unsigned encode(unsigned data);
// The same with the overall parity bit at position 8.
unsigned encodeExtended(unsigned data);

// The data d1 d2 d3 d4 read from positions 3, 5, 6, 7 of a word.
unsigned dataOf(unsigned word);

// One check of the receiver: the ones in the group of its check bit.
struct Check {
    int checkPosition;  // 1, 2 or 4
    int ones;           // in its group, the check bit included
    bool right() const { return ones % 2 == 0; }
};

std::array<Check, 3> checksOf(unsigned word);

// The syndrome s4 s2 s1 as the number it is: 0 where every check is right,
// otherwise the position that a single error would have flipped.
int syndromeOf(unsigned word);

// The ones of all eight positions of an extended word.
int overallOnes(unsigned word);

// What the receiver makes of a word.
enum class Verdict {
    NoError,         // every check right
    Corrected,       // a single error assumed and put right
    NotCorrectable,  // extended code: the checks show two errors
};

struct Decoding {
    int syndrome = 0;
    bool overallRight = true;  // extended code only; true for the (7,4) code
    Verdict verdict = Verdict::NoError;
    int correctedPosition = 0;  // 1 ... 8 where Corrected, 0 otherwise
    unsigned corrected = 0;     // the word after the correction
    unsigned data = 0;          // the data read from it
};

// The (7,4) receiver: the syndrome names the position to flip.
Decoding decode(unsigned received);
// The (8,4) receiver: syndrome and overall parity together. A wrong overall
// parity means one error (at the syndrome's position, or at 8 where the
// syndrome is 0); a right overall parity with a syndrome means two errors,
// which it reports and leaves as they are.
Decoding decodeExtended(unsigned received);

// The bits of positions 1 ... count as text, position 1 first: "0110011".
std::string bitsText(unsigned word, int count);

// The data bits d1 d2 d3 d4 as text: "1011".
std::string dataText(unsigned data);

// The bits of positions 1 ... count that two words differ in.
int distance(unsigned a, unsigned b, int count);

}  // namespace screens::hamming
