// Cell text of the machine: the 80 x 30 grid of 8 x 16 cells.
#include <algorithm>

#include "gfx/cell_glyphs.h"
#include "gfx/machine.h"

namespace gfx {

namespace {
constexpr int kRows = 30;
constexpr int kCols = 80;
constexpr char kBackspace = 8;
constexpr char kReturn = 13;
constexpr char kEscape = 27;
}  // namespace

void Machine::locate(int row, int col) {
    row_ = std::clamp(row, 1, kRows);
    col_ = std::clamp(col, 1, kCols);
}

// The highest bit of a glyph row is its leftmost pixel, and clear bits write 0, so a cell fully
// replaces what stood there. Nothing is clipped: row and col must lie in the grid, where cell (30,
// 80) starts at pixel (632, 464).
void Machine::drawCell(int row, int col, unsigned char code) {
    const auto& glyph = kCellGlyphs[code];
    const int x0 = 8 * (col - 1), y0 = 16 * (row - 1);
    for (int r = 0; r < 16; ++r) {
        uint8_t* px = &surface_.pixels[Surface::indexOf(x0, y0 + r)];
        const unsigned bits = glyph[static_cast<std::size_t>(r)];
        for (int i = 0; i < 8; ++i)
            px[i] = (bits >> (7 - i)) & 1 ? static_cast<uint8_t>(foreground_) : 0;
    }
}

void Machine::printText(std::string_view text, bool lineFeed) {
    if (!text.empty()) {
        record({.op = "printText",
                .colour = foreground_,
                .row = row_,
                .col = col_,
                .text = std::string(text)});
    }
    // Cells are opaque: what they cover goes, and they show in the
    // foreground colour on index 0.
    if (texts_ && !text.empty()) {
        const int last = std::min(kCols, col_ + static_cast<int>(text.size()) - 1);
        const int x1 = 8 * (col_ - 1), y1 = 16 * (row_ - 1), x2 = 8 * last - 1, y2 = y1 + 15;
        texts_->erase(x1, y1, x2, y2);
        if (surface_.palette.reg[static_cast<std::size_t>(foreground_ & 15)] !=
            surface_.palette.reg[0])
            texts_->add({.x1 = x1,
                         .y1 = y1,
                         .x2 = x2,
                         .y2 = y2,
                         .colour = foreground_ & 15,
                         .text = std::string(text)});
    }
    for (const char ch : text) {
        if (col_ > kCols) {  // the row is full: go on at the start of the next one
            col_ = 1;
            row_ = std::min(row_ + 1, kRows);
        }
        drawCell(row_, col_, static_cast<unsigned char>(ch));
        ++col_;
    }
    if (lineFeed) {
        col_ = 1;
        row_ = std::min(row_ + 1, kRows);
    } else if (col_ > kCols) {
        col_ = 1;
        row_ = std::min(row_ + 1, kRows);
    }
    presentIfDue();
}

void Machine::printNumber(float x) { printText(numberToString(x) + " "); }

void Machine::printFormatted(std::string_view format, float x) {
    printText(formatNumber(format, x));
}

std::string Machine::inputLine(std::string_view prompt, int maxLength) {
    // readLine gives nullopt only after a cancelling Escape, which false rules out, so there is a
    // line to dereference.
    return *readLine(prompt, maxLength, false);
}

std::optional<std::string> Machine::inputLineOrEscape(std::string_view prompt, int maxLength) {
    return readLine(prompt, maxLength, true);
}

std::optional<std::string> Machine::readLine(std::string_view prompt, int maxLength,
                                             bool escapeCancels) {
    printText(prompt);
    // Backends with keys of their own offer digits meanwhile: the lessons
    // read numbers here.
    const ReadingLine reading(*this, {.characters = "0123456789-", .escapeCancels = escapeCancels});
    const int row = row_;
    int col = col_;  // where the next typed character goes
    std::string line;
    bool cancelled = false;
    for (;;) {
        const std::string key = waitAndReadKey();
        if (key.size() != 1) continue;  // keys without a character
        const char ch = key[0];
        if (ch == kReturn) break;
        if (ch == kEscape && escapeCancels) {
            cancelled = true;
            break;
        }
        if (ch == kBackspace) {
            if (line.empty()) continue;
            line.pop_back();
            --col;
            locate(row, col);
            printText(" ");
            continue;
        }
        // Control characters are not typed; the line ends with the text row.
        if (static_cast<unsigned char>(ch) < 32 || col > kCols ||
            static_cast<int>(line.size()) >= maxLength)
            continue;
        locate(row, col);
        printText(key);
        ++col;
        line.push_back(ch);
    }
    row_ = std::min(row + 1, kRows);
    col_ = 1;
    if (cancelled) return std::nullopt;
    return line;
}

float Machine::inputNumber(std::string_view prompt, int maxLength) {
    // An empty line or one without a leading number gives 0.
    return parseNumber(inputLine(prompt, maxLength));
}

}  // namespace gfx
