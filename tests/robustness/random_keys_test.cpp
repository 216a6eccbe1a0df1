// The whole program under many pseudo-random key sequences: every run must
// end normally when its keys are used up (or when the learner confirms the
// exit), throw nothing else and leave a sane screen behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/headless/script.h"
#include "shell/program.h"
#include "tests/robustness/key_sequences.h"
#include "tests/robustness/rough_typist.h"

namespace {

using shell::Screen;

constexpr uint32_t kSeed = 20261222;
constexpr int kRuns = 2000;

// DIGITRANS_RANDOM_KEYS=SEED[:RUNS] hunts with other sequences than the
// fixed ones, e.g. =7:100000 for a long search.
std::pair<uint32_t, int> seedAndRuns() {
    const char* setting = std::getenv("DIGITRANS_RANDOM_KEYS");
    if (!setting || !*setting) return {kSeed, kRuns};
    char* end = nullptr;
    const auto seed = static_cast<uint32_t>(std::strtoul(setting, &end, 10));
    const int runs = *end == ':' ? std::atoi(end + 1) : kRuns;
    return {seed, runs > 0 ? runs : kRuns};
}

// Far more than any run needs even under the sanitizers; a run that takes
// longer hangs.
constexpr auto kRunTimeLimit = std::chrono::seconds(60);

// Aborts the test program, naming the run, when a run does not end in
// time: a hang would otherwise only show as a timeout with no clue.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              while (!done_) {
                  const unsigned started = runs_;
                  if (!wake_.wait_for(lock, kRunTimeLimit,
                                      [&] { return done_ || runs_ != started; })) {
                      std::fprintf(stderr, "random key run %u hangs: %s\n", started,
                                   script_.c_str());
                      std::abort();
                  }
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void starting(const std::string& script) {
        {
            std::lock_guard lock(mutex_);
            ++runs_;
            script_ = script;
        }
        wake_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    unsigned runs_ = 0;
    std::string script_;
    bool done_ = false;
    std::thread thread_;
};

const char* screenName(Screen s) {
    switch (s) {
        case Screen::MainMenu: return "main menu";
        case Screen::Lesson1: return "lesson 1";
        case Screen::Lesson2: return "lesson 2";
        case Screen::Lesson3: return "lesson 3";
        case Screen::Lesson4: return "lesson 4";
        case Screen::Lesson5: return "lesson 5";
        case Screen::Lesson7: return "lesson 7";
        case Screen::Lesson8: return "lesson 8";
        case Screen::Lesson9: return "lesson 9";
        case Screen::ColourSelection: return "colour selection";
        case Screen::ExitConfirmation: return "exit confirmation";
        case Screen::End: break;
    }
    return "end";
}

// The upper part of the menu (title bar, entries) as first seen in each
// colour scheme; it must look the same every time the menu is shown, after
// whatever screen came before. The prompt cell blinks and is left out.
class MenuPictures {
public:
    // Empty, or where the menu differs from its first picture.
    std::string difference(const shell::ColourScheme& scheme, const gfx::Surface& s) {
        const auto known = std::find_if(pictures_.begin(), pictures_.end(),
                                        [&](const auto& p) { return p.first == scheme; });
        if (known == pictures_.end()) {
            pictures_.emplace_back(scheme, s);
            return {};
        }
        for (int y = 0; y < kRows; ++y) {
            const uint8_t* seen = &s.pixels[y * gfx::kWidth];
            const uint8_t* first = &known->second.pixels[y * gfx::kWidth];
            if (std::memcmp(seen, first, gfx::kWidth) == 0) continue;
            for (int x = 0; x < gfx::kWidth; ++x)
                if (seen[x] != first[x] && !inPromptCell(x, y))
                    return "the menu differs from its first picture at (" + std::to_string(x) +
                           ", " + std::to_string(y) + ")";
        }
        return {};
    }

private:
    static constexpr int kRows = 341;
    static bool inPromptCell(int x, int y) { return x >= 552 && x < 560 && y >= 128 && y < 144; }
    std::vector<std::pair<shell::ColourScheme, gfx::Surface>> pictures_;
};

// The texts a lesson draws before it reads its first key, as first seen
// per colour scheme: a lesson starts afresh on every visit.
class LessonEntries {
public:
    std::string difference(Screen screen, const shell::ColourScheme& scheme,
                           const std::vector<gfx::TraceRecord>& records, std::size_t from) {
        Texts texts;
        for (std::size_t i = from; i < records.size() && records[i].op != "key"; ++i)
            if ((records[i].op == "drawText" || records[i].op == "printText") &&
                !isPromptGlyph(records[i].text))
                texts.insert(records[i]);
        for (const auto& [s, known, first] : entries_) {
            if (s != screen || !(known == scheme)) continue;
            if (first == texts) return {};
            std::vector<gfx::TraceRecord> diff;
            std::set_symmetric_difference(first.begin(), first.end(), texts.begin(), texts.end(),
                                          std::back_inserter(diff), InDrawingOrder{});
            return std::string(screenName(screen)) +
                   " starts differently: " + gfx::Trace::toJson(diff.front());
        }
        entries_.emplace_back(screen, scheme, std::move(texts));
        return {};
    }

private:
    // The blinking prompts show one glyph or the other, depending on when
    // the first key arrives.
    static bool isPromptGlyph(std::string_view text) { return text == "?" || text == "\xA8"; }
    struct InDrawingOrder {
        bool operator()(const gfx::TraceRecord& a, const gfx::TraceRecord& b) const {
            return std::tie(a.op, a.y, a.x, a.row, a.col, a.colour, a.font, a.spacing, a.text) <
                   std::tie(b.op, b.y, b.x, b.row, b.col, b.colour, b.font, b.spacing, b.text);
        }
    };
    using Texts = std::set<gfx::TraceRecord, InDrawingOrder>;
    std::vector<std::tuple<Screen, shell::ColourScheme, Texts>> entries_;
};

// What one run showed besides its trace: the screens it ran, how many keys
// each took, the trace record each began with, and what went wrong.
struct RunRecord {
    std::map<Screen, int> keysTaken;  // a screen's entry means it ran
    std::vector<std::pair<std::size_t, Screen>> screenStarts;
    std::vector<std::string> brokenFrames;
    std::vector<std::string> textFaults;
};

int countKeys(const gfx::Trace& trace) {
    int n = 0;
    for (const auto& r : trace.records()) n += r.op == "key";
    return n;
}

// Every screen draws the outline of the surface, and nothing may draw over
// it, except that lessons 1 and 9 put their last sample on the right frame
// line on purpose.
std::string outlineFault(const gfx::Surface& s, int white, bool withRightEdge) {
    const auto at = [](int x, int y) {
        return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    };
    for (int x = 0; x < gfx::kWidth; ++x)
        for (int y : {0, gfx::kHeight - 1})
            if (s.at(x, y) != white) return at(x, y);
    for (int y = 0; y < gfx::kHeight; ++y) {
        if (s.at(0, y) != white) return at(0, y);
        if (withRightEdge && s.at(gfx::kWidth - 1, y) != white) return at(gfx::kWidth - 1, y);
    }
    return {};
}

// "nan", "inf" or "infinity" as a word of its own, in any case.
bool showsAFailedNumber(std::string_view text) {
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const unsigned char ch = i < text.size() ? text[i] : ' ';
        if (std::isalpha(ch)) {
            word += static_cast<char>(std::tolower(ch));
            continue;
        }
        if (word == "nan" || word == "inf" || word == "infinity") return true;
        word.clear();
    }
    return false;
}

// Lesson 8 lets the values under its last sample run past the right edge.
bool mayRunPastTheRightEdge(Screen s, const gfx::TraceRecord& r) {
    return s == Screen::Lesson8 && r.font == 32 && (r.y == 270 || r.y == 280);
}

// Texts must stay on the screen, and no number shown may be one that went
// wrong.
void findTextFaults(gfx::Machine& m, RunRecord& record) {
    auto& faults = record.textFaults;
    const auto& records = m.trace().records();
    auto screen = record.screenStarts.begin();
    for (std::size_t i = 0; i < records.size(); ++i) {
        while (std::next(screen) < record.screenStarts.end() && std::next(screen)->first <= i)
            ++screen;
        const Screen s = screen < record.screenStarts.end() ? screen->second : Screen::MainMenu;
        const gfx::TraceRecord& r = records[i];
        const std::string_view text = r.text;
        const std::string_view inked = text.substr(0, text.find_last_not_of(' ') + 1);
        const std::string where =
            r.op == "drawText"
                ? " at (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")"
                : " at row " + std::to_string(r.row) + ", column " + std::to_string(r.col);
        const bool pastTheRightEdge =
            r.x + m.kit().textWidth(r.font, r.spacing, inked) - r.spacing > gfx::kWidth;
        if (r.op == "drawText" && (r.x < 0 || r.y < 0 || r.y >= gfx::kHeight ||
                                   (pastTheRightEdge && !mayRunPastTheRightEdge(s, r))))
            faults.push_back(std::string(screenName(s)) + ": text off the screen" + where + ": " +
                             cp437::toUtf8(text));
        if (r.op == "printText" && r.col + static_cast<int>(inked.size()) - 1 > 80)
            faults.push_back(std::string(screenName(s)) + ": cell text past column 80" + where +
                             ": " + cp437::toUtf8(text));
        if ((r.op == "drawText" || r.op == "printText") && showsAFailedNumber(text))
            faults.push_back(std::string(screenName(s)) + ": a failed number" + where + ": " +
                             cp437::toUtf8(text));
        if (faults.size() > 5) return;
    }
}

// shell::runProgram with a look at each screen as it hands over control.
int observedProgram(gfx::Machine& m, RunRecord& record, MenuPictures& menus,
                    LessonEntries* entries) {
    struct CheckTexts {
        gfx::Machine& m;
        RunRecord& record;
        ~CheckTexts() { findTextFaults(m, record); }
    } checkTextsAtTheEnd{m, record};
    shell::App app(m);
    if (!shell::startUp(app)) return 1;
    for (Screen s = Screen::MainMenu; s != Screen::End;) {
        const int keysBefore = countKeys(m.trace());
        record.keysTaken[s] += 0;
        record.screenStarts.emplace_back(m.trace().records().size(), s);
        const int white = app.c.colWhite & 15;  // the colour selection changes it
        const shell::ColourScheme scheme = app.c;
        const Screen next = shell::runScreen(app, s);
        if (entries && s != Screen::MainMenu && s != Screen::ColourSelection &&
            s != Screen::ExitConfirmation) {
            const std::string difference = entries->difference(s, scheme, m.trace().records(),
                                                               record.screenStarts.back().first);
            if (!difference.empty()) record.brokenFrames.push_back(difference);
        }
        if (s == Screen::MainMenu) {
            const std::string difference = menus.difference(scheme, m.surface());
            if (!difference.empty()) record.brokenFrames.push_back(difference);
        }
        record.keysTaken[s] += countKeys(m.trace()) - keysBefore;
        const bool sampleOnRightEdge = s == Screen::Lesson1 || s == Screen::Lesson9;
        const std::string fault = outlineFault(m.surface(), white, !sampleOnRightEdge);
        if (!fault.empty())
            record.brokenFrames.push_back(std::string(screenName(s)) + " left its outline broken" +
                                          fault);
        s = next;
    }
    return 0;
}

// The cheap invariants of a finished run; empty when all hold.
std::vector<std::string> invariantFaults(const headless::ScriptResult& result,
                                         const robustness::KeyRun& keys) {
    std::vector<std::string> faults;
    if (result.exitStatus != 0)
        faults.push_back("exit status " + std::to_string(result.exitStatus));
    // Every key costs its gap and the pauses their seconds; the lessons'
    // own delays add a few seconds per key at the most.
    double budget = 60;
    for (const std::string& t : keys.tokens)
        budget += t.rfind("wait=", 0) == 0 ? std::stod(t.substr(5)) : keys.gapSeconds + 10;
    if (!std::isfinite(result.virtualSeconds) || result.virtualSeconds < 0 ||
        result.virtualSeconds > budget)
        faults.push_back("virtual time " + std::to_string(result.virtualSeconds));
    for (const auto& r : result.trace.records()) {
        if (r.op == "drawText" && r.font != 31 && r.font != 32 && r.font != 34 && r.font != 35)
            faults.push_back("drawText in font " + std::to_string(r.font) + " at (" +
                             std::to_string(r.x) + ", " + std::to_string(r.y) + ")");
        if ((r.op == "drawText" || r.op == "printText") && (r.colour < 0 || r.colour > 15))
            faults.push_back(r.op + " in colour " + std::to_string(r.colour));
        if (r.op == "printText" && (r.row < 1 || r.row > 30 || r.col < 1 || r.col > 80))
            faults.push_back("printText at row " + std::to_string(r.row) + ", column " +
                             std::to_string(r.col));
        if (faults.size() > 5) break;
    }
    for (uint8_t code : result.surface.palette.reg)
        if (code > 63) faults.push_back("palette code " + std::to_string(code));
    const auto& pixels = result.surface.pixels;
    if (!result.programEnded &&
        std::all_of(pixels.begin(), pixels.end(), [&](uint8_t p) { return p == pixels[0]; }))
        faults.push_back("the screen is blank");
    return faults;
}

using Program = std::function<int(gfx::Machine&)>;
using Typist = std::function<headless::ScriptResult(const robustness::KeyRun&, const Program&)>;

headless::ScriptResult typeAsTheRunnerDoes(const robustness::KeyRun& keys, const Program& program) {
    headless::ScriptOptions options;
    options.gapSeconds = keys.gapSeconds;
    return headless::runScript(headless::parseScript(keys.tokens), options, program);
}

// Runs the sequences of the seed, reporting the first few runs that go
// wrong with a command line that repeats them. Only where keys come one at
// a time when the program asks, and not too fast, does a lesson draw the
// same texts before its first key on every visit.
void checkRuns(uint32_t seed, int runs, const Typist& type, bool keysComeWhenAsked) {
    Watchdog watchdog;
    MenuPictures menus;
    LessonEntries entries;
    robustness::KeySequences sequences(seed);
    std::map<Screen, int> runsVisiting, keysTaken;
    int failures = 0;

    for (int run = 0; run < runs && failures < 5; ++run) {
        const robustness::KeyRun keys = sequences.next();
        const std::string script = robustness::asCommandLine(keys);
        watchdog.starting(script);
        RunRecord record;
        std::vector<std::string> faults;
        try {
            const auto result = type(keys, [&](gfx::Machine& m) {
                return observedProgram(
                    m, record, menus,
                    keysComeWhenAsked && keys.gapSeconds >= 0.5 ? &entries : nullptr);
            });
            faults = invariantFaults(result, keys);
        } catch (const std::exception& e) {
            faults.push_back(std::string("threw: ") + e.what());
        } catch (...) {
            faults.push_back("threw something that is not an exception");
        }
        faults.insert(faults.end(), record.brokenFrames.begin(), record.brokenFrames.end());
        faults.insert(faults.end(), record.textFaults.begin(), record.textFaults.end());
        for (const auto& [screen, keys] : record.keysTaken) {
            ++runsVisiting[screen];
            keysTaken[screen] += keys;
        }
        if (!faults.empty()) {
            ++failures;
            std::string all;
            for (const auto& f : faults) all += "\n  " + f;
            ADD_FAILURE() << "seed " << seed << ", run " << run << ":" << all << "\n" << script;
        }
    }

    // The bias must really take the runs into every screen and keep them
    // in the interactive lessons for a good many keys, or the test proves
    // little.
    for (Screen s : {Screen::Lesson1, Screen::Lesson2, Screen::Lesson3, Screen::Lesson4,
                     Screen::Lesson5, Screen::Lesson7, Screen::Lesson8, Screen::Lesson9,
                     Screen::ColourSelection, Screen::ExitConfirmation}) {
        EXPECT_GE(runsVisiting[s], runs / 20) << screenName(s);
        const bool takesFewKeys =
            s == Screen::Lesson1 || s == Screen::ColourSelection || s == Screen::ExitConfirmation;
        if (!takesFewKeys) {
            EXPECT_GE(keysTaken[s], runs / 8) << screenName(s);
        }
    }
}

TEST(RandomKeys, EveryRunEndsNormallyAndLeavesASaneScreen) {
    const auto [seed, runs] = seedAndRuns();
    checkRuns(seed, runs, typeAsTheRunnerDoes, true);
}

// Keys typed ahead, in bursts and during pauses: the buffer fills and
// overflows, and screens start with keys already waiting.
TEST(RandomKeys, KeysTypedAheadOrInBurstsAreHandledAsWell) {
    const auto [seed, runs] = seedAndRuns();
    checkRuns(seed + 1, runs / 2, robustness::typeRoughly, false);
}

}  // namespace
