// Pseudo-random key sequences for driving the whole program: every key a
// learner can press, biased so that a run gets into a lesson and stays
// there long enough to reach its inputs, modes and limits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace robustness {

// Every key token of the headless runner that a keyboard can produce.
const std::vector<std::string>& allKeyTokens();

// The keys of one run and the pause between them.
struct KeyRun {
    std::vector<std::string> tokens;
    double gapSeconds = 0.5;
};

// A deterministic generator: the same seed gives the same sequences on
// every platform (no standard distributions, whose results vary).
class KeySequences {
public:
    explicit KeySequences(uint32_t seed) : state_(seed ? seed : 1) {}

    // One run: a few visits, each a menu key followed by a stretch of keys
    // mostly meant for the screen that key opens, now and then a pause;
    // keys usually come at the runner's pace, sometimes as fast as the
    // program asks for them.
    KeyRun next();

private:
    uint32_t below(uint32_t n);  // 0 .. n-1
    bool chance(int percent) { return below(100) < static_cast<uint32_t>(percent); }
    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from[below(static_cast<uint32_t>(from.size()))];
    }
    void appendVisit(std::vector<std::string>& keys);
    void appendModeSession(std::vector<std::string>& keys, const std::string& modeKey,
                           bool readsNumbers);
    void appendCursorRun(std::vector<std::string>& keys);
    void appendNumber(std::vector<std::string>& keys);
    void appendHexDigits(std::vector<std::string>& keys);

    const std::string& modeKeyOf(const std::string& screen,
                                 const std::vector<std::string>& modeKeys);

    uint32_t state_;
    std::size_t exerciseTurn_ = 0;
};

// The tokens as a digitrans-script command line, to reproduce a run.
std::string asCommandLine(const KeyRun& run);

}  // namespace robustness
