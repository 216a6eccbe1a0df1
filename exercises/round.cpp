/*
 * Builds the tasks of a round from a seed and records the pupil's way through them. generateRound
 * works out the longest round and cuts it to the count, so a shorter round is the start of a
 * longer one. Round holds that list, and answer() appends one TaskResult for each answer that is
 * not malformed; result() and resultLeftEarly() pack up what was recorded. A round number stands
 * for the same tasks only while the random numbers are drawn in the same order, so an added,
 * dropped or moved draw changes existing rounds.
 */
#include "exercises/round.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "exercises/kind_tasks.h"
#include "exercises/task_random.h"
#include "exercises/task_text.h"

namespace exercises {

namespace {

// Enough draws to find every task of the smallest level many times over.
constexpr int kDrawsPerTask = 200;
// The block of a round that holds its edges, and how many of them fit.
constexpr std::size_t kBlock = 5;
constexpr std::size_t kEdgesInFirstBlock = 3;

// Shuffles tasks [from, to): a block keeps its tasks whatever the count.
void shuffle(std::vector<Task>& tasks, std::size_t from, std::size_t to, TaskRandom& random) {
    // A level with few different tasks can leave a block short or empty; the loop then runs over
    // what there is, or not at all.
    to = std::min(to, tasks.size());
    for (std::size_t i = to; i > from + 1; --i)
        std::swap(tasks[i - 1], tasks[static_cast<std::size_t>(random.between(
                                    static_cast<long>(from), static_cast<long>(i) - 1))]);
}

// The longest round of a kind and level; every shorter one is its start.
std::vector<Task> longestRound(Kind kind, int level, uint32_t seed) {
    // One generator serves the edges, the fillers and the shuffles in turn, so each step depends
    // on the draws before it.
    TaskRandom random(seed);
    std::vector<Task> tasks;
    tasks.reserve(kLongestRound);
    // Rounds are short: a look through the tasks so far is enough.
    const auto add = [&](Task&& t) {
        // A task already in the round is dropped without a word, so callers go by tasks.size() and
        // not by how often they called.
        for (const Task& other : tasks)
            if (other.id == t.id) return;
        tasks.push_back(std::move(t));
    };
    const auto fillTo = [&](std::size_t size) {
        // The limit on draws ends the search where a level has fewer different tasks than `size`;
        // the round then simply stays shorter.
        for (int draw = 0; draw < kDrawsPerTask * kLongestRound && tasks.size() < size; ++draw)
            add(randomTask(kind, level, random));
    };
    std::vector<Task> edges = edgeTasks(kind, level, random);
    // The first edge always comes in the first block, two others drawn.
    for (std::size_t i = edges.size(); i > 2; --i)
        std::swap(edges[i - 1],
                  edges[static_cast<std::size_t>(random.between(1, static_cast<long>(i) - 1))]);
    // With five edges, three go into the first block and two random tasks fill it up; the other
    // two edges wait for the second block.
    const std::size_t early = std::min(edges.size(), kEdgesInFirstBlock);
    for (std::size_t i = 0; i < early; ++i) add(std::move(edges[i]));
    fillTo(kBlock);
    shuffle(tasks, 0, kBlock, random);
    // Usually 5, but less where the level ran out of tasks. The second shuffle starts here, so it
    // cannot move a task out of the first block.
    const std::size_t second = tasks.size();
    for (std::size_t i = early; i < edges.size(); ++i) add(std::move(edges[i]));
    fillTo(2 * kBlock);
    shuffle(tasks, second, 2 * kBlock, random);
    // These tasks stay in the order they were drawn, as they hold no edges that would need hiding
    // among others.
    fillTo(kLongestRound);
    return tasks;
}

}  // namespace

std::vector<Task> generateRound(Kind kind, int level, int roundNumber, int count,
                                Sequence sequence) {
    level = std::clamp(level, 1, kLevelCount);
    std::vector<Task> tasks = longestRound(
        kind, level,
        roundSeed(roundNumber, static_cast<int>(kind), level, static_cast<int>(sequence)));
    // A negative count is raised to 0 before the cast; otherwise it would become a huge size and
    // return the whole round.
    tasks.resize(std::min(tasks.size(), static_cast<std::size_t>(std::max(count, 0))));
    return tasks;
}

std::optional<int> fewerTasksThanLongestRound(Kind kind, int level) {
    // Known for a kind and level once looked up: the menu asks on every redraw.
    static std::array<std::array<int, kLevelCount>, kKinds.size()> known{};
    // Needed before the table is indexed, not just for generateRound, which clamps for itself.
    level = std::clamp(level, 1, kLevelCount);
    // 0 means not looked up yet. The size is stored even when the round is full, so a full level
    // is not generated again on the next call. Round 0 stands in for all round numbers.
    int& n = known[static_cast<std::size_t>(kind)][static_cast<std::size_t>(level - 1)];
    if (n == 0) n = static_cast<int>(generateRound(kind, level, 0, kLongestRound).size());
    if (n < kLongestRound) return n;
    return std::nullopt;
}

std::optional<int> groupOfLetter(std::string_view letter) {
    if (letter.size() != 1) return std::nullopt;
    const char c = letter[0];
    if (c >= 'A' && c < 'A' + kGroupCount) return c - 'A';
    if (c >= 'a' && c < 'a' + kGroupCount) return c - 'a';
    return std::nullopt;
}

// Asked for 20 tasks at a level that has 12 different ones, this gives 12.
int tasksOfRound(Kind kind, int level, int count) {
    const auto fewer = fewerTasksThanLongestRound(kind, level);
    return fewer ? std::min(count, *fewer) : count;
}

int RoundResult::rightCount() const {
    return static_cast<int>(
        std::count_if(tasks.begin(), tasks.end(), [](const TaskResult& t) { return t.right; }));
}

Round::Round(Kind kind, int level, int roundNumber, int count, double startSeconds,
             Sequence sequence)
    : kind_(kind),
      level_(level),
      roundNumber_(roundNumber),
      sequence_(sequence),
      tasks_(generateRound(kind, level, roundNumber, count, sequence)),
      startSeconds_(startSeconds),
      taskStartSeconds_(startSeconds) {}

int Round::rightCount() const {
    return static_cast<int>(std::count_if(results_.begin(), results_.end(),
                                          [](const TaskResult& t) { return t.right; }));
}

Checked Round::answer(std::string_view typed, double nowSeconds) {
    // Comes first, so that current() is not asked for a task after the last one.
    if (finished()) return {Verdict::Malformed, {}};
    Checked checked = checkAnswer(current().answer, typed);
    // A malformed answer leaves no result and does not restart the clock: the pupil stays on the
    // task, and the time spent counts towards it.
    if (checked.verdict == Verdict::Malformed) return checked;
    results_.push_back({.task = current(),
                        .answer = std::string(typed),
                        .right = checked.verdict == Verdict::Right,
                        .seconds = nowSeconds - taskStartSeconds_});
    // Must follow the push_back, which still needs the old start. The next task's time begins
    // here.
    taskStartSeconds_ = nowSeconds;
    return checked;
}

// The total runs to the last recorded answer, not to the moment of the call. Started at 100 and
// answered at 130 and 150, the tasks take 30 and 20 seconds and the round 50.
RoundResult Round::result(std::string pupilName) const {
    const bool test = sequence_ != Sequence::Practice;
    return {.kind = kind_,
            .level = level_,
            .roundNumber = roundNumber_,
            .pupilName = std::move(pupilName),
            .tasks = results_,
            .seconds = taskStartSeconds_ - startSeconds_,
            .test = test,
            .group = groupOf(sequence_)};
}

RoundResult Round::resultLeftEarly(std::string pupilName) const {
    RoundResult r = result(std::move(pupilName));
    // results_[i] belongs to tasks_[i], so the first task without an answer has the index
    // results_.size(). The tasks added here count as wrong and add no time to the total.
    for (std::size_t i = results_.size(); i < tasks_.size(); ++i)
        r.tasks.push_back({.task = tasks_[i], .answer = {}, .right = false, .seconds = 0});
    return r;
}

std::string groupText(int group) { return join({"Gruppe ", std::string(1, groupLetter(group))}); }

// Pads to four digits, so 42 becomes "0042"; a number out of range is shown as the nearest valid
// one.
std::string roundNumberText(int roundNumber) {
    std::string text = decimalText(std::clamp(roundNumber, 0, kLargestRoundNumber));
    while (text.size() < 4) text.insert(text.begin(), '0');
    return text;
}

std::string durationText(double seconds) {
    // Rounds before splitting into minutes and seconds: 59.6 becomes 60 and reads "1 min 00 s",
    // where rounding the seconds alone could show 60 of them. A negative time is shown as 0.
    const long whole = std::max(0L, std::lround(seconds));
    const long s = whole % 60;
    return decimalText(whole / 60) + " min " + (s < 10 ? "0" : "") + decimalText(s) + " s";
}

}  // namespace exercises
