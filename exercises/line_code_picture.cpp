/*
 * Draws a line-code task and puts the same content into words. Both ways take bits and signal from
 * lineBitsOf and lineSignalOf, so they show what the answer was computed from. The task's variant
 * and withAnswer together decide what is visible: bits that are asked for, or pulses that are
 * asked for, stay out until the solution is shown. The note under the picture depends on the task
 * data alone.
 */
#include "exercises/line_code_picture.h"

#include <string>

#include "exercises/line_code_tasks.h"
#include "gfx/cp437.h"
#include "screens/line_code_figure.h"

namespace exercises {

namespace {

using screens::linecode::Code;

constexpr int kZeroY = 146;
constexpr int kLevelStep = 22;
// Comes to 146 - 22 - 20 = 104, while the top level lies at 124.
constexpr int kBitsY = kZeroY - kLevelStep - 20;  // just above the signal's top level

// Wider words get narrower cells. 8 bits take 8 * 40 = 320, so x0 = 160 + 10 = 170; 12 bits take
// 12 * 30 = 360, so x0 = 140 + 10 = 150.
screens::LineCodeAxes axesFor(const TaskData& d) {
    const int bitWidth = d.width > 8 ? 30 : 40;
    return {.x0 = (640 - d.width * bitWidth) / 2 + 10,
            .bitWidth = bitWidth,
            .zeroY = kZeroY,
            .levelStep = kLevelStep,
            .bipolar = screens::linecode::isBipolar(d.lineCode),
            .bits = d.width};
}

void drawBits(screens::App& app, const screens::LineCodeAxes& a, const TaskData& d, int colour) {
    const auto bits = lineBitsOf(d);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const std::string_view digit = bits[i] ? "1" : "0";
        // Centres the digit in its cell by its measured width, since 1 and 0 need not be equally
        // wide.
        const int x = screens::bitX(a, static_cast<int>(i));
        app.m.drawText(kBitsY, x + (a.bitWidth - app.m.kit().textWidth(31, 1, digit)) / 2, colour,
                       31, 1, digit);
    }
}

// The bit cells' borders, from the bits' row where it is drawn, else from
// the signal's top level.
void drawGrid(screens::App& app, const screens::LineCodeAxes& a, bool withBits) {
    const int top = withBits ? kBitsY + 12 : kZeroY - kLevelStep - 4;
    // Runs to a.bits inclusive: 8 cells have 9 borders, the last one closing the word on the
    // right.
    for (int i = 0; i <= a.bits; ++i)
        app.m.line(screens::bitX(a, i), top, screens::bitX(a, i), kZeroY + kLevelStep + 4,
                   app.c.colX17, gfx::LineKind::Plain, 0x8888);
}

}  // namespace

void drawLineCodePicture(screens::App& app, const Task& task, bool withAnswer) {
    const TaskData& d = task.data;
    const screens::LineCodeAxes a = axesFor(d);
    // The bits stand above the signal where the task gives them, and in
    // the solution of a task that asks for them.
    const bool bitsGiven =
        d.variant == Variant::IsIeeeManchester || d.variant == Variant::BitsToPulses;
    drawGrid(app, a, bitsGiven || withAnswer);
    // White marks bits that belong to the question, yellow those that the solution adds.
    if (bitsGiven || withAnswer) drawBits(app, a, d, bitsGiven ? app.c.colWhite : app.c.colYellow);
    screens::drawLineCodeAxes(app.m, a, app.c.colWhite);
    // The pulses of an AMI or HDB3 task are the answer.
    if (d.variant != Variant::BitsToPulses || withAnswer) {
        // For ViolationBit this signal already contains the turned pulse, so the question shows
        // the received signal and not the sent one.
        const auto signal = lineSignalOf(d);
        screens::drawLineCodeTrace(app.m, a, signal, app.c.colLightBlue);
        if (withAnswer) screens::drawLineCodeMarks(app.m, a, signal, app.c.colYellow);
    }
}

std::string describeLineCodePicture(const Task& task, bool withAnswer) {
    const TaskData& d = task.data;
    const bool bitsGiven =
        d.variant == Variant::IsIeeeManchester || d.variant == Variant::BitsToPulses;
    std::string text;
    if (bitsGiven || withAnswer) {
        text = "Bits";
        for (const int bit : lineBitsOf(d)) text += bit ? " 1" : " 0";
        text += "; ";
    }
    // Mirrors the picture: without the answer, the levels would spell out the pulses asked for.
    if (d.variant == Variant::BitsToPulses && !withAnswer) return text + "Leitungssignal gesucht";
    return text + "Leitungssignal, Pegel je halbes Bit (+ = +U, - = -U): " +
           screens::linecode::halfBitLevels(lineSignalOf(d));
}

std::string_view lineCodeNote(const TaskData& d) {
    switch (d.variant) {
        case Variant::LineToBits:
            if (d.lineCode == Code::Nrz) return "NRZ: 1 = +U für das ganze Bit, 0 = 0 V."_cp;
            if (d.lineCode == Code::Rz) return "RZ: 1 = +U in der ersten Bithälfte, 0 = 0 V."_cp;
            // Reached by Manchester, after NRZ and RZ have returned; b holds the task's
            // convention.
            return d.b ? "Hier gilt: 1 = fallende, 0 = steigende Flanke in der Bitmitte."_cp
                       : "IEEE 802.3: 1 = steigende, 0 = fallende Flanke in der Bitmitte."_cp;
        // Names the standard whatever b says, because a note on the signal's real convention would
        // answer the question.
        case Variant::IsIeeeManchester:
            return "IEEE 802.3: 1 = steigende, 0 = fallende Flanke in der Bitmitte."_cp;
        case Variant::BitsToPulses:
            // The state before the word decides the result. HDB3 replaces four zeros by B00V after
            // an even number of pulses since the last V and by 000V after an odd number, so the
            // learner must know where the count starts.
            return d.lineCode == Code::Hdb3
                       ? "Vor dem Muster: letzter Impuls -U, seit dem letzten V gerade viele Impulse."_cp
                       : "Vor dem Muster war der letzte Impuls -U."_cp;
        default:
            return "Gesendet ab einem letzten Impuls -U; ein Impuls wurde unterwegs umgepolt."_cp;
    }
}

}  // namespace exercises
