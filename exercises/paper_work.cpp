#include "exercises/paper_work.h"

#include <algorithm>

#include "exercises/task_text.h"

namespace exercises {

namespace {

// How many digits a number has in the base 2^bitsPerDigit; 1 for 0.
int digitsOf(long value, int bitsPerDigit) {
    int digits = 1;
    while (value >> bitsPerDigit > 0) {
        value >>= bitsPerDigit;
        ++digits;
    }
    return digits;
}

int bitLength(long value) { return digitsOf(value, 1); }
int hexLength(long value) { return digitsOf(value, 4); }

// The columns of a sum, in mm: one digit each, the operator in the first.
constexpr double kColumn = 7;
constexpr double kDigitPoints = 15;
constexpr double kCarryBox = 4.2, kCarryRow = 5.5, kOperandRow = 7, kResultBox = 7.5;
// DejaVu Sans Mono's advance, in em.
constexpr double kMonoAdvance = 0.602;

void box(gfx::PrintPage& page, double x, double y, double width, double height,
         double stroke = 0.3) {
    page.rects.push_back({.x = x, .y = y, .width = width, .height = height, .strokeWidth = stroke});
}

// One character centred in its column, its baseline at `baseline`.
void digit(gfx::PrintPage& page, double columnX, double baseline, std::string text) {
    const double width = kMonoAdvance * kDigitPoints * gfx::kMmPerPoint;
    const double x = columnX + (kColumn - width) / 2;
    page.texts.push_back({.x = x,
                          .y = baseline,
                          .size = kDigitPoints,
                          .mono = true,
                          .text = std::move(text),
                          .maxWidth = kColumn - (x - columnX)});
}

}  // namespace

int workingRows(const Task& task) {
    const TaskData& d = task.data;
    int rows = 0;
    switch (d.variant) {
        // A halving a row: a : 2 = q Rest r.
        case Variant::DecimalToDual: rows = bitLength(d.a); break;
        // A division by 16 a row, or a digit times its weight.
        case Variant::DecimalToHex:
        case Variant::HexToDecimal: rows = hexLength(d.a) + 1; break;
        // A partial product a row, the sum under them.
        case Variant::Multiply: rows = bitLength(d.b) + 3; break;
        // A subtraction and what is brought down, for each digit of the quotient.
        case Variant::Divide: rows = 2 * (bitLength(d.a) - bitLength(d.b) + 1) + 2; break;
        default: return 0;
    }
    return std::clamp(rows, 3, kMostWorkingRows);
}

bool pictureOnPaper(const Task& task) { return task.data.variant != Variant::Multiply; }

void drawSquares(gfx::PrintPage& page, double x, double y, int columns, int rows) {
    const double width = kSquareMm * columns, height = kSquareMm * rows;
    for (int c = 1; c < columns; ++c)
        page.lines.push_back({.x1 = x + kSquareMm * c,
                              .y1 = y,
                              .x2 = x + kSquareMm * c,
                              .y2 = y + height,
                              .width = 0.08});
    for (int r = 1; r < rows; ++r)
        page.lines.push_back({.x1 = x,
                              .y1 = y + kSquareMm * r,
                              .x2 = x + width,
                              .y2 = y + kSquareMm * r,
                              .width = 0.08});
    box(page, x, y, width, height, 0.2);
}

std::optional<ColumnSum> columnSumOf(const Task& task) {
    const TaskData& d = task.data;
    if (d.variant != Variant::Add && d.variant != Variant::Subtract) return std::nullopt;
    const auto bits = [&](long v) {
        return dualText(static_cast<unsigned long>(v) & ((1UL << d.width) - 1), d.width);
    };
    return ColumnSum{
        .top = bits(d.a), .bottom = bits(d.b), .subtract = d.variant == Variant::Subtract};
}

double columnSumWidth(const ColumnSum& sum) {
    return kColumn * static_cast<double>(sum.top.size() + 1);
}

double drawColumnSum(gfx::PrintPage& page, double x, double y, const ColumnSum& sum) {
    const double em = kDigitPoints * gfx::kMmPerPoint;
    const auto columnX = [&](std::size_t i) { return x + kColumn * static_cast<double>(i + 1); };
    const std::size_t digits = sum.top.size();
    // The carries go over the columns they are added into.
    for (std::size_t i = 0; i < digits; ++i)
        box(page, columnX(i) + (kColumn - kCarryBox) / 2, y + 0.5, kCarryBox, kCarryBox, 0.15);
    page.texts.push_back(
        {.x = columnX(digits) + 1.5, .y = y + 4, .size = 7, .text = "Überträge", .maxWidth = 20});
    double baseline = y + kCarryRow + 0.75 * em;
    for (std::size_t i = 0; i < digits; ++i)
        digit(page, columnX(i), baseline, sum.top.substr(i, 1));
    baseline += kOperandRow;
    digit(page, x, baseline, sum.subtract ? "−" : "+");
    for (std::size_t i = 0; i < digits; ++i)
        digit(page, columnX(i), baseline, sum.bottom.substr(i, 1));
    const double rule = baseline + 2;
    page.lines.push_back({.x1 = x, .y1 = rule, .x2 = columnX(digits), .y2 = rule, .width = 0.4});
    const double resultTop = rule + 1.5;
    for (std::size_t i = 0; i < digits; ++i)
        box(page, columnX(i) + 0.5, resultTop, kColumn - 1, kResultBox);
    return resultTop + kResultBox - y;
}

double drawPcmFrame(gfx::PrintPage& page, const std::vector<Span>& boxes, double y,
                    std::string_view bits) {
    if (boxes.empty() || bits.size() != boxes.size()) return 0;
    constexpr double kHigh = 2, kLow = 7.5, kLead = 4;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        page.lines.push_back({.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .width = 0.35});
    };
    // The resting line before and after the word; each bit over its box,
    // a step where it changes (between the boxes).
    double level = y + kLow;
    double x = boxes.front().left - kLead;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const double next = y + (bits[i] == '1' ? kHigh : kLow);
        const double edge = i == 0 ? boxes[0].left : (boxes[i - 1].right + boxes[i].left) / 2;
        line(x, level, edge, level);
        if (next != level) line(edge, level, edge, next);
        x = edge;
        level = next;
    }
    const double end = boxes.back().right;
    line(x, level, end, level);
    if (level != y + kLow) line(end, level, end, y + kLow);
    line(end, y + kLow, end + kLead, y + kLow);
    page.texts.push_back({.x = end + kLead + 2,
                          .y = y + kLow,
                          .size = 8,
                          .text = "PCM-Rahmen, 5 Bit",
                          .maxWidth = 40});
    return kPcmFrameHeight;
}

}  // namespace exercises
