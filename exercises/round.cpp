/*
 * Makes the tasks of a round from a seeded generator and keeps the pupil's results while the
 * answers come in. The Round constructor calls generateRound once; after that the number of
 * recorded results is also the index of the current task, so answer() moves on simply by
 * appending. result() and resultLeftEarly() copy this state into a plain value and leave the round
 * as it was.
 */
#include "exercises/round.h"

#include <algorithm>
#include <cmath>

#include "exercises/kind_tasks.h"
#include "exercises/task_random.h"
#include "exercises/task_text.h"

namespace exercises {

namespace {

// Enough draws to find every task of the smallest level many times over.
constexpr int kDrawsPerTask = 200;

// Each place from the back is swapped with a random one at or before it. The draws come from the
// round's own generator, so one seed gives one order.
void shuffle(std::vector<Task>& tasks, TaskRandom& random) {
    for (std::size_t i = tasks.size(); i > 1; --i)
        std::swap(tasks[i - 1],
                  tasks[static_cast<std::size_t>(random.between(0, static_cast<long>(i) - 1))]);
}

}  // namespace

std::vector<Task> generateRound(Kind kind, int level, int roundNumber, int count) {
    // Clamped before the seed is computed, so level 0 gives the same round as level 1.
    level = std::clamp(level, 1, kLevelCount);
    count = std::max(count, 0);
    const auto kindIndex = static_cast<int>(kind);
    TaskRandom random(roundSeed(roundNumber, kindIndex, level));

    std::vector<Task> tasks;
    tasks.reserve(static_cast<std::size_t>(count));
    // Rounds are short: a look through the tasks so far is enough.
    const auto add = [&](Task&& t) {
        // With count 0 this turns away even the first edge.
        if (static_cast<int>(tasks.size()) >= count) return;
        for (const Task& other : tasks)
            if (other.id == t.id) return;
        tasks.push_back(std::move(t));
    };
    // A quarter of the round (at least one task) are edges: the first edge
    // always, the others drawn.
    std::vector<Task> edges = edgeTasks(kind, level);
    // Count 5 gives 1 edge, 10 gives 2 and 20 gives 5, if the level has that many.
    const int edgeCount = std::min(static_cast<int>(edges.size()), std::max(1, count / 4));
    if (!edges.empty()) {
        // The first edge stays first while the others are shuffled.
        for (std::size_t i = edges.size(); i > 2; --i)
            std::swap(edges[i - 1],
                      edges[static_cast<std::size_t>(random.between(1, static_cast<long>(i) - 1))]);
        for (int i = 0; i < edgeCount; ++i) add(std::move(edges[static_cast<std::size_t>(i)]));
    }
    // Repeated tasks use up draws too; the limit (2000 for 10 tasks) ends the search when the
    // level has too few different ones.
    for (int draw = 0; draw < kDrawsPerTask * count && static_cast<int>(tasks.size()) < count;
         ++draw)
        add(randomTask(kind, level, random));
    // Without this the edges would open every round.
    shuffle(tasks, random);
    return tasks;
}

int RoundResult::rightCount() const {
    return static_cast<int>(
        std::count_if(tasks.begin(), tasks.end(), [](const TaskResult& t) { return t.right; }));
}

Round::Round(Kind kind, int level, int roundNumber, int count, double startSeconds)
    : kind_(kind),
      level_(level),
      roundNumber_(roundNumber),
      tasks_(generateRound(kind, level, roundNumber, count)),
      startSeconds_(startSeconds),
      taskStartSeconds_(startSeconds) {}

int Round::rightCount() const {
    return static_cast<int>(std::count_if(results_.begin(), results_.end(),
                                          [](const TaskResult& t) { return t.right; }));
}

Checked Round::answer(std::string_view typed, double nowSeconds) {
    // Past the last task current() would read beyond the end of tasks_.
    if (finished()) return {Verdict::Malformed, {}};
    Checked checked = checkAnswer(current().answer, typed);
    if (checked.verdict == Verdict::Malformed) return checked;
    results_.push_back({.task = current(),
                        .answer = std::string(typed),
                        .right = checked.verdict == Verdict::Right,
                        .seconds = nowSeconds - taskStartSeconds_});
    // The next task's time starts here, so the single times add up to the total in result(). A
    // malformed answer leaves the clock running.
    taskStartSeconds_ = nowSeconds;
    return checked;
}

RoundResult Round::result(std::string pupilName) const {
    return {.kind = kind_,
            .level = level_,
            .roundNumber = roundNumber_,
            .pupilName = std::move(pupilName),
            .tasks = results_,
            .seconds = taskStartSeconds_ - startSeconds_};
}

RoundResult Round::resultLeftEarly(std::string pupilName) const {
    RoundResult r = result(std::move(pupilName));
    for (std::size_t i = results_.size(); i < tasks_.size(); ++i)
        r.tasks.push_back({.task = tasks_[i], .answer = {}, .right = false, .seconds = 0});
    return r;
}

std::string roundNumberText(int roundNumber) {
    // The clamp keeps the text at four digits: 12000 gives "9999".
    std::string text = decimalText(std::clamp(roundNumber, 0, kLargestRoundNumber));
    while (text.size() < 4) text.insert(text.begin(), '0');
    return text;
}

std::string durationText(double seconds) {
    // Rounded before it is split, so 59.6 gives "1 min 00 s" and not "0 min 60 s".
    const long whole = std::max(0L, std::lround(seconds));
    const long s = whole % 60;
    return decimalText(whole / 60) + " min " + (s < 10 ? "0" : "") + decimalText(s) + " s";
}

}  // namespace exercises
