/*
 * Draws the selected value's code words as pulse signals and puts the same words into text.
 * showCodeSignals clears the half, draws one block for each code that has a word for
 * lesson.selectedRow, and then notes describeCodeSignals for the text version. Both start from
 * signalsHeading, whose code page 437 text is converted to UTF-8 only for the description.
 */
#include "lessons/lesson6/code_signals.h"

#include "gfx/cp437.h"
#include "gfx/figure.h"
#include "screens/pulse_figure.h"

namespace lesson6 {

namespace {

constexpr screens::PulseShape kSignalPulse{18, 18};
constexpr int kLabelX = 324;
constexpr int kSignalX = 392;
constexpr int kNoteX = 500;
constexpr int kFirstBlockY = 36;
// With this pitch five blocks fill y 36 to 246, the lower edge of the area that showCodeSignals
// clears.
constexpr int kBlockPitch = 42;

// "Die Codewörter von 8 als Signale:", in code page 437.
std::string signalsHeading(int value) {
    return std::string("Die Codewörter von "_cp) + std::to_string(value) + " als Signale:";
}

std::string wordBits(unsigned word, int bitCount) {
    std::string bits;
    // Counts down so that the most significant bit comes first: 5 in 4 bits gives "0101".
    for (int i = bitCount - 1; i >= 0; --i) bits += (word >> i) & 1u ? '1' : '0';
    return bits;
}

// One block from y0: weights at y0, the signal from y0 + 10 (high) to
// y0 + 28 (base line), the bits at y0 + 30.
void drawSignalBlock(Lesson6& lesson, Code code, unsigned word, int y0) {
    // The note is taken from lesson.selectedRow, so the word passed in must belong to that same
    // row.
    gfx::Machine& m = lesson.m;
    const int white = lesson.c.colWhite;
    const CodeInfo& info = infoOf(code);
    m.drawText(y0 + 14, kLabelX, white, 35, 0, info.name);
    for (int i = 0; i < info.bitCount; ++i) {
        const int x = kSignalX + kSignalPulse.bitWidth * i + 6;
        m.drawText(y0, x, white, 32, 0, weightOf(code, i));
        m.drawText(y0 + 30, x, white, 32, 0, (word >> (info.bitCount - 1 - i)) & 1u ? "1" : "0");
    }
    m.draw(gfx::fig::colour(lesson.c.colLightBlue));
    // The pulse figure is drawn from the current position, so colour and start point are set
    // before it.
    m.draw(gfx::fig::moveTo(kSignalX, y0 + 28));
    m.draw(screens::pulseFigure(word, info.bitCount, kSignalPulse));
    const std::string note = changeNote(code, lesson.selectedRow);
    if (!note.empty()) m.drawText(y0 + 14, kNoteX, white, 35, 0, note);
}

}  // namespace

std::string codeSignalFigure(Code code, int value) {
    const auto word = codeWord(code, value);
    return word ? screens::pulseFigure(*word, infoOf(code).bitCount, kSignalPulse) : "";
}

std::string changeNote(Code code, int value) {
    // Both values need a word in this code, otherwise there is nothing to compare. From 0111 to
    // 1000 all four bits differ, which counts as 4.
    if (!codeWord(code, value) || !codeWord(code, valueBefore(value))) return {};
    return std::to_string(onesIn(changedBits(code, value))) + " Bit anders als bei " +
           std::to_string(valueBefore(value));
}

void showCodeSignals(Lesson6& lesson) {
    gfx::Machine& m = lesson.m;
    m.line(319, 18, 638, 246, lesson.c.colBackground, gfx::LineKind::FilledBox);
    m.drawText(20, kLabelX, lesson.c.colWhite, 35, 0, signalsHeading(lesson.selectedRow));
    int y0 = kFirstBlockY;
    for (Code code : kCodes) {
        const auto word = codeWord(code, lesson.selectedRow);
        // Skipped before y0 moves on, so a code without a word leaves no gap between the blocks.
        if (!word) continue;
        drawSignalBlock(lesson, code, *word, y0);
        y0 += kBlockPitch;
    }
    m.noteScreen(gfx::ScreenNote::Description, describeCodeSignals(lesson.selectedRow));
}

std::string describeCodeSignals(int value) {
    std::string text = cp437::toUtf8(signalsHeading(value));
    bool first = true;
    for (Code code : kCodes) {
        const auto word = codeWord(code, value);
        if (!word) continue;
        const CodeInfo& info = infoOf(code);
        text += first ? " " : ", ";
        text += cp437::toUtf8(info.name) + " " + wordBits(*word, info.bitCount);
        first = false;
    }
    return text + "; ein Impuls je Bit 1";
}

}  // namespace lesson6
