/*
 * Shows the word of a Hamming task as a row of numbered bit cells and puts the same picture into
 * words. For HammingWord the word is encoded from the task's data; for the other variants it is
 * the received frame, which is decoded to find the corrected position. Drawing and description
 * each work this out from the task and withAnswer, so a change to what one reveals has to be made
 * in the other too. The check rows appear only in the drawing.
 */
#include "exercises/hamming_picture.h"

#include <string>

#include "gfx/cp437.h"
#include "screens/hamming_figure.h"

namespace exercises {

namespace {

namespace hm = screens::hamming;

constexpr int kHeadY = 76, kWordY = 102, kFirstGroupY = 118;
constexpr int kLabelX = 120;

void label(screens::App& app, int y, std::string_view text) {
    app.m.drawText(y, kLabelX, app.c.colWhite, 35, 0, text);
}

// Level 1: the data in their places, the check bits' cells empty (or, with
// the answer, filled) and boxed.
void drawDataInPlaces(screens::App& app, const hm::WordTable& t, const Task& task,
                      bool withAnswer) {
    gfx::Machine& m = app.m;
    // The whole word is encoded even without the answer; the loop below decides which bits are
    // shown.
    const unsigned word = hm::encode(static_cast<unsigned>(task.data.a));
    label(app, kWordY, "Codewort");
    for (int p = 1; p <= t.positions; ++p) {
        const std::string bit(1, hm::bitAt(word, p) != 0 ? '1' : '0');
        if (!hm::isCheckPosition(p)) {
            hm::drawInCell(m, t, p, kWordY, bit, app.c.colWhite);
            continue;
        }
        const int x = t.cellX(p);
        // The box is drawn with or without the answer, so the place to fill in looks the same both
        // times. With cells 28 wide it spans x + 6 to x + 22.
        m.line(x + 6, kWordY - 2, x + t.cellWidth - 6, kWordY + 12, app.c.colDarkGray,
               gfx::LineKind::Box);
        if (withAnswer) hm::drawInCell(m, t, p, kWordY, bit, app.c.colYellow);
    }
}

void drawChecks(screens::App& app, const hm::WordTable& t, const Task& task) {
    const screens::ColourScheme& c = app.c;
    // The row for the overall parity is asked for only with the extended code.
    hm::drawCheckRows(
        app.m, t,
        {.labelX = kLabelX,
         .textX = t.right() + 12,
         .y = kFirstGroupY,
         .overall = task.data.variant == Variant::HammingExtended},
        task.data.frame,
        {.text = c.colWhite, .dot = c.colDarkGray, .right = c.colLightGreen, .wrong = c.colRed});
}

}  // namespace

void drawHammingPicture(screens::App& app, const Task& task, bool withAnswer) {
    const TaskData& d = task.data;
    // The table starts 80 pixels right of the labels, and the task's width sets its number of
    // cells.
    const hm::WordTable t{.x = 200, .positions = d.width, .cellWidth = 28};
    label(app, kHeadY, "Stelle");
    label(app, kHeadY + 12, "Bit");
    hm::drawWordHead(app.m, t, kHeadY, app.c.colWhite, app.c.colLightBlue);
    if (d.variant == Variant::HammingWord) {
        drawDataInPlaces(app, t, task, withAnswer);
        return;
    }
    label(app, kWordY, "empfangen");
    // With the answer, the bit the receiver puts right stands out: green
    // where that is the flipped bit, nothing where two errors are only
    // detected.
    const hm::Decoding dec =
        d.variant == Variant::HammingExtended ? hm::decodeExtended(d.frame) : hm::decode(d.frame);
    // Positions count from 1 and mask bits from 0, so position 5 gives 1u << 4, or 16. Position 0
    // means nothing was corrected and must be tested first, as it would shift by -1.
    const unsigned marked =
        withAnswer && dec.correctedPosition != 0 ? 1u << (dec.correctedPosition - 1) : 0u;
    hm::drawWordBits(
        app.m, t, kWordY, d.frame, marked,
        {.text = app.c.colWhite, .mark = app.c.colGreen, .markText = app.c.colBackground});
    if (withAnswer) drawChecks(app, t, task);
}

std::string describeHammingPicture(const Task& task, bool withAnswer) {
    const TaskData& d = task.data;
    const bool codeWord = d.variant == Variant::HammingWord;
    const unsigned word = codeWord ? hm::encode(static_cast<unsigned>(d.a)) : d.frame;
    std::string text = std::string(codeWord ? "Codewort" : "empfangen") + ", Stellen 1 bis " +
                       std::to_string(d.width) + ":";
    for (int p = 1; p <= d.width; ++p) {
        // Only a code word without its answer has gaps. With check positions 1, 2 and 4 and the
        // data bits 1, 0, 1, 1, seven places read "leer leer 1 leer 0 1 1".
        const bool empty = codeWord && !withAnswer && hm::isCheckPosition(p);
        text += empty ? std::string(" leer") : hm::bitAt(word, p) != 0 ? " 1" : " 0";
    }
    // A code word's answer is already in its bits. For a received word the text ends here without
    // the answer, so the corrected position is not given away.
    if (codeWord || !withAnswer) return text;
    const hm::Decoding dec =
        d.variant == Variant::HammingExtended ? hm::decodeExtended(d.frame) : hm::decode(d.frame);
    if (dec.correctedPosition != 0)
        text += "; Stelle " + std::to_string(dec.correctedPosition) + " hervorgehoben";
    return text;
}

}  // namespace exercises
