// Rounds: every kind and level stays in its range, repeats no task, meets
// its edges and gives the same tasks for the same round number; a round
// counts right and wrong answers and ignores malformed ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "exercises/round.h"
#include "screens/hamming_code.h"

namespace exercises {
namespace {

// Whether a task lies in the range its kind and level promise.
bool inRange(const Task& t) {
    const TaskData& d = t.data;
    const int l = t.level;
    // Both limits belong to the range.
    const auto within = [](long v, long lo, long hi) { return v >= lo && v <= hi; };
    switch (t.kind) {
        case Kind::DecimalToDual:
        // The limits are the largest numbers of 4, 8 and 11 bits.
        case Kind::DualToDecimal: return within(d.a, 0, l == 1 ? 15 : l == 2 ? 255 : 2047);
        case Kind::Hexadecimal: return within(d.a, 0, l == 1 ? 255 : l == 2 ? 4095 : 65535);
        case Kind::AddSubtract: {
            // The result is held to the same range as the operands. At level 1, 9 + 8 = 17 would
            // be out of range, and so would 3 - 5 = -2.
            const long r = d.variant == Variant::Add ? d.a + d.b : d.a - d.b;
            // Level 3 calculates with signed 8-bit numbers: 100 + 50 has valid operands, but 150
            // exceeds 127.
            if (l == 3)
                return within(d.a, -128, 127) && within(d.b, -128, 127) && within(r, -128, 127);
            const long top = l == 1 ? 15 : 255;
            return within(d.a, 0, top) && within(d.b, 0, top) && within(r, 0, top);
        }
        case Kind::TwosComplement:
            // Level 1 covers the full 4-bit range. Level 2 stops at -127, which leaves -128 to
            // level 3.
            return l == 1 ? within(d.a, -8, 7) : within(d.a, l == 2 ? -127 : -128, 127);
        case Kind::MultiplyDivide:
            // The divisor starts at 1, whereas a factor in the multiplications of the lower levels
            // may be 0.
            if (l == 3)
                return d.variant == Variant::Divide && within(d.a, 0, 255) && within(d.b, 1, 15);
            return d.variant == Variant::Multiply && within(d.a, 0, l == 1 ? 15 : 255) &&
                   within(d.b, 0, l == 1 ? 7 : 15);
        case Kind::Codes: return within(d.a, 0, l == 1 ? 9 : l == 2 ? 99 : 9999);
        case Kind::Parity: {
            const int flips = __builtin_popcount(d.flipped);
            // 33 to 126 are the printable ASCII characters without the blank. Level 2 may show an
            // intact frame, while level 3 has at least one flipped bit.
            return within(d.a, 33, 126) &&
                   (l == 1 ? d.variant == Variant::ParityBit : within(flips, l == 2 ? 0 : 1, 2));
        }
        case Kind::Sampling:
            if (l == 1)
                return d.variant == Variant::LevelsForBits ? within(d.a, 1, 16)
                                                           : within(d.a, 2, 65536);
            if (l == 2) return d.variant == Variant::SamplingEnough;
            return d.variant == Variant::DataRate || within(d.a, 1, 24);
        case Kind::PcmWord:
            // In C++ the remainder keeps the sign of the dividend, so -15 % 10 is -5. Taking the
            // absolute value first rules out a final 5 on both sides of zero.
            if (l == 1) return within(d.a, -154, 154) && std::labs(d.a) % 10 != 5;
            if (l == 2) return within(d.a, -15, 15);
            return within(d.sample, 1, 29) && within(d.b, -15, 15);
        case Kind::LineCodes: {
            using screens::linecode::Code;
            if (l == 1)
                return d.variant == Variant::LineToBits &&
                       (d.lineCode == Code::Nrz || d.lineCode == Code::Rz) && within(d.a, 0, 255);
            if (l == 2) return d.lineCode == Code::Manchester && within(d.a, 0, 255);
            if (d.variant == Variant::ViolationBit)  // a pulse, so a 1, turned over
                return within(d.frame, 0, 7) && ((d.a >> (7 - d.frame)) & 1);
            // HDB3 patterns may have 12 bits, AMI patterns 8.
            return d.variant == Variant::BitsToPulses &&
                   within(d.a, 0, d.lineCode == Code::Hdb3 ? 4095 : 255);
        }
        case Kind::Hamming: {
            namespace hm = screens::hamming;
            const auto data = static_cast<unsigned>(d.a);
            const int flips = __builtin_popcount(d.flipped);
            // Tested before the encoders below are called, so that they only ever see four data
            // bits.
            if (!within(d.a, 0, 15)) return false;
            if (l == 1) return d.variant == Variant::HammingWord;
            // The word shown must be the correct code word with exactly the recorded bits turned
            // over, which XOR expresses. The extended code appears at level 3 only and has one or
            // two flips.
            if (d.variant == Variant::HammingExtended)
                return l == 3 && within(flips, 1, 2) &&
                       d.frame == (hm::encodeExtended(data) ^ d.flipped);
            // The plain code allows one flip at most, and none is valid too.
            return d.variant == (l == 2 ? Variant::HammingPosition : Variant::HammingData) &&
                   flips <= 1 && d.frame == (hm::encode(data) ^ d.flipped);
        }
    }
    // Reached only by a kind that has no case above, which then counts as out of range.
    return false;
}

// The right answer as the result table shows it is accepted as right
// (for S/N the first of the two rules).
std::string typedForm(const Task& t) {
    // A right text of the form "A oder B" is cut to "A", because the table's wording as a whole is
    // not what a pupil would type.
    const auto cut = t.rightText.find(" oder ");
    return cut == std::string::npos ? t.rightText : t.rightText.substr(0, cut);
}

TEST(Round, EveryKindAndLevelInRangeWithoutRepeats) {
    for (Kind kind : kKinds)
        for (int level = 1; level <= kLevelCount; ++level)
            for (int number = 0; number < 300; ++number) {
                SCOPED_TRACE(std::string(infoOf(kind).id) + " level " + std::to_string(level) +
                             " round " + std::to_string(number));
                const std::vector<Task> tasks = generateRound(kind, level, number, 20);
                std::set<std::string> ids;
                for (const Task& t : tasks) {
                    EXPECT_TRUE(inRange(t)) << t.id;
                    // insert reports false in second when the id is already in the set, which
                    // reveals a repeated task.
                    EXPECT_TRUE(ids.insert(t.id).second) << "repeated: " << t.id;
                    EXPECT_EQ(checkAnswer(t.answer, typedForm(t)).verdict, Verdict::Right) << t.id;
                    EXPECT_EQ(t.kind, kind);
                    EXPECT_EQ(t.level, level);
                }
                // Only the 4-bit levels of the dual numbers and the 16 data
                // words of the Hamming code have fewer than 20 tasks.
                const bool small =
                    level == 1 && (kind == Kind::DecimalToDual || kind == Kind::DualToDecimal ||
                                   kind == Kind::Hamming);
                EXPECT_EQ(tasks.size(), small ? 16u : 20u);
            }
}

TEST(Round, EdgesComeUp) {
    // The largest value, 0 and -128 in rounds of 10.
    const auto asks = [](Kind kind, int level, int number, std::string_view id) {
        for (const Task& t : generateRound(kind, level, number, 10))
            if (t.id == id) return true;
        return false;
    };
    // Several round numbers, with both ends of the range 0 to 9999 among them, show that these
    // edges do not depend on a lucky draw.
    for (int number : {0, 1, 4711, 9999}) {
        EXPECT_TRUE(asks(Kind::TwosComplement, 3, number, "twos-complement/value-128"));
        EXPECT_TRUE(asks(Kind::DecimalToDual, 3, number, "dec-dual/2047"));
        EXPECT_TRUE(asks(Kind::DualToDecimal, 2, number, "dual-dec/11111111"));
    }
    // In a round of 20, the other edges as well: 0 among them.
    const auto tasks = generateRound(Kind::DecimalToDual, 2, 17, 20);
    EXPECT_TRUE(std::any_of(tasks.begin(), tasks.end(),
                            [](const Task& t) { return t.id == "dec-dual/0"; }));
}

TEST(Round, SameNumberSameTasks) {
    for (Kind kind : kKinds) {
        const auto a = generateRound(kind, 2, 4711, 10), b = generateRound(kind, 2, 4711, 10);
        const auto other = generateRound(kind, 2, 4712, 10);
        ASSERT_EQ(a.size(), b.size());
        bool differs = false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].id, b[i].id);
            // One differing position is enough. Level 2 has at least 20 tasks for each kind, as
            // the range test shows, so a round of 10 is full and other[i] exists.
            differs = differs || a[i].id != other[i].id;
        }
        EXPECT_TRUE(differs) << infoOf(kind).id;
    }
}

TEST(Round, FixedTasksOfARoundNumber) {
    // Written down once: a change of the generator changes every class's
    // round numbers, and must be a deliberate one.
    std::vector<std::string> ids;
    for (const Task& t : generateRound(Kind::DecimalToDual, 2, 4711, 5)) ids.push_back(t.id);
    // The order counts as well as the choice, since vectors are compared element by element.
    EXPECT_EQ(ids, (std::vector<std::string>{"dec-dual/54", "dec-dual/220", "dec-dual/99",
                                             "dec-dual/175", "dec-dual/255"}));
}

TEST(Round, CountsRightAndWrongIgnoresMalformed) {
    // The last argument is the time at which the round starts. The times passed to answer are on
    // the same clock.
    Round round(Kind::DecimalToDual, 3, 2026, 5, 100.0);
    ASSERT_EQ(round.count(), 5);
    // Kept as a copy, because answering moves the round on and the first task is needed again for
    // the result.
    const Task first = round.current();
    EXPECT_EQ(round.answer("12", 101).verdict, Verdict::Malformed);  // not dual
    EXPECT_EQ(round.answer("", 102).verdict, Verdict::Malformed);
    // Two malformed inputs have not moved the round on.
    EXPECT_EQ(round.number(), 1);
    EXPECT_EQ(round.answer(first.rightText, 110).verdict, Verdict::Right);
    EXPECT_EQ(round.number(), 2);
    const Task second = round.current();
    // Has to be a well-formed dual number that is surely not the right one, otherwise it would
    // count as Malformed or Right. "10" steps in when the right answer is "1" itself.
    const std::string wrong = second.rightText == "1" ? "10" : "1";
    EXPECT_EQ(round.answer(wrong, 125).verdict, Verdict::Wrong);
    while (!round.finished()) round.answer(round.current().rightText, 130);
    EXPECT_EQ(round.answer("1", 140).verdict, Verdict::Malformed);  // nothing left to answer

    const RoundResult r = round.result("Jörg");
    // Five tasks less the one answered wrongly; the malformed inputs leave no trace.
    EXPECT_EQ(r.rightCount(), 4);
    EXPECT_EQ(r.roundNumber, 2026);
    EXPECT_EQ(r.pupilName, "Jörg");
    ASSERT_EQ(r.tasks.size(), 5u);
    EXPECT_EQ(r.tasks[0].task.id, first.id);
    // 110 - 100 = 10: the malformed attempts at 101 and 102 do not restart the clock.
    EXPECT_EQ(r.tasks[0].seconds, 10.0);  // from showing to the answer, hints included
    EXPECT_EQ(r.tasks[1].answer, wrong);
    EXPECT_FALSE(r.tasks[1].right);
    // The second task runs from the first answer to its own, 125 - 110.
    EXPECT_EQ(r.tasks[1].seconds, 15.0);
    // From the start at 100 to the last accepted answer at 130. The input at 140 came after the
    // end and adds nothing.
    EXPECT_EQ(r.seconds, 30.0);
}

TEST(Round, NumberAndTimeTexts) {
    EXPECT_EQ(roundNumberText(42), "0042");
    EXPECT_EQ(roundNumberText(9999), "9999");
    // 125.4 s is 2 * 60 + 5.4: the seconds are shown whole and padded to two digits.
    EXPECT_EQ(durationText(125.4), "2 min 05 s");
    EXPECT_EQ(durationText(0), "0 min 00 s");
}

}  // namespace
}  // namespace exercises
