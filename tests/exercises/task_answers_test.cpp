// The right answers of tasks of every kind, written out by hand here and
// not computed by the generators under test.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "exercises/round.h"
#include "exercises/task_text.h"
#include "exercises/worked_solution.h"
#include "gfx/cp437.h"

namespace exercises {
namespace {

// The task with `id`, from the first round (of 20) that asks it.
std::optional<Task> findTask(Kind kind, int level, std::string_view id) {
    // Rounds are tried in order from 0 to kLargestRoundNumber inclusive, and the first match ends
    // the search. Returning t copies the task into the optional, so the result does not depend on
    // the round it came from.
    for (int number = 0; number <= kLargestRoundNumber; ++number)
        for (Task& t : generateRound(kind, level, number, 20))
            if (t.id == id) return t;
    // An id that no round holds, such as a misspelt one, comes back empty only after all the
    // rounds have been generated.
    return std::nullopt;
}

// The level belongs to the lookup as much as the id does: the same id can be asked at several
// levels, in different words. The views point at string literals, which live as long as the
// program.
struct Case {
    Kind kind;
    int level;
    std::string_view id;
    std::string_view right;
};

// Some rows in numbers: 156 + 228 = 384, and without the carry into the ninth place 10000000 is
// left. 9999 is 10011100001111, and XOR with itself shifted right by one gives the Gray word.
// Frames carry D0 first, so 1110001 is read backwards as 1000111, a G; its four ones with P 0 are
// even, so nothing is detected. 257 levels need 9 bits because 2^8 is 256. 39 is below twice 20
// and 41 above it, which puts the two sampling rows on either side of the limit.
const Case kCases[] = {
    {Kind::DecimalToDual, 3, "dec-dual/2026", "11111101010"},
    {Kind::DecimalToDual, 1, "dec-dual/0", "0"},
    {Kind::DualToDecimal, 2, "dual-dec/10000000", "128"},
    {Kind::Hexadecimal, 3, "hex/hex-7E3", "2019"},
    {Kind::Hexadecimal, 1, "hex/dec-255", "FF"},
    {Kind::AddSubtract, 1, "add-sub/1001+0110", "1111"},
    {Kind::AddSubtract, 3, "add-sub/10011100+11100100", "10000000"},  // -100 + -28
    {Kind::AddSubtract, 3, "add-sub/01100100-11100101", "01111111"},  // 100 - -27
    {Kind::TwosComplement, 3, "twos-complement/value-128", "10000000"},
    {Kind::TwosComplement, 1, "twos-complement/word0111", "7"},
    {Kind::TwosComplement, 2, "twos-complement/value-1", "11111111"},
    {Kind::MultiplyDivide, 1, "mul-div/1111*111", "1101001"},
    {Kind::MultiplyDivide, 3, "mul-div/11111111:1111", "10001 R 0"},
    {Kind::MultiplyDivide, 3, "mul-div/111:1111", "0 R 111"},
    {Kind::Codes, 1, "codes/Aiken/9", "1111"},
    {Kind::Codes, 1, "codes/Exzess-3/0", "0011"},
    {Kind::Codes, 2, "codes/Aiken/99", "11111111"},
    {Kind::Codes, 1, "codes/Gray-dual/1101", "1001"},
    {Kind::Codes, 3, "codes/Gray/9999", "11010010001000"},
    {Kind::Parity, 1, "parity/bit/110 0001", "1"},       // a
    {Kind::Parity, 1, "parity/bit/100 1011", "0"},       // K
    {Kind::Parity, 2, "parity/frame/0101111 1", "n"},    // z, undisturbed
    {Kind::Parity, 3, "parity/frame/1110001 0", "n G"},  // A with D1 and D2 flipped
    {Kind::Parity, 3, "parity/frame/1101011 0", "j k"},  // k with P flipped
    {Kind::Sampling, 1, "sampling/levels/1", "2"},
    {Kind::Sampling, 1, "sampling/bits/257", "9"},
    {Kind::Sampling, 2, "sampling/enough/39/20", "n"},
    {Kind::Sampling, 2, "sampling/enough/41/20", "j"},
    {Kind::Sampling, 3, "sampling/rate/8/8", "64"},
    {Kind::Sampling, 3, "sampling/sn/8", "48 oder 50"},
    {Kind::PcmWord, 1, "pcm/sample/-15,2", "10001"},
    {Kind::PcmWord, 1, "pcm/sample/14,9", "01111"},
    {Kind::PcmWord, 2, "pcm/word/10001", "-15"},
    {Kind::PcmWord, 3, "pcm/sine/25/22/1", "00000"},
    {Kind::PcmWord, 3, "pcm/sine/30/20/3", "01111"},  // 15 V sin 88 degrees
};

// A wrong answer lets the remaining rows run, but an id that is not found ends the test at its
// row.
TEST(TaskAnswers, WrittenOutTable) {
    for (const Case& c : kCases) {
        // The id goes into each failure message of this pass, as the loop shares its checks among
        // all rows.
        SCOPED_TRACE(c.id);
        const std::optional<Task> t = findTask(c.kind, c.level, c.id);
        // The check has to stay an ASSERT: the next line dereferences the optional.
        ASSERT_TRUE(t) << "no round asks it";
        EXPECT_EQ(t->rightText, c.right);
    }
}

TEST(TaskAnswers, PromptsSayWhatIsAsked) {
    // 2026 has digits other than 0 and 1 and cannot be taken for a dual number, so no "(dezimal)"
    // is expected here.
    EXPECT_EQ(findTask(Kind::DecimalToDual, 3, "dec-dual/2026")->prompt, "2026 = ? (dual)");
    EXPECT_EQ(findTask(Kind::Hexadecimal, 3, "hex/hex-7E3")->prompt, "7E3 (hex) = ? (dezimal)");
    EXPECT_EQ(findTask(Kind::TwosComplement, 3, "twos-complement/value-128")->prompt,
              "-128 = ? (8-Bit-Zweierkomplement)");
    // The rounding stands in the prompt itself, since the answer is typed as whole dB. Expected
    // texts with an umlaut carry _cp, those in plain ASCII do not.
    EXPECT_EQ(findTask(Kind::Sampling, 3, "sampling/sn/8")->prompt,
              "Störabstand S/N bei 8 Bit in dB = ? (gerundet auf ganze dB)"_cp);
    EXPECT_EQ(findTask(Kind::Sampling, 1, "sampling/bits/257")->prompt,
              "Wie viele Bit braucht man für 257 Stufen?"_cp);
    // A decimal code writes every digit place, so the prompt shows them all:
    // 0 of four digits is 0000, in Exzess-3 0011 0011 0011 0011.
}

// A decimal number that could be read as a dual one is marked decimal; a
// Gray word says how many bits it has; the received character is asked for.
TEST(TaskAnswers, PromptsCannotBeMisread) {
    // The marker is expected where the digits are only 0 and 1 (0, 11, 100, -11, 110, 10) and
    // absent for 42, 9999 and 2026. The Gray widths fit the largest number of their digits: 99 is
    // below 2^7 = 128, while 9999 is above 2^13 = 8192 and needs 14 bits.
    const struct {
        Kind kind;
        int level;
        std::string_view id, prompt;
    } cases[] = {
        {Kind::Codes, 1, "codes/Exzess-3/0", "0 (dezimal) im Exzess-3-Code = ?"},
        {Kind::Codes, 3, "codes/Exzess-3/0", "0000 (dezimal) im Exzess-3-Code = ?"},
        {Kind::Codes, 2, "codes/BCD/42", "42 im BCD-Code = ?"},
        {Kind::Codes, 3, "codes/Gray/9999", "9999 im Gray-Code mit 14 Bit = ?"},
        {Kind::Codes, 2, "codes/Gray/11", "11 (dezimal) im Gray-Code mit 7 Bit = ?"},
        {Kind::TwosComplement, 3, "twos-complement/value100",
         "100 (dezimal) = ? (8-Bit-Zweierkomplement)"},
        {Kind::TwosComplement, 3, "twos-complement/value-11",
         "-11 (dezimal) = ? (8-Bit-Zweierkomplement)"},
        {Kind::Hexadecimal, 2, "hex/dec-110", "110 (dezimal) = ? (hex)"},
        {Kind::DecimalToDual, 1, "dec-dual/10", "10 (dezimal) = ? (dual)"},
        {Kind::DecimalToDual, 3, "dec-dual/2026", "2026 = ? (dual)"},
        {Kind::Parity, 3, "parity/frame/1110001 0",
         "empfangen D0 ... D6 P = 1110001 0: Fehler erkannt (j/n)? Welches ist das empfangene "
         "Zeichen?"},
    };
    for (const auto& c : cases) {
        // One id stands in the table at levels 1 and 3; the expected prompt in the failure message
        // tells the two apart.
        SCOPED_TRACE(c.id);
        const std::optional<Task> t = findTask(c.kind, c.level, c.id);
        ASSERT_TRUE(t) << "no round asks it";
        EXPECT_EQ(t->prompt, c.prompt);
    }
}

TEST(TaskAnswers, WorkedSolutionsSayTheirNumbersWithTheirUnits) {
    // A match anywhere within a line is enough, so wording around the number may change without
    // breaking the test.
    const auto hasLine = [](const Task& t, std::string_view text) {
        // The loop binds to a data member of the call's result, which keeps a solution returned by
        // value alive until the loop ends.
        for (const SolutionLine& line : workedSolution(t).lines)
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(
        hasLine(*findTask(Kind::Sampling, 3, "sampling/rate/8/8"), "8 kHz * 8 Bit = 64 kbit/s"));
    // The sent A is 1000001 with D0 first; 1110001 differs from it in D1 and D2, hence 2 bits.
    EXPECT_TRUE(
        hasLine(*findTask(Kind::Parity, 3, "parity/frame/1110001 0"), ", gestört: 2 Bit"_cp));
}

// Every line of a worked solution is true and good German: zero is not
// positive, a positive number needs no brackets, the code word's number
// has all its digits, one is "1 Eins".
TEST(TaskAnswers, WorkedSolutionLinesAreTrue) {
    // The numbers follow from the words: 10100111 is 167 - 256 = -89, and 11001110 is 206 - 256 =
    // -50, which needs brackets after the minus sign. Four zeros in Exzess-3 are four times 0011.
    const struct {
        Kind kind;
        int level;
        std::string_view id, line;
    } cases[] = {
        {Kind::PcmWord, 3, "pcm/sine/25/22/1", "0 ist nicht negativ: Vorzeichenbit 0"},
        {Kind::PcmWord, 1, "pcm/sample/14,9", "15 ist positiv: Vorzeichenbit 0"},
        {Kind::PcmWord, 2, "pcm/word/00000", "00000: Vorzeichenbit 0: 00000 = 0"},
        {Kind::AddSubtract, 3, "add-sub/10100111-00001110", "Probe: -89 - 14 = -103"},
        {Kind::AddSubtract, 3, "add-sub/11001110-11001110", "Probe: -50 - (-50) = 0"},
        {Kind::Codes, 3, "codes/Exzess-3/0", "0000 im Exzess-3-Code = 0011001100110011"},
        {Kind::Parity, 2, "parity/frame/0000001 0", "1 Eins: ungerade -> Fehler erkannt"},
        {Kind::TwosComplement, 1, "twos-complement/word0000",
         "0000: Vorzeichenbit 0, also nicht negativ, der Dualwert ist 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::optional<Task> t = findTask(c.kind, c.level, c.id);
        ASSERT_TRUE(t) << "no round asks it";
        bool found = false;
        for (const SolutionLine& line : workedSolution(*t).lines) {
            // The expected text may be just the start of a line. The flag gathers over all lines,
            // so the loop must not stop at the first hit: the two checks below have to see each
            // line.
            found = found || line.text == c.line || line.text.starts_with(c.line);
            EXPECT_FALSE(line.text.starts_with("0 ist positiv")) << line.text;
            // This wording is searched for anywhere in the line because the code word comes before
            // it.
            EXPECT_EQ(line.text.find("0: Vorzeichenbit 0, also positiv, der Dualwert ist 0"),
                      std::string::npos);
        }
        EXPECT_TRUE(found) << c.line;
    }
}

// The true result is recomputed from the operands, and the expected sentence is built from that.
TEST(TaskAnswers, AnOverflowIsTaughtInItsWorkedSolution) {
    int overflows = 0;
    for (const Task& t : generateRound(Kind::TwosComplement, 3, 0, kLongestRound)) {
        // Results that fit in 8 bits have no overflow lines to compare.
        if (!t.answer.overflow) continue;
        ++overflows;
        // Computed as a long, the result keeps its value beyond 8 bits, for example 100 + 30 =
        // 130.
        const long r = t.data.variant == Variant::Add ? t.data.a + t.data.b : t.data.a - t.data.b;
        const WorkedSolution w = workedSolution(t);
        // Guards the index size() - 2 below, which is unsigned and would wrap around for fewer
        // than two lines.
        ASSERT_GE(w.lines.size(), 2u);
        EXPECT_EQ(w.lines.back().text, "Überlauf"_cp);
        // With r = 130 the low 8 bits are 10000010, which read as 130 - 256 = -126; with r = -130
        // they are 01111110, or 126. The cast to unsigned long works modulo a power of two, so the
        // mask gives the right word for a negative r too. A single correction by 256 is enough
        // because two 8-bit operands give at most 254 and at least -256.
        EXPECT_EQ(
            w.lines[w.lines.size() - 2].text,
            join({decimalText(r), r > 127 ? " ist größer als 127"_cp : " ist kleiner als -128"_cp,
                  ": Das passt nicht in 8 Bit. Das Wort "_cp,
                  dualText(static_cast<unsigned long>(r) & 0xFF, 8), " hieße "_cp,
                  decimalText(r > 127 ? r - 256 : r + 256), "."}));
        EXPECT_EQ(t.rightText, "Überlauf"_cp);
    }
    // Without this count the test would pass if the round held no overflow at all.
    EXPECT_GE(overflows, 1);
}

}  // namespace
}  // namespace exercises
