// A round of tasks: made from (kind, level, round number, count) alone, so
// the same round number gives the same tasks on every machine; then worked
// through one answer at a time, and summed up in a plain result value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exercises/answer_check.h"
#include "exercises/task.h"

namespace exercises {

inline constexpr int kLargestRoundNumber = 9999;  // round numbers are 0 ... 9999
inline constexpr int kRoundSizes[] = {5, 10, 20};

// The tasks of a round, in the order they are asked. No task repeats; the
// edge tasks of the level (0, the largest value, -128, ...) come up. A
// level with fewer different tasks than `count` (Stufe 1 of the dual
// numbers has 16) gives all of them.
std::vector<Task> generateRound(Kind kind, int level, int roundNumber, int count);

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
    std::string takenAt{};
    bool lessonsHidden = false;

    int rightCount() const;
};

// Working through a round. Times are the caller's clock in seconds.
class Round {
public:
    Round(Kind kind, int level, int roundNumber, int count, double startSeconds);

    const Task& current() const { return tasks_[results_.size()]; }
    int number() const { return static_cast<int>(results_.size()) + 1; }  // of the current task
    int count() const { return static_cast<int>(tasks_.size()); }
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
    std::vector<Task> tasks_;
    std::vector<TaskResult> results_{};
    double startSeconds_;
    double taskStartSeconds_;
};

// The four digits of a round number: 42 -> "0042".
std::string roundNumberText(int roundNumber);

// The time of a round as minutes and seconds: "2 min 05 s".
std::string durationText(double seconds);

}  // namespace exercises
