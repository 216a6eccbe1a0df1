/*
 * Draws the error mode's lower halves in two layers. drawErrorPanel clears them and puts down what
 * stays: headings, explanations and the request for a key. showTransmission then draws what
 * depends on lesson.transmission, which the functions here read but do not change. Both sides
 * share drawFrame, with the transmitted bits on the left and the received ones, disturbed bits
 * inverted, on the right. Each side erases its own rectangle first, so a redraw after a change
 * leaves the explanations below alone.
 */
#include "lessons/lesson6/error_panel.h"

#include <string_view>

#include "gfx/figure.h"
#include "lessons/lesson6/code_explanation.h"
#include "lessons/lesson6/codes.h"
#include "lessons/lesson6/transmission.h"
#include "screens/lesson_ui.h"
#include "screens/pulse_figure.h"
#include "screens/text_block.h"

namespace lesson6 {

namespace {

constexpr int kCellWidth = 24;
// A frame and one cell of resting line on either side of it.
constexpr int kCells = kFrameBits + 2;
// The 20 equals the distance from kHighY (318) to kBaseY (338); these values change together.
constexpr screens::PulseShape kLinePulse{kCellWidth, 20};
constexpr int kLabelY = 306, kHighY = 318, kBaseY = 338, kValueY = 342, kMarkerY = 354;
constexpr int kRequestY = 266, kFirstTextY = 280, kSecondTextY = 292;
constexpr int kSenderX = 5, kReceiverX = 322;
constexpr int kVerdictY = 366;

constexpr std::string_view kCellLabels[kFrameBits] = {"Start", "D0", "D1", "D2", "D3",
                                                      "D4",    "D5", "D6", "P",  "Stopp"};

constexpr std::string_view kSender[] = {
    "ASCII: 7 Bit, also 128 Zeichen. Die Ziffern »0« ... »9« sind"_cp,
    "011 0000 ... 011 1001: Die untere Tetrade ist die BCD-Ziffer."_cp,
    "»A« = 100 0001, »a« = 110 0001: Ein Bit (D5) unterscheidet"_cp,
    "Groß- und Kleinbuchstaben. P macht die Zahl der Einsen gerade."_cp,
    "Rahmen: Die Leitung ruht auf 1. Ein Startbit 0 kündigt das"_cp,
    "Zeichen an, dann folgen D0 (das LSB zuerst) bis D6, P und ein"_cp,
    "Stoppbit 1. Bei 9600 Bd dauert ein Bit etwa 0,104 ms; mit"_cp,
    "10 Bit je Zeichen sind das 960 Zeichen je Sekunde."_cp,
};

constexpr std::string_view kReceiver[] = {
    "Der Empfänger zählt die Einsen von D0 ... D6 und P. Ist ein Bit"_cp,
    "gestört (oder eine andere ungerade Anzahl von Bits), wird die"_cp,
    "Zahl der Einsen ungerade: Fehler erkannt. Zwei gestörte Bits"_cp,
    "(wie jede gerade Anzahl) bemerkt die Paritätsprüfung nicht."_cp,
};

// Takes x before y, whereas drawText of the machine wants y first.
void text(Lesson6& lesson, int x, int y, std::string_view s, int colour) {
    lesson.m.drawText(y, x, colour, 35, 0, s);
}

// The cells of a frame with the resting line around it, first cell in the
// highest bit, for lineSignalFigure.
unsigned lineBits(const std::array<int, kFrameBits>& frame) {
    // Each frame bit, 0 or 1, is shifted in from the right. For »A« (D0 ... D6 = 1000001, P = 0)
    // the result is 1 0 1000001 0 1 1, the kCells = 12 bits that drawFrame passes on.
    unsigned bits = 1;  // resting line before the start bit
    for (int bit : frame) bits = bits << 1 | unsigned(bit);
    return bits << 1 | 1u;  // and after the stop bit
}

// The frame of the eight transmitted bits at frameX; the bits in `marked`
// (D0 ... D6, P as bits 0 ... 7) are drawn inverted.
void drawFrame(Lesson6& lesson, int frameX, unsigned transmitted, unsigned marked) {
    // Erases nothing itself: new digits would land on top of the old ones, so both callers clear
    // their area first.
    gfx::Machine& m = lesson.m;
    const screens::ColourScheme& c = lesson.c;
    const auto frame = frameBits(transmitted);
    for (std::size_t k = 0; k < kFrameBits; ++k) {
        const int cell = static_cast<int>(k) + 1;
        const int x = frameCellX(frameX, cell);
        const std::string_view label = kCellLabels[k];
        // Centred in the cell; the + 1 rounds up, so 7 spare pixels give an offset of 4.
        m.drawText(kLabelY, x + (kCellWidth - m.kit().textWidth(32, 0, label) + 1) / 2, c.colWhite,
                   32, 0, label);
        const std::string digit(1, frame[k] ? '1' : '0');
        // Cells 2 ... 9 carry the transmitted bits D0 ... D6, P.
        const bool inverted =
            cell >= 2 && cell <= 1 + kTransmittedBits && ((marked >> (cell - 2)) & 1u);
        // Bit 0 of marked belongs to cell 2, bit 7 to cell 9. Testing the cell first keeps the
        // start bit in cell 1 from causing a shift by -1. The box is drawn before the digit, which
        // it would otherwise cover.
        if (inverted) {
            m.line(x + 8, kValueY, x + 14, kValueY + 10, c.colRed, gfx::LineKind::FilledBox);
            m.drawText(kValueY, x + 9, c.colBackground, 35, 0, digit);
        } else {
            m.drawText(kValueY, x + 9, c.colWhite, 35, 0, digit);
        }
    }
    m.draw(gfx::fig::colour(c.colLightBlue));
    m.draw(gfx::fig::moveTo(frameX, kHighY));
    m.draw(screens::lineSignalFigure(lineBits(frame), kCells, kLinePulse));
    m.drawText(kBaseY - 8, frameCellX(frameX, kCells) + 2, c.colWhite, 32, 0, "t");
}

std::string flippedNames(const Transmission& t) {
    if (t.flipped == 0) return std::string("Keine Störung"_cp);
    std::string names("gestört: "_cp);
    for (int i = 0; i < kTransmittedBits; ++i) {
        if (!((t.flipped >> i) & 1u)) continue;
        // The prefix ends in a blank, so the first name gets no comma. With D2 and P disturbed the
        // result is »gestört: D2, P«.
        if (names.back() != ' ') names += ", ";
        names += i == kParityBit ? std::string("P") : "D" + std::to_string(i);
    }
    return names;
}

void showSender(Lesson6& lesson) {
    const Transmission& t = lesson.transmission;
    const int white = lesson.c.colWhite;
    // Starts below the request line (y 266 to 277) and ends at 353, above the explanation at 360,
    // so both survive a redraw.
    lesson.m.line(1, kFirstTextY, 316, kValueY + 11, lesson.c.colBackground,
                  gfx::LineKind::FilledBox);
    const unsigned p = parityBit(t.code);
    text(lesson, kSenderX, kFirstTextY,
         "Zeichen: " + characterName(t.code) + ", ASCII " + std::to_string(t.code) + " = " +
             asciiBitsText(t.code),
         white);
    // P is counted too, which makes the number even for every code: »a« = 110 0001 has three ones,
    // and P = 1 makes four.
    text(lesson, kSenderX, kSecondTextY,
         std::string("Paritätsbit P = "_cp) + std::to_string(p) + ": " +
             std::to_string(onesIn(transmittedBits(t.code))) + " Einsen, eine gerade Anzahl",
         white);
    drawFrame(lesson, kSenderFrameX, transmittedBits(t.code), 0);
}

void showReceiver(Lesson6& lesson) {
    gfx::Machine& m = lesson.m;
    const Transmission& t = lesson.transmission;
    const screens::ColourScheme& c = lesson.c;
    // Reaches down to y 401: up to three verdict lines, 12 pixels apart from 366, fit above it,
    // and the explanation begins at 410.
    m.line(318, kRequestY, 638, kVerdictY + 35, c.colBackground, gfx::LineKind::FilledBox);
    const unsigned received = receivedBits(t);
    text(lesson, kReceiverX, kRequestY, flippedNames(t), t.flipped ? c.colRed : c.colWhite);
    text(lesson, kReceiverX, kFirstTextY,
         "empfangen: " + asciiBitsText(received & 0x7fu) +
             ", P = " + std::to_string(received >> kParityBit),
         c.colWhite);
    text(lesson, kReceiverX, kSecondTextY, "Zeichen: " + characterName(received), c.colWhite);
    drawFrame(lesson, kReceiverFrameX, received, t.flipped);
    // The marker under the bit that SPACE disturbs.
    m.drawText(kMarkerY, frameCellX(kReceiverFrameX, 2 + t.marked) + 9, c.colYellow, 32, 0,
               screens::glyph::kFont32SmallArrowUp);
    int y = kVerdictY;
    for (const std::string& line : parityVerdict(t)) {
        // Red also when the parity check passes although bits are disturbed, the case of the
        // unnoticed error.
        text(lesson, kReceiverX, y, line, errorDetected(t) || t.flipped ? c.colRed : c.colWhite);
        y += 12;
    }
}

}  // namespace

int frameCellX(int frameX, int cell) { return frameX + kCellWidth * cell; }

std::vector<std::string> parityVerdict(const Transmission& t) {
    const int ones = receivedOnes(t);
    const std::string count = "Einsen mit P: " + std::to_string(ones);
    // A character is sent with an even number of ones, so an odd count means an odd number of
    // disturbed bits. For »A« (two ones), flipping D5 gives three: detected. Flipping D0 as well
    // gives two again: not detected.
    if (errorDetected(t))
        return {count + ", ungerade: Fehler erkannt!",
                std::string("Der Empfänger merkt, dass der Rahmen gestört ist."_cp)};
    std::vector<std::string> lines{count + ", gerade: kein Fehler erkannt."};
    if (t.flipped == 0) {
        lines.emplace_back("Das Zeichen kam richtig an.");
    } else {
        // The odd counts have returned above, so at least two bits are disturbed here and the
        // plural fits.
        lines.push_back("Aber " + std::to_string(flippedCount(t)) +
                        std::string(" Bits sind gestört: Das Zeichen kommt"_cp));
        lines.emplace_back("falsch an, und der Fehler bleibt unbemerkt.");
    }
    return lines;
}

void drawErrorPanel(Lesson6& lesson) {
    gfx::Machine& m = lesson.m;
    const int white = lesson.c.colWhite;
    clearLowerHalves(lesson);
    m.drawText(251, kSenderX, white, 31, 1, "Sender");
    m.drawText(251, kReceiverX, white, 31, 1, "Empfänger"_cp);
    screens::drawTextBlock(
        m, {.x = kSenderX, .y = 360, .lineStep = 12, .font = 35, .lines = kSender}, white);
    // Starts 50 pixels lower than the sender's text, leaving room for the marker and the verdict.
    screens::drawTextBlock(
        m, {.x = kReceiverX, .y = 410, .lineStep = 12, .font = 35, .lines = kReceiver}, white);
    showKeyRequest(lesson);
}

void showKeyRequest(Lesson6& lesson) {
    // The same strip as in showKeyHint, so that request and hint replace each other.
    lesson.m.line(1, kRequestY, 316, kRequestY + 11, lesson.c.colBackground,
                  gfx::LineKind::FilledBox);
    text(lesson, kSenderX, kRequestY,
         lesson.transmission.sent ? "Eine andere Taste sendet ein neues Zeichen."
                                  : "Drücken Sie eine Taste, auch die Leertaste."_cp,
         lesson.c.colYellow);
}

void showKeyHint(Lesson6& lesson, ErrorKey refused) {
    // Stays for NoCharacter and for whatever the two tests below do not match.
    std::string_view hint = "Diese Taste liefert kein Zeichen!";
    if (refused == ErrorKey::NotAscii) hint = "Dieses Zeichen gehört nicht zum 7-Bit-ASCII!"_cp;
    if (refused == ErrorKey::NotPrintable) hint = "Diese Taste liefert kein druckbares Zeichen!";
    lesson.m.line(1, kRequestY, 316, kRequestY + 11, lesson.c.colBackground,
                  gfx::LineKind::FilledBox);
    text(lesson, kSenderX, kRequestY, hint, lesson.c.colRed);
}

void showTransmission(Lesson6& lesson) {
    showSender(lesson);
    showReceiver(lesson);
}

}  // namespace lesson6
