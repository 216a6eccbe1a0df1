/*
 * Builds one line of text from the worksheet's number and the code signal selection, without
 * changing the lesson.
 */
#include "lessons/lesson2/binary_description.h"

namespace lesson2 {

namespace {

// The number's binary digits from the highest one that is set, parted by
// blanks ("0" for 0).
std::string spacedBinary(int value) {
    std::string digits;
    // Takes the lowest bit first and inserts it in front: 5 grows as "1", "01", "101" and is then
    // spaced to "1 0 1".
    for (unsigned v = static_cast<unsigned>(value); v != 0; v >>= 1)
        digits.insert(digits.begin(), v & 1u ? '1' : '0');
    if (digits.empty()) digits = "0";
    std::string spaced;
    for (const char d : digits) {
        if (!spaced.empty()) spaced += ' ';
        spaced += d;
    }
    return spaced;
}

}  // namespace

std::string describeBinaryLesson(const BinaryLesson& lesson) {
    std::string text = "Bitsignal von " + std::to_string(lesson.conversionNumber) + ": " +
                       spacedBinary(lesson.conversionNumber) + "; ";
    // Must come before the row test, because F5 leaves kNoCodeRow selected, which would read as no
    // signal.
    if (lesson.allCodeSignals) return text + "alle Codesignale der Codetabelle";
    if (lesson.selectedCodeRow == kNoCodeRow) return text + "kein Codesignal";
    return text + "Codesignal der Zeile " + std::to_string(lesson.selectedCodeRow) +
           " der Codetabelle";
}

}  // namespace lesson2
