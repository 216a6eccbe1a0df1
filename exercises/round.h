// A round of tasks: made from (kind, level, round number, sequence) alone,
// so the same round number gives the same tasks on every machine, and a
// round of N tasks is the first N of that round; then worked through one
// answer at a time, and summed up in a plain result value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/answer_check.h"
#include "exercises/task.h"

namespace exercises {

inline constexpr int kLargestRoundNumber = 9999;  // round numbers are 0 ... 9999
inline constexpr int kRoundSizes[] = {5, 10, 20};
inline constexpr int kLongestRound = 20;

// Which of a round number's task sequences a round asks: practice, or a
// test's group. Testing round 4711 asks other tasks than practising it, so
// a test cannot be practised beforehand; groups A ... D of a test ask
// different tasks of the same level, so neighbours do not share answers.
enum class Sequence { Practice, GroupA, GroupB, GroupC, GroupD };
inline constexpr int kGroupCount = 4;

// The test sequence of group 0 ... 3 (A ... D).
constexpr Sequence testSequence(int group) {
    return static_cast<Sequence>(1 + (group < 0 ? 0 : group % kGroupCount));
}
// The group 0 ... 3 of a test sequence (0 for practice).
constexpr int groupOf(Sequence sequence) {
    return sequence == Sequence::Practice ? 0 : static_cast<int>(sequence) - 1;
}
// The letter of group 0 ... 3: 'A' ... 'D'.
constexpr char groupLetter(int group) { return static_cast<char>('A' + group); }
// The group of a letter (either case), or nothing.
std::optional<int> groupOfLetter(std::string_view letter);

// The tasks of a round, in the order they are asked: the first `count` of
// the round's kLongestRound tasks, so that 5 are the start of 10 and 10
// the start of 20. No task repeats; the first five hold the level's first
// edge task (0, the largest value, -128, ...) and up to two more, tasks 6
// to 10 the other edges. A level with fewer different tasks than `count`
// (Stufe 1 of the dual numbers has 16) gives all of them.
std::vector<Task> generateRound(Kind kind, int level, int roundNumber, int count,
                                Sequence sequence = Sequence::Practice);

// How many different tasks a level has, if fewer than kLongestRound; a
// round of that level is never longer.
std::optional<int> fewerTasksThanLongestRound(Kind kind, int level);

// The tasks a round of `count` can hold at this level: count, or the
// level's fewer.
int tasksOfRound(Kind kind, int level, int count);

// One answered task.
struct TaskResult {
    Task task{};           // id, prompt, right answer
    std::string answer{};  // as the pupil typed it (code page 437)
    bool right = false;
    double seconds = 0;  // from showing the task to the answer
};

// A finished round, as the result screen shows it and a learning platform
// records it.
struct RoundResult {
    Kind kind = Kind::DecimalToDual;
    int level = 1;
    int roundNumber = 0;
    std::string pupilName{};  // empty if none was typed (code page 437)
    std::vector<TaskResult> tasks{};
    double seconds = 0;  // from the first task shown to the last answer
    // A test shows no verdict before its end; when it was taken
    // ("25.12.2026, 10:15 Uhr"), and whether the lessons were closed.
    bool test = false;
    int group = 0;  // a test's group, 0 ... 3 for A ... D
    std::string takenAt{};
    bool lessonsHidden = false;

    int rightCount() const;
};

// Working through a round. Times are the caller's clock in seconds.
class Round {
public:
    Round(Kind kind, int level, int roundNumber, int count, double startSeconds,
          Sequence sequence = Sequence::Practice);

    const Task& current() const { return tasks_[results_.size()]; }
    int number() const { return static_cast<int>(results_.size()) + 1; }  // of the current task
    int count() const { return static_cast<int>(tasks_.size()); }
    Sequence sequence() const { return sequence_; }
    int rightCount() const;
    bool finished() const { return results_.size() == tasks_.size(); }
    const std::vector<TaskResult>& answered() const { return results_; }

    // Checks the answer to the current task. Right or wrong, it is
    // recorded and the round moves on; a malformed answer changes nothing.
    Checked answer(std::string_view typed, double nowSeconds);

    RoundResult result(std::string pupilName) const;

    // The result of a round left before its end: the tasks not answered
    // count as wrong, with no answer.
    RoundResult resultLeftEarly(std::string pupilName) const;

private:
    Kind kind_;
    int level_;
    int roundNumber_;
    Sequence sequence_;
    std::vector<Task> tasks_;
    std::vector<TaskResult> results_{};
    double startSeconds_;
    double taskStartSeconds_;
};

// A test's group as the screens name it: "Gruppe B".
std::string groupText(int group);

// The four digits of a round number: 42 -> "0042".
std::string roundNumberText(int roundNumber);

// The time of a round as minutes and seconds: "2 min 05 s".
std::string durationText(double seconds);

}  // namespace exercises
