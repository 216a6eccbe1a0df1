/*
 * Draws the picture that belongs to a task and puts the same picture into words. placesOf and
 * columnsOf turn a task into plain data, a row of digit boxes or rows of operands, and both
 * drawTaskPicture and describeTaskPicture read that data, which keeps screen and text in step.
 * Tasks with another kind of picture, such as a serial frame, a sine or a line code, are chosen by
 * a switch on the variant in each of the two functions. `withAnswer` decides whether the places
 * sought are filled or left open; digits given in the question show either way.
 */
#include "exercises/task_picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exercises/ascii_key.h"
#include "exercises/hamming_picture.h"
#include "exercises/kind_tasks.h"
#include "exercises/line_code_picture.h"
#include "exercises/task_text.h"
#include "gfx/cp437.h"
#include "gfx/figure.h"
#include "screens/code_word.h"
#include "screens/pcm_pass.h"
#include "screens/pulse_figure.h"

namespace exercises {

namespace {

constexpr int kTop = 76;  // weights above the places
constexpr int kPlaceWidth = 30;
constexpr int kPlacesY = 90;  // top of the place boxes
// The boxes are 24 high and end at row 114; moving them down to kPlacesBottom or beyond stops the
// build.
static_assert(kPlacesY + 24 < kPlacesBottom);

// A row of places, each a box with its weight above it (font 32) and its
// digit inside (font 34), or empty where the answer goes.
struct Place {
    std::string weight;
    // The character '0' is not 0, so a zero digit still counts as filled.
    char digit = 0;  // 0: empty
    int gapBefore = 0;
};

// Where each place starts: the row centred on the screen.
std::vector<int> placeLefts(const std::vector<Place>& places) {
    // The gaps count towards the width, so the row stays centred with them. Eight places with a
    // gap of 8 before the fifth are 248 wide: they start at (640 - 248) / 2 = 196, the fifth at
    // 196 + 4 * 30 + 8 = 324, and the row ends at 444, as far from the right edge as 196 is from
    // the left.
    int width = 0;
    for (const Place& p : places) width += kPlaceWidth + p.gapBefore;
    std::vector<int> lefts;
    int x = (640 - width) / 2;
    for (const Place& p : places) {
        x += p.gapBefore;
        lefts.push_back(x);
        x += kPlaceWidth;
    }
    return lefts;
}

void drawPlaces(screens::App& app, const std::vector<Place>& places) {
    gfx::Machine& m = app.m;
    const std::vector<int> lefts = placeLefts(places);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        const int x = lefts[i];
        const int wx = x + (kPlaceWidth - m.kit().textWidth(32, 0, p.weight)) / 2;
        m.drawText(kTop, wx, app.c.colLightBlue, 32, 0, p.weight);
        // The box is 2 pixels narrower on each side than its place, so neighbours stay 4 apart.
        // codeWordPlaces reports the same edges and has to change along with this line.
        m.line(x + 2, kPlacesY, x + kPlaceWidth - 2, kPlacesY + 24, app.c.colDarkGray,
               gfx::LineKind::Box);
        if (p.digit) {
            const std::string d(1, p.digit);
            m.drawText(kPlacesY + 4, x + (kPlaceWidth - m.kit().textWidth(34, 1, d)) / 2,
                       app.c.colYellow, 34, 1, d);
        }
    }
}

// Places of a dual word with the weights 2^(n-1) ... 1; the first weight
// negative for a two's complement word.
std::vector<Place> dualPlaces(int width, const std::string& word, bool isSigned) {
    // An empty `word` leaves the boxes open; otherwise it needs at least `width` digits, the
    // highest first.
    std::vector<Place> places;
    for (int i = 0; i < width; ++i) {
        const long weight = 1L << (width - 1 - i);
        places.push_back({(isSigned && i == 0 ? "-" : "") + decimalText(weight),
                          word.empty() ? '\0' : word[static_cast<std::size_t>(i)],
                          i > 0 && (width - i) % 4 == 0 ? 8 : 0});
    }
    return places;
}

// Weights are powers of 16 written in decimal: three digits stand under 256, 16 and 1. As in
// dualPlaces, `hex` is empty or has at least `digits` characters.
std::vector<Place> hexPlaces(int digits, const std::string& hex) {
    std::vector<Place> places;
    for (int i = 0; i < digits; ++i)
        places.push_back({decimalText(1L << (4 * (digits - 1 - i))),
                          hex.empty() ? '\0' : hex[static_cast<std::size_t>(i)], 0});
    return places;
}

// Operands one above the other, right-aligned, a digit every 12 pixels.
void drawColumns(screens::App& app, const std::vector<std::string>& rows) {
    gfx::Machine& m = app.m;
    std::size_t longest = 0;
    for (const std::string& r : rows) longest = std::max(longest, r.size());
    // Half the longest row lies on each side of x 320. With "+" and eight digits the rows end at
    // 320 + 9 * 6 = 374 and the longest starts at 266; a row of eight starts at 278, so the sign
    // stands in a column of its own.
    const int right = 320 + static_cast<int>(longest) * 6;
    int y = kTop;
    for (const std::string& r : rows) {
        // Only a row that is exactly "-" is the rule; the second operand of a subtraction, such as
        // "-0011", is drawn as text. The rule takes 6 pixels of height instead of 16.
        if (r == "-") {
            m.line(right - static_cast<int>(longest) * 12, y + 2, right, y + 2, app.c.colWhite);
            y += 6;
            continue;
        }
        for (std::size_t i = 0; i < r.size(); ++i) {
            const int x = right - static_cast<int>(r.size() - i) * 12;
            m.drawText(y, x + 2, r[i] == '?' ? app.c.colYellow : app.c.colWhite, 31, 1,
                       r.substr(i, 1));
        }
        y += 16;
    }
}

std::string questionMarks(std::size_t n) { return std::string(n, '?'); }

void drawNote(screens::App& app, std::string_view note) {
    app.m.drawText(kNoteY, 20, app.c.colLightBlue, 35, 0, note);
}

void drawCodeWordPicture(screens::App& app, long value) {
    gfx::Machine& m = app.m;
    // drawCodeWord is given only the machine and the value, so colour and starting point have to
    // be set on the machine beforehand.
    m.draw(gfx::fig::colour(app.c.colWhite));
    m.draw(gfx::fig::moveTo(300, 160));
    screens::drawCodeWord(m, static_cast<int>(value));
    m.drawText(166, 296, app.c.colLightBlue, 32, 0, "PCM-Rahmen, 5 Bit");
}

// Lesson 9's analog signal with its sampling instants; the asked one is
// marked.
void drawSine(screens::App& app, const TaskData& d) {
    gfx::Machine& m = app.m;
    const screens::PcmPass pass = sinePass(d);
    constexpr int zeroY = 124;
    for (int x = 20; x <= 639; ++x) m.pset(x, zeroY, app.c.colDarkGray);
    // The 29 sampling instants lie 22 pixels apart, from x 20 to x 636. Time t is the pixel
    // distance from x 20, so sample 3 is at t = 44.
    for (int k = 1; k <= 29; ++k) {
        const int x = 20 + 22 * (k - 1);
        m.line(x, zeroY - 1, x, zeroY + 1, app.c.colDarkGray);
    }
    // Half-pixel steps set two points per column, which closes gaps where the curve is steep. The
    // step is exact in binary, so the loop does reach 619, the column at x 639.
    for (float t = 0; t <= 619; t += 0.5f)
        m.pset(static_cast<int>(20 + t),
               static_cast<int>(zeroY + std::lround(screens::pcmSignalAt(pass, t))), app.c.colRed);
    const int x = 20 + 22 * (d.sample - 1);
    const int level =
        zeroY +
        static_cast<int>(std::floor(screens::pcmSignalAt(pass, static_cast<float>(x - 20))));
    // The sample can lie on either side of the zero line, hence the ordering of the two ends.
    m.line(x, std::min(zeroY, level), x, std::max(zeroY, level), app.c.colMagenta);
    m.drawText(zeroY + 34, x - 2, app.c.colYellow, 32, 0, "\x18");
    // Under its arrow, but not beyond the frame at the last sample.
    const std::string time = "t = " + decimalText(x - 20);
    // Sample 1 would put the label at x 0 and is moved to 2; at sample 29 the label is pushed left
    // until it ends at 636.
    m.drawText(zeroY + 44, std::clamp(x - 20, 2, 636 - m.kit().textWidth(32, 0, time)),
               app.c.colYellow, 32, 0, time);
}

}  // namespace

// `transmitted` holds D0 in bit 0 up to D6 in bit 6 and P in bit 7; `marked` uses the same
// positions, so start and stop bits cannot be marked.
void drawSerialFrame(screens::App& app, int x, int y, unsigned transmitted, unsigned marked) {
    gfx::Machine& m = app.m;
    constexpr int kCellWidth = 24;
    static constexpr std::string_view kLabels[] = {"Start", "D0", "D1", "D2", "D3",
                                                   "D4",    "D5", "D6", "P",  "Stopp"};
    // Resting line (1), start (0), D0 ... D6, P, stop (1), resting line.
    unsigned bits = 1u << 1;  // resting 1, start 0
    // The lowest bit is sent first, so taking the bits from the bottom and shifting them in
    // reverses their order. For 0x41 the line reads 1 0, then 1 0 0 0 0 0 1 0 for D0 to P, then 1
    // 1.
    for (int i = 0; i < 8; ++i) bits = bits << 1 | ((transmitted >> i) & 1u);
    bits = bits << 1 | 1u;  // stop
    bits = bits << 1 | 1u;  // resting line after it
    for (int k = 0; k < 10; ++k) {
        const int cx = x + kCellWidth * (k + 1);
        const std::string_view label = kLabels[k];
        m.drawText(y, cx + (kCellWidth - m.kit().textWidth(32, 0, label) + 1) / 2, app.c.colWhite,
                   32, 0, label);
        // Of the 12 bits the top one is the resting line, so label 0 (start) reads bit 10 and
        // label 9 (stop) reads bit 1.
        const bool bit = (bits >> (10 - k)) & 1u;
        const std::string digit(1, bit ? '1' : '0');
        const bool inverted = k >= 1 && k <= 8 && ((marked >> (k - 1)) & 1u);
        if (inverted) {
            m.line(cx + 8, y + 36, cx + 14, y + 46, app.c.colRed, gfx::LineKind::FilledBox);
            m.drawText(y + 36, cx + 9, app.c.colBackground, 35, 0, digit);
        } else {
            m.drawText(y + 36, cx + 9, app.c.colWhite, 35, 0, digit);
        }
    }
    m.draw(gfx::fig::colour(app.c.colLightBlue));
    m.draw(gfx::fig::moveTo(x, y + 12));
    // The signal starts one cell before the first label, with the resting line, which is why the
    // labels are placed at k + 1 cells.
    m.draw(screens::lineSignalFigure(bits, 12, {kCellWidth, 20}));
}

bool needsAsciiKey(const Task& task) { return task.data.variant == Variant::ErrorAndCharacter; }

namespace {

// The right answer's digits for the places that wait for it.
std::string answerDigits(const Task& task, bool withAnswer, int width) {
    // The empty string is what dualPlaces and the code word row take as "leave the boxes open".
    return withAnswer ? dualText(static_cast<unsigned long>(task.answer.value), width)
                      : std::string();
}

// The row of places a task's picture shows; empty for a picture without one.
std::vector<Place> placesOf(const Task& task, bool withAnswer) {
    // Where the word is the question, as in DualToDecimal or WordToValue, its digits come from the
    // task's data and `withAnswer` plays no part. Where it is the answer, the digits come from
    // answerDigits, hexText or rightText.
    const TaskData& d = task.data;
    const auto a = static_cast<unsigned long>(d.a);
    switch (d.variant) {
        case Variant::DecimalToDual:
            return dualPlaces(d.width, answerDigits(task, withAnswer, d.width), false);
        case Variant::DualToDecimal: return dualPlaces(d.width, dualText(a, d.width), false);
        case Variant::DecimalToHex:
            return hexPlaces(task.answer.maxDigits,
                             withAnswer ? hexText(static_cast<unsigned long>(task.answer.value),
                                                  task.answer.maxDigits)
                                        : "");
        case Variant::HexToDecimal: {
            const std::string hex = hexText(a);
            return hexPlaces(static_cast<int>(hex.size()), hex);
        }
        case Variant::ValueToWord:
            return dualPlaces(d.width, answerDigits(task, withAnswer, d.width), true);
        case Variant::WordToValue:
            // The mask keeps the low `width` bits of a negative value. With 4 places, -3 becomes
            // 1101, and the weights give -8 + 4 + 1 = -3.
            return dualPlaces(d.width, dualText(a & ((1UL << d.width) - 1), d.width), true);
        case Variant::CodeWord: {
            const auto& info = screens::codes::infoOf(d.code);
            const std::string word = answerDigits(task, withAnswer, d.width);
            std::vector<Place> places;
            // The weights repeat for each group of four, with a gap of 12 between groups. Gray
            // code has no weight per place and isn't split into digits, so it gets neither.
            for (int i = 0; i < d.width; ++i) {
                const std::string weight =
                    info.weights.empty() || d.code == screens::codes::Code::Gray
                        ? std::string()
                        : std::string(1, info.weights[static_cast<std::size_t>(i % 4)]);
                places.push_back(
                    {weight, word.empty() ? '\0' : word[static_cast<std::size_t>(i)],
                     i > 0 && i % 4 == 0 && d.code != screens::codes::Code::Gray ? 12 : 0});
            }
            return places;
        }
        case Variant::GrayToDual: {
            // The data holds the dual value, and the Gray word to show is made from it: 6 is 110,
            // and 110 xor 011 gives 101.
            const std::string gray = dualText(a ^ (a >> 1), d.width);
            std::vector<Place> places;
            for (int i = 0; i < d.width; ++i)
                places.push_back({"", gray[static_cast<std::size_t>(i)], 0});
            return places;
        }
        case Variant::ParityBit: {
            std::vector<Place> places;
            const std::string bits = dualText(a, 7);
            for (int i = 0; i < 7; ++i)
                places.push_back({"D" + decimalText(6 - i), bits[static_cast<std::size_t>(i)], 0});
            // The parity bit comes from the answer's text, so rightText must not be empty once the
            // answer is shown.
            places.push_back({"P", withAnswer ? task.rightText[0] : '\0', 12});
            return places;
        }
        case Variant::SampleToWord: return dualPlaces(5, answerDigits(task, withAnswer, 5), true);
        case Variant::CodeWordToSample: return dualPlaces(5, dualText(a & 0x1Fu, 5), true);
        default: return {};
    }
}

// The operands in columns ("-" for the rule under them, '?' for each
// digit sought); empty for a picture without them.
std::vector<std::string> columnsOf(const Task& task, bool withAnswer) {
    const TaskData& d = task.data;
    switch (d.variant) {
        case Variant::Add:
        case Variant::Subtract: {
            // Masking to the task's width gives negative operands as two's complement, so the
            // operand digits line up.
            const auto bits = [&](long v) {
                return dualText(static_cast<unsigned long>(v) & ((1UL << d.width) - 1), d.width);
            };
            return {bits(d.a), (d.variant == Variant::Add ? "+" : "-") + bits(d.b), "-",
                    withAnswer && !task.answer.overflow
                        ? answerDigits(task, withAnswer, d.width)
                        : questionMarks(static_cast<std::size_t>(d.width))};
        }
        case Variant::Multiply:
            // Both factors share one row, and a single question mark stands for the product, so it
            // doesn't tell how many digits to expect.
            return {dualText(static_cast<unsigned long>(d.a)) + " * " +
                        dualText(static_cast<unsigned long>(d.b)),
                    "-", withAnswer ? task.rightText : "?"};
        default: return {};
    }
}

// The places in words: "4 Stellen unter 8, 4, 2, 1, noch leer",
// "8 Stellen unter D6, ..., P: 1 0 1 1 0 0 1 leer", "3 Stellen: 1 1 0".
std::string describePlaces(const std::vector<Place>& places) {
    std::string labels, digits;
    bool anyDigit = false;
    for (const Place& p : places) {
        // Places without a weight are skipped here, so a Gray row is described by its digits
        // alone.
        if (!p.weight.empty()) labels += (labels.empty() ? "" : ", ") + p.weight;
        digits += digits.empty() ? "" : " ";
        digits += p.digit ? std::string(1, p.digit) : std::string("leer");
        anyDigit = anyDigit || p.digit;
    }
    const std::string head = decimalText(static_cast<long>(places.size())) + " Stellen" +
                             (labels.empty() ? "" : " unter " + labels);
    return anyDigit ? head + ": " + digits : head + ", noch leer";
}

// "Untereinander 0101 und +0011, darunter das gesuchte Ergebnis";
// "Oben 101 * 11, darunter das Ergebnis 1111".
std::string describeColumns(const std::vector<std::string>& rows) {
    std::string operands;
    int count = 0;
    // The last row is the result and is handled below. `rows` must not be empty, or back() has
    // nothing to return; describeTaskPicture checks that first.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i] == "-") continue;
        operands += (operands.empty() ? "" : " und ") + rows[i];
        ++count;
    }
    const std::string& result = rows.back();
    const bool sought = result.find_first_not_of('?') == std::string::npos;
    return (count == 1 ? "Oben " : "Untereinander ") + operands + ", darunter " +
           (sought ? std::string("das gesuchte Ergebnis") : "das Ergebnis " + result);
}

// "Rahmen als Signal: Start 0, D0 1, ..., P 0, Stopp 1".
std::string describeSerialFrame(unsigned transmitted) {
    std::string text = "Rahmen als Signal: Start 0";
    // Follows the bit order of drawSerialFrame: 0x41 reads D0 1, D1 to D5 0, D6 1, P 0.
    for (int i = 0; i < 8; ++i)
        text += std::string(", ") + (i < 7 ? "D" + decimalText(i) : std::string("P")) + " " +
                ((transmitted >> i) & 1u ? "1" : "0");
    return text + ", Stopp 1";
}

}  // namespace

// Joins the parts with "; ", and gives an empty text for a task without a picture. The words added
// here are plain ASCII, since the result goes to noteScreen without a conversion. A new variant
// with a picture of its own needs a case here and in drawTaskPicture; with the default branch the
// compiler won't point out a missing one.
std::string describeTaskPicture(const Task& task, bool withAnswer) {
    const TaskData& d = task.data;
    std::vector<std::string> parts;
    if (const std::vector<Place> places = placesOf(task, withAnswer); !places.empty())
        parts.push_back(describePlaces(places));
    if (const std::vector<std::string> rows = columnsOf(task, withAnswer); !rows.empty())
        parts.push_back(describeColumns(rows));
    switch (d.variant) {
        case Variant::ErrorDetected:
        case Variant::ErrorAndCharacter: parts.push_back(describeSerialFrame(d.frame)); break;
        case Variant::CodeWordToSample:
            parts.push_back("darunter das Codewort als PCM-Rahmen");
            break;
        case Variant::LineToBits:
        case Variant::IsIeeeManchester:
        case Variant::BitsToPulses:
        case Variant::ViolationBit:
            parts.push_back(describeLineCodePicture(task, withAnswer));
            break;
        case Variant::HammingWord:
        case Variant::HammingPosition:
        case Variant::HammingData:
        case Variant::HammingExtended:
            parts.push_back(describeHammingPicture(task, withAnswer));
            break;
        case Variant::SineToWord:
            parts.push_back("Analoges Signal mit 29 Abtastzeitpunkten, markiert: Abtastwert " +
                            decimalText(d.sample) + " bei t = " + decimalText(22 * (d.sample - 1)));
            break;
        default: break;
    }
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

[[gnu::noinline]] void drawTaskPicture(screens::App& app, const Task& task, bool withAnswer,
                                       bool withAsciiKey) {
    const TaskData& d = task.data;
    // Places and columns are drawn without erasing what was there, so a caller that shows the
    // answer later has to clear the area first, as drawSolvedTask does.
    if (const std::vector<Place> places = placesOf(task, withAnswer); !places.empty())
        drawPlaces(app, places);
    if (const std::vector<std::string> rows = columnsOf(task, withAnswer); !rows.empty())
        drawColumns(app, rows);
    switch (d.variant) {
        case Variant::ErrorDetected:
        case Variant::ErrorAndCharacter:
            app.m.drawText(kTop, 80, app.c.colLightBlue, 35, 0,
                           std::string("empfangener Rahmen (gerade Parität):"_cp));
            // With 0 for `marked` no bit is highlighted; the received frame looks the same before
            // and after the answer. It ends at x 60 + 12 * 24 = 348, left of the ASCII key at 366.
            drawSerialFrame(app, 60, kTop + 16, d.frame, 0);
            if (withAsciiKey && needsAsciiKey(task)) drawAsciiKey(app, 366, kTop - 4);
            break;
        case Variant::CodeWordToSample: drawCodeWordPicture(app, d.a); break;
        case Variant::SineToWord: drawSine(app, d); break;
        case Variant::LineToBits:
        case Variant::IsIeeeManchester:
        case Variant::BitsToPulses:
        case Variant::ViolationBit: drawLineCodePicture(app, task, withAnswer); break;
        case Variant::HammingWord:
        case Variant::HammingPosition:
        case Variant::HammingData:
        case Variant::HammingExtended: drawHammingPicture(app, task, withAnswer); break;
        default: break;
    }
    const std::string_view note = taskNote(task);
    if (!note.empty()) drawNote(app, note);
    app.m.noteScreen(gfx::ScreenNote::Description, describeTaskPicture(task, withAnswer));
}

// The layout depends only on the number of places and the gaps, so an empty word will do, but 5
// and `true` must match the call in placesOf. The row is 158 wide and starts at 241: the first box
// spans 243 to 269 and, after the gap, the second 281 to 307.
std::vector<PlaceBox> codeWordPlaces(const Task& task) {
    if (task.data.variant != Variant::CodeWordToSample) return {};
    std::vector<PlaceBox> boxes;
    for (int left : placeLefts(dualPlaces(5, "", true)))
        boxes.push_back({.left = left + 2, .right = left + kPlaceWidth - 2});
    return boxes;
}

// Returns a view, so a text added here must outlive the call, as a string literal does; one built
// in a local string would not. An empty view means no note is drawn.
std::string_view taskNote(const Task& task) {
    switch (task.data.variant) {
        case Variant::Divide: return "Der Rest ist kleiner als der Teiler; beide dual angeben.";
        case Variant::CodeWord:
            if (task.data.code == screens::codes::Code::Excess3)
                return "Exzess-3: jede Ziffer als Dualwert der Ziffer plus 3"_cp;
            if (task.data.code == screens::codes::Code::Gray)
                return "Gray-Code: Nachbarzahlen unterscheiden sich in genau einem Bit"_cp;
            return {};
        case Variant::GrayToDual:
            return "Gray-Wort oben: gesucht ist die Dualzahl mit demselben Wert";
        case Variant::ParityBit:
            return "Gerade Parität: D0 ... D6 und P zusammen haben eine gerade Anzahl Einsen."_cp;
        case Variant::LevelsForBits:
        case Variant::BitsForLevels:
            return "Ein Quantisierer mit n Bit unterscheidet 2^n Stufen."_cp;
        case Variant::SamplingEnough:
            return "fs: Abtastfrequenz, fmax: höchste Frequenz im Signal"_cp;
        case Variant::DataRate:
            return "Jeder Abtastwert wird als Codewort mit n Bit übertragen."_cp;
        case Variant::SignalToNoise: return "Jedes Bit mehr halbiert die Quantisierungsstufe."_cp;
        case Variant::SampleToWord:
            return "Erst auf ganze Volt runden, dann das 5-Bit-Zweierkomplement (-15 ... 15 V)."_cp;
        // A place belongs to the groups whose numbers add up to it: 5 = 4 + 1 is in p4 and p1, so
        // a single error there makes just these two groups odd.
        case Variant::HammingWord:
            return "Gruppen: p1 = Stellen 1, 3, 5, 7; p2 = 2, 3, 6, 7; p4 = 4, 5, 6, 7; "
                   "jede Gruppe mit gerader Anzahl Einsen"_cp;
        case Variant::HammingPosition:
        case Variant::HammingData:
            return "Gruppen: p1 = Stellen 1, 3, 5, 7; p2 = 2, 3, 6, 7; p4 = 4, 5, 6, 7; "
                   "gerade Parität"_cp;
        case Variant::HammingExtended:
            return "Stelle 8 ist das Bit P der Gesamtparität über alle 8 Bits."_cp;
        case Variant::LineToBits:
        case Variant::IsIeeeManchester:
        case Variant::BitsToPulses:
        case Variant::ViolationBit: return lineCodeNote(task.data);
        default: return {};
    }
}

}  // namespace exercises
