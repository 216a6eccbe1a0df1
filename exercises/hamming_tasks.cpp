// Hamming-Code: the check bits of a data word, the position of a flipped
// bit, the corrected data, and the extended code's one or two errors.
#include <algorithm>
#include <bit>

#include "exercises/kind_tasks.h"
#include "exercises/task_text.h"
#include "gfx/cp437.h"
#include "screens/hamming_code.h"

namespace exercises {

using namespace std::string_view_literals;

namespace {

namespace hm = screens::hamming;

// A word as typed, position 1 first, read as a dual number: the value the
// answer check compares.
long typedValueOf(const std::string& bits) {
    long value = 0;
    for (char c : bits) value = value * 2 + (c == '1' ? 1 : 0);
    return value;
}

unsigned positionBit(int position) { return position == 0 ? 0u : 1u << (position - 1); }

Task codeWordTask(unsigned data) {
    Task t{.kind = Kind::Hamming, .level = 1};
    const std::string word = hm::bitsText(hm::encode(data), hm::kPositions);
    t.data = {.variant = Variant::HammingWord, .a = static_cast<long>(data), .width = 7};
    t.id = join({"hamming/word/"sv, hm::dataText(data)});
    t.prompt = join(
        {"Daten d1 d2 d3 d4 = "sv, hm::dataText(data), ": Codewort p1 p2 d1 p4 d2 d3 d4 = ?"sv});
    t.answer = {.form = AnswerForm::Dual,
                .value = typedValueOf(word),
                .exactDigits = hm::kPositions,
                .maxDigits = hm::kPositions};
    t.rightText = word;
    return t;
}

// Level 2 asks for the position, level 3 for the corrected data.
Task receivedTask(int level, unsigned data, int flippedPosition) {
    Task t{.kind = Kind::Hamming, .level = level};
    const unsigned flipped = positionBit(flippedPosition);
    const unsigned received = hm::encode(data) ^ flipped;
    const std::string word = hm::bitsText(received, hm::kPositions);
    t.data = {.variant = level == 2 ? Variant::HammingPosition : Variant::HammingData,
              .a = static_cast<long>(data),
              .width = 7,
              .frame = received,
              .flipped = flipped};
    if (level == 2) {
        t.id = join({"hamming/position/"sv, word});
        t.prompt =
            join({"empfangen "sv, word, ": Stelle des gestörten Bits (0 = kein Fehler)?"_cp});
        t.answer = {.form = AnswerForm::Decimal, .value = hm::syndromeOf(received), .maxDigits = 1};
        t.rightText = decimalText(hm::syndromeOf(received));
    } else {
        t.id = join({"hamming/data/"sv, word});
        t.prompt = join(
            {"empfangen "sv, word, " (höchstens 1 Fehler): richtige Daten d1 d2 d3 d4 = ?"_cp});
        const unsigned corrected = hm::decode(received).data;
        t.answer = {.form = AnswerForm::Dual,
                    .value = static_cast<long>(corrected),
                    .exactDigits = hm::kDataBits,
                    .maxDigits = hm::kDataBits};
        t.rightText = hm::dataText(corrected);
    }
    return t;
}

// The extended code with one flipped bit (second = 0) or two.
Task extendedTask(unsigned data, int first, int second) {
    Task t{.kind = Kind::Hamming, .level = 3};
    const unsigned flipped = positionBit(first) | positionBit(second);
    const unsigned received = hm::encodeExtended(data) ^ flipped;
    const std::string word = hm::bitsText(received, hm::kExtendedPositions);
    t.data = {.variant = Variant::HammingExtended,
              .a = static_cast<long>(data),
              .width = 8,
              .frame = received,
              .flipped = flipped};
    t.id = join({"hamming/extended/"sv, word});
    t.prompt = join({"Code (8,4), empfangen "sv, word, ": wie viele Fehler, an welcher Stelle?"sv});
    const hm::Decoding d = hm::decodeExtended(received);
    const int errors = d.verdict == hm::Verdict::NotCorrectable ? 2 : 1;
    t.answer = {.form = AnswerForm::ErrorsAndPosition,
                .value = errors,
                .second = errors == 1 ? d.correctedPosition : 0};
    t.rightText = errors == 1 ? join({"1 "sv, decimalText(d.correctedPosition)}) : "2";
    return t;
}

}  // namespace

Task randomHamming(int level, TaskRandom& random) {
    const auto data = static_cast<unsigned>(random.between(0, hm::kDataValues - 1));
    if (level == 1) return codeWordTask(data);
    // Position 0 is a word without an error: one task in eight.
    if (level == 2) return receivedTask(2, data, static_cast<int>(random.between(0, 7)));
    if (random.coin()) return receivedTask(3, data, static_cast<int>(random.between(0, 7)));
    const auto first = static_cast<int>(random.between(1, hm::kExtendedPositions));
    if (random.coin()) return extendedTask(data, first, 0);
    int second = first;
    while (second == first) second = static_cast<int>(random.between(1, hm::kExtendedPositions));
    return extendedTask(data, std::min(first, second), std::max(first, second));
}

std::vector<Task> hammingEdges(int level) {
    // 0001 sets all three check bits; 1000 only two.
    if (level == 1) return {codeWordTask(0b0001), codeWordTask(0b1000)};
    // A flipped check bit is found like a data bit; no error is 0.
    if (level == 2) return {receivedTask(2, 0b1011, 4), receivedTask(2, 0b0110, 0)};
    // Two errors, a flipped overall parity bit, and a check bit that leaves
    // the data as they were.
    return {extendedTask(0b1011, 3, 5), extendedTask(0b0110, 8, 0), receivedTask(3, 0b1100, 1)};
}

}  // namespace exercises
