// The state of the binary-number lesson, shared by its worksheet, its code
// table and its key loop. A fresh one is made on every entry.
#pragma once

#include <array>

#include "lessons/lesson2/binary_conversion.h"
#include "screens/lesson_context.h"

namespace lesson2 {

inline constexpr int kFirstNumber = 1765;
inline constexpr int kFirstCodeRow = 5;
inline constexpr int kCodeRowCount = 16;
// selectedCodeRow after F5: no single row is selected.
inline constexpr int kNoCodeRow = kCodeRowCount;

struct BinaryLesson : screens::LessonContext {
    using LessonContext::LessonContext;

    // The number on the worksheet, always a whole number 0..2047.
    int conversionNumber = kFirstNumber;
    // '0' or '1' for bit position 0 (weight 1) to 10 (weight 1024), as
    // the last convertDecimalToBinary left them.
    std::array<char, kBitCount> bitDigits{'0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};

    int selectedCodeRow = kFirstCodeRow;  // 0..15, or kNoCodeRow
    bool allCodeSignals = false;          // F5 shows all rows until ↑ or ↓
};

}  // namespace lesson2
