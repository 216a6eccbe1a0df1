/*
 * Draws the table of the word from top to bottom and the verdict below it, all computed afresh
 * from the lesson state. drawWordPanel first blanks the panel's area, then draws the data, the
 * sent and received words, the checks, and the syndrome with the corrected word. The same
 * WordTable goes to every row, so the bits of one position stand under each other. The verdict has
 * its own area and is cleared separately.
 */
#include <bit>
#include <string>

#include "gfx/cp437.h"
#include "lessons/lesson11/hamming_verdict.h"
#include "lessons/lesson11/lesson11_parts.h"
#include "screens/hamming_figure.h"

namespace lesson11 {

namespace {

namespace hm = screens::hamming;

constexpr int kLabelX = 5;
constexpr int kCheckX = 294;
// Right edge of the box that is blanked on each redraw; text running past it would not be erased
// here.
constexpr int kPanelRight = 436;  // the circles start to the right of it
constexpr int kDataY = 22;
constexpr int kHeadY = 38;
constexpr int kSentY = 64;
constexpr int kReceivedY = 78;
constexpr int kFirstGroupY = 94;
constexpr int kSyndromeY = 146;
constexpr int kCorrectedY = 162;
// Ends above the verdict's area, which begins at kVerdictY - 1 = 189.
constexpr int kPanelBottom = 176;

// Takes the number of columns from the lesson, so the table gains its eighth column with the (8,4)
// code.
hm::WordTable tableOf(const HammingLesson& s) {
    return {.x = 90, .positions = s.positions(), .cellWidth = 24};
}

// Takes x before y, whereas drawText wants y first. The text must already be in code page 437.
void text(screens::App& app, int x, int y, std::string_view s, int colour) {
    app.m.drawText(y, x, colour, 35, 0, s);
}

// The mask keeps the index within the 16 digits; 11 gives "B".
std::string hexDigit(unsigned value) { return std::string(1, "0123456789ABCDEF"[value & 15]); }

std::string dataLine(std::string_view label, unsigned data) {
    return std::string(label) + hm::dataText(data) + " (Hexziffer " + hexDigit(data) + ")";
}

// Which bits were flipped, as long as the list fits beside the word.
std::string flippedText(const HammingLesson& s) {
    const int flips = std::popcount(s.flipped);
    if (flips == 0) return std::string("ungestört"_cp);
    // More than three positions are only counted, so five flips read "5 Bits" without a list.
    if (flips > 3) return std::string("gestört: "_cp) + std::to_string(flips) + " Bits";
    return std::string("gestört: Stelle"_cp) + (flips > 1 ? "n " : " ") +
           positionList(s.flipped, s.positions());
}

// The checks run on the received word, as the receiver's would; the overall row appears only with
// the extended code.
void drawChecks(screens::App& app, const HammingLesson& s, const hm::WordTable& t) {
    const screens::ColourScheme& c = app.c;
    hm::drawCheckRows(
        app.m, t, {.labelX = kLabelX, .textX = kCheckX, .y = kFirstGroupY, .overall = s.extended},
        s.received(),
        {.text = c.colWhite, .dot = c.colDarkGray, .right = c.colLightGreen, .wrong = c.colRed});
}

void drawSyndrome(screens::App& app, const HammingLesson& s, const hm::WordTable& t) {
    const screens::ColourScheme& c = app.c;
    const hm::Decoding d = s.decoding();
    text(app, kLabelX, kSyndromeY, "Syndrom", c.colWhite);
    std::string named = hm::syndromeText(d.syndrome);
    if (d.syndrome != 0)
        named += ": Stelle " + std::to_string(d.syndrome) + " (" +
                 std::string(hm::nameOf(d.syndrome)) + ")";
    text(app, t.x + 4, kSyndromeY, named, d.syndrome == 0 ? c.colLightGreen : c.colRed);

    text(app, kLabelX, kCorrectedY, "korrigiert", c.colWhite);
    // A rejected word has no corrected bits or data to show, so the row ends with the message.
    if (d.verdict == hm::Verdict::NotCorrectable) {
        text(app, t.x + 4, kCorrectedY, "nicht korrigierbar: Das Wort wird verworfen.", c.colRed);
        return;
    }
    // Position 5 gives 1 << 4 = 16. Position 0 means that nothing was corrected and needs its own
    // case, as a shift by -1 is undefined.
    const unsigned marked = d.correctedPosition != 0 ? 1u << (d.correctedPosition - 1) : 0u;
    // The mark shows whether the correction was right, not merely that one took place: green only
    // if the whole word equals the one sent.
    hm::drawWordBits(app.m, t, kCorrectedY, d.corrected, marked,
                     {.text = c.colYellow,
                      .mark = d.corrected == s.sent() ? c.colGreen : c.colRed,
                      .markText = c.colBackground});
    text(app, kCheckX, kCorrectedY, dataLine("Daten ", d.data),
         d.data == s.data ? c.colYellow : c.colRed);
}

}  // namespace

void drawWordPanel(screens::App& app, const HammingLesson& s) {
    gfx::Machine& m = app.m;
    const screens::ColourScheme& c = app.c;
    const hm::WordTable t = tableOf(s);
    // The panel is redrawn over the old one after a key, so the previous bits and longer texts
    // must be blanked first.
    m.line(1, kDataY - 2, kPanelRight, kPanelBottom, c.colBackground, gfx::LineKind::FilledBox);

    text(app, kLabelX, kDataY, dataLine("Daten d1 d2 d3 d4: ", s.data), c.colYellow);
    text(app, kCheckX, kDataY, s.extended ? "erweiterter Code (8,4)" : "Hamming-Code (7,4)",
         c.colWhite);
    text(app, kLabelX, kHeadY, "Stelle", c.colWhite);
    text(app, kLabelX, kHeadY + 12, "Bit", c.colWhite);
    hm::drawWordHead(m, t, kHeadY, c.colWhite, c.colLightBlue);
    text(app, kCheckX, kHeadY + 12,
         s.extended ? "Prüfbits an 1, 2, 4; P an 8"_cp : "Prüfbits an 1, 2, 4"_cp, c.colLightBlue);

    text(app, kLabelX, kSentY, "gesendet", c.colWhite);
    hm::drawWordBits(m, t, kSentY, s.sent(), 0, {.text = c.colWhite});
    text(app, kLabelX, kReceivedY, "empfangen", c.colWhite);
    // The flipped positions serve directly as the mask of marked bits, since both keep position p
    // in bit p - 1.
    hm::drawWordBits(m, t, kReceivedY, s.received(), s.flipped,
                     {.text = c.colWhite, .mark = c.colRed, .markText = c.colBackground});
    // Each received bit is a place to click or tap for the key that flips it.
    for (int p = 1; p <= t.positions; ++p)
        m.addPointerArea(t.cellX(p), kReceivedY - 2, t.cellX(p + 1) - 1, kReceivedY + 11,
                         std::to_string(p));
    text(app, kCheckX, kReceivedY, flippedText(s), s.flipped == 0 ? c.colWhite : c.colRed);

    drawChecks(app, s, t);
    drawSyndrome(app, s, t);

    // Also removes the data question and its error message, which use the same area.
    clearVerdict(app);
    int line = 0;
    // verdictLines gives at most three lines, matching kVerdictLines; a fourth would lie below the
    // cleared box.
    for (const VerdictLine& v : verdictLines(s))
        showVerdictLine(app, line++, v.text,
                        v.tone == VerdictLine::Tone::Plain   ? c.colWhite
                        : v.tone == VerdictLine::Tone::Right ? c.colLightGreen
                                                             : c.colRed);
}

// Clears across the screen's width, as verdict lines run on below the circles, beyond kPanelRight.
void clearVerdict(screens::App& app) {
    app.m.line(1, kVerdictY - 1, 638, kVerdictY + kVerdictLines * kLineStep, app.c.colBackground,
               gfx::LineKind::FilledBox);
}

void showVerdictLine(screens::App& app, int line, std::string_view s, int colour) {
    text(app, kLabelX, kVerdictY + line * kLineStep, s, colour);
}

}  // namespace lesson11
