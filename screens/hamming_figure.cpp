/*
 * Draws Hamming words as rows of table cells and puts the results of the receiver's checks into
 * German text. Every digit, name and dot goes through drawInCell, so all rows share the columns
 * that WordTable defines. drawCheckRows combines the pieces: it takes the checks from checksOf and
 * draws a label, the group's bits and the finding for each.
 */
#include "screens/hamming_figure.h"

#include "gfx/cp437.h"

namespace screens::hamming {

namespace {

constexpr int kFont = 35;

}  // namespace

std::string_view nameOf(int position) {
    static constexpr std::string_view kNames[] = {"p1", "p2", "d1", "p4", "d2", "d3", "d4", "P"};
    return position >= 1 && position <= kExtendedPositions ? kNames[position - 1] : "";
}

void drawInCell(gfx::Machine& m, const WordTable& t, int position, int y, std::string_view text,
                int colour) {
    // Adding 1 before halving puts an odd spare pixel on the left: a text 7 pixels wide in a cell
    // of 28 starts at 11, one of 8 pixels at 10.
    const int width = m.kit().textWidth(kFont, 0, text);
    m.drawText(y, t.cellX(position) + (t.cellWidth - width + 1) / 2, colour, kFont, 0, text);
}

void drawWordHead(gfx::Machine& m, const WordTable& t, int y, int colour, int checkColour) {
    for (int p = 1; p <= t.positions; ++p) {
        drawInCell(m, t, p, y, std::to_string(p), colour);
        drawInCell(m, t, p, y + 12, nameOf(p), isCheckPosition(p) ? checkColour : colour);
    }
}

// marked is a mask laid out like word, position p in bit p - 1, so 16 marks position 5 and 0 marks
// nothing.
void drawWordBits(gfx::Machine& m, const WordTable& t, int y, unsigned word, unsigned marked,
                  const BitColours& colours) {
    for (int p = 1; p <= t.positions; ++p) {
        const std::string bit(1, bitAt(word, p) != 0 ? '1' : '0');
        if (bitAt(marked, p) != 0) {
            const int centre = t.cellX(p) + t.cellWidth / 2;
            // The box is filled, so it has to be drawn before the digit that stands on it.
            m.line(centre - 5, y - 1, centre + 5, y + 10, colours.mark, gfx::LineKind::FilledBox);
            drawInCell(m, t, p, y, bit, colours.markText);
        } else {
            drawInCell(m, t, p, y, bit, colours.text);
        }
    }
}

void drawGroupBits(gfx::Machine& m, const WordTable& t, int y, unsigned word, int checkPosition,
                   int colour, int dotColour) {
    for (int p = 1; p <= t.positions; ++p) {
        // inGroup knows only positions 1 to 7 and is false throughout for check position 8, so the
        // overall row needs its own case.
        const bool member = checkPosition == kOverallPosition || inGroup(checkPosition, p);
        if (member)
            drawInCell(m, t, p, y, std::string(1, bitAt(word, p) != 0 ? '1' : '0'), colour);
        else
            drawInCell(m, t, p, y, ".", dotColour);
    }
}

std::string checkText(const Check& check) {
    const std::string syndromeBit = "s" + std::to_string(check.checkPosition);
    return std::to_string(check.ones) + (check.ones == 1 ? " Eins" : " Einsen") + ": " +
           (check.right() ? "gerade, " + syndromeBit + " = 0"
                          : "ungerade, " + syndromeBit + " = 1");
}

std::string overallText(unsigned word) {
    const int ones = overallOnes(word);
    return std::to_string(ones) + (ones == 1 ? " Eins: " : " Einsen: ") +
           (ones % 2 == 0 ? "gerade" : "ungerade");
}

void drawCheckRows(gfx::Machine& m, const WordTable& t, const CheckRows& rows, unsigned word,
                   const CheckColours& colours) {
    int y = rows.y;
    for (const Check& check : checksOf(word)) {
        m.drawText(y, rows.labelX, colours.text, kFont, 0,
                   "Gruppe p" + std::to_string(check.checkPosition));
        drawGroupBits(m, t, y, word, check.checkPosition, colours.text, colours.dot);
        m.drawText(y, rows.textX, check.right() ? colours.right : colours.wrong, kFont, 0,
                   checkText(check));
        y += 12;
    }
    // y has moved on 12 pixels after each of the three checks, so the overall row lands at rows.y
    // + 36. Its eighth bit appears only if the table has eight positions.
    if (!rows.overall) return;
    m.drawText(y, rows.labelX, colours.text, kFont, 0, "alle 8");
    drawGroupBits(m, t, y, word, kOverallPosition, colours.text, colours.dot);
    m.drawText(y, rows.textX, overallOnes(word) % 2 == 0 ? colours.right : colours.wrong, kFont, 0,
               overallText(word));
}

std::string syndromeText(int syndrome) {
    std::string text = "s4 s2 s1 =";
    // The highest bit comes first so that the digits read as the binary form of the number after
    // them: 6 gives 1 1 0.
    for (int bit : {4, 2, 1}) text += (syndrome & bit) != 0 ? " 1" : " 0";
    return text + " = " + std::to_string(syndrome);
}

}  // namespace screens::hamming
