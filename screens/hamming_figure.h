// The Hamming word as the lesson on error correction and the exercises draw
// it: a row of cells, one per position, with the position numbers and the
// names of the bits above, and rows of bits below (a whole word, or the
// bits of one check bit's group).
#pragma once

#include <string>
#include <string_view>

#include "gfx/machine.h"
#include "screens/hamming_code.h"

namespace screens::hamming {

struct WordTable {
    int x;  // left edge of the cell of position 1
    int positions = kPositions;
    int cellWidth = 28;

    int cellX(int position) const { return x + cellWidth * (position - 1); }
    int right() const { return cellX(positions + 1); }
};

// "p1", "p2", "d1", "p4", "d2", "d3", "d4" and "P" for position 8.
std::string_view nameOf(int position);

// Each text centred in the cell of its position, in font 35.
void drawInCell(gfx::Machine& m, const WordTable& t, int position, int y, std::string_view text,
                int colour);

// Position numbers at y and the names of the bits at y + 12, the check
// bits' names in checkColour.
void drawWordHead(gfx::Machine& m, const WordTable& t, int y, int colour, int checkColour);

// The bits of a word at y; the positions in `marked` in markTextColour on a
// box of markColour, so that a flipped bit stands out.
struct BitColours {
    int text, mark = 0, markText = 0;
};
void drawWordBits(gfx::Machine& m, const WordTable& t, int y, unsigned word, unsigned marked,
                  const BitColours& colours);

// The bits of the group of check bit checkPosition (1, 2 or 4; 8 for all
// eight), a dot in the cells of the other positions.
void drawGroupBits(gfx::Machine& m, const WordTable& t, int y, unsigned word, int checkPosition,
                   int colour, int dotColour);

// What a check finds: "3 Einsen: ungerade, s1 = 1".
std::string checkText(const Check& check);

// What the overall parity of an extended word finds: "5 Einsen: ungerade".
std::string overallText(unsigned word);

// The receiver's checks of a word, a row every 12 pixels from y: the label
// ("Gruppe p1") at labelX, the group's bits in the table, what the check
// finds at textX in the colour of right or wrong; with `overall` a last row
// of all eight bits and their parity.
struct CheckRows {
    int labelX, textX, y;
    bool overall = false;
};
struct CheckColours {
    int text, dot, right, wrong;
};
void drawCheckRows(gfx::Machine& m, const WordTable& t, const CheckRows& rows, unsigned word,
                   const CheckColours& colours);

// The syndrome as bits and as the position it names:
// "s4 s2 s1 = 1 0 1 = 5".
std::string syndromeText(int syndrome);

}  // namespace screens::hamming
