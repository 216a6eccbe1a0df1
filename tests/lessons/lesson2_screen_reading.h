// Reading the binary-number lesson off a headless run: the texts of the
// worksheet cells from the trace, the two kinds of pulse signal from the
// pixels.
#pragma once

#include <string>
#include <vector>

#include "gfx/surface.h"
#include "gfx/trace.h"
#include "tests/support/trace_query.h"

namespace lesson2_test {

// Colour indices of the default scheme (white background, coloured).
inline constexpr int kWhite = 8;
inline constexpr int kYellow = 6;
inline constexpr int kRed = 12;
inline constexpr int kLightBlue = 9;

inline int worksheetRowY(int row) { return 302 + 12 * row; }

using testing_support::lastDrawnAt;

// The numbers of one worksheet column, rows 0..10, as drawn last.
inline std::vector<int> columnNumbers(const gfx::Trace& trace, int x) {
    std::vector<int> numbers;
    for (int k = 0; k < 11; ++k) {
        const auto r = lastDrawnAt(trace, x, worksheetRowY(k));
        numbers.push_back(r ? std::stoi(r->text) : -1);
    }
    return numbers;
}

// The 11 bit digits of a worksheet column, row 0 (MSB) first.
inline std::string columnBits(const gfx::Trace& trace, int x) {
    std::string bits;
    for (int k = 0; k < 11; ++k) {
        const auto r = lastDrawnAt(trace, x, worksheetRowY(k));
        bits += r ? r->text : "?";
    }
    return bits;
}

// Levels of a pulse signal read from the pixels: for each bit cell '1' if
// only its high level is drawn, '0' if only its base line is, '?' for
// anything else; "" if the whole signal is missing.
inline std::string signalLevels(const gfx::Surface& s, int left, int base, int height, int cell,
                                int bits) {
    std::string levels;
    bool anything = false;
    for (int j = 0; j < bits; ++j) {
        const int x = left + cell * j + cell / 2;
        const bool high = s.at(x, base - height) == kLightBlue;
        const bool low = s.at(x, base) == kLightBlue;
        anything = anything || high || low;
        levels += high == low ? '?' : high ? '1' : '0';
    }
    return anything ? levels : "";
}

// The worksheet's 11-bit signal.
inline std::string bitSignal(const gfx::Surface& s) { return signalLevels(s, 55, 450, 12, 12, 11); }

// The code signal beside each of the 16 table rows ("" where none is shown).
inline std::vector<std::string> codeSignals(const gfx::Surface& s) {
    std::vector<std::string> rows;
    for (int v = 0; v < 16; ++v) rows.push_back(signalLevels(s, 550, 294 + 11 * v, 9, 10, 4));
    return rows;
}

// The code signals expected when only `row` is shown, or all rows (-1).
inline std::vector<std::string> expectedCodeSignals(int row) {
    std::vector<std::string> rows(16);
    for (int v = 0; std::string & bits : rows) {
        if (row < 0 || v == row)
            for (int b = 3; b >= 0; --b) bits += (v >> b) & 1 ? '1' : '0';
        ++v;
    }
    return rows;
}

}  // namespace lesson2_test
