/*
 * Drives a gfx::Machine with keys and checks which of them run a trap handler and which reach a
 * read, how typed lines are edited and ended, and what tones leave in the trace. Most tests go
 * through `run`, which plays key tokens to a lambda; the lambda stores what it saw in captured
 * locals, and these are compared once the run is over. A handler runs only if it is set with onKey
 * and its trap is switched on. Unless type-ahead is chosen, a scripted key arrives only when the
 * program reads or waits for one, so the order of those calls decides which traps a key meets.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gfx/machine.h"
#include "platform/headless/script.h"
#include "platform/headless/trace_json.h"

namespace {

// Runs `program` with the scripted keys of `tokens`.
headless::ScriptResult run(const std::vector<std::string>& tokens,
                           const std::function<void(gfx::Machine&)>& program) {
    // runScript takes a program that returns an int, so the void `program` is wrapped in one that
    // returns 0.
    return headless::runScript(headless::parseScript(tokens), {}, [&](gfx::Machine& m) {
        program(m);
        return 0;
    });
}

// The handler's return does not end the read: waitAndReadKey goes on waiting and delivers the "a"
// behind F1.
TEST(KeyTraps, TrappedKeyRunsItsHandlerAndNeverReachesReadKey) {
    int f1 = 0;
    std::string key;
    run({"F1", "a"}, [&](gfx::Machine& m) {
        m.keyTrapOn(gfx::trap::F1);
        m.onKey(gfx::trap::F1, [&] { ++f1; });
        key = m.waitAndReadKey();
    });
    EXPECT_EQ(f1, 1);
    EXPECT_EQ(key, "a");
}

// Setting a handler alone does not arm the trap, so F1 is read like the other keys. The umlaut
// arrives as its single CP437 byte.
TEST(KeyTraps, UntrappedKeysArriveAsExtendedStrings) {
    std::vector<std::string> keys;
    run({"F1", "UP", "F12", "RET", "ä"}, [&](gfx::Machine& m) {
        m.onKey(gfx::trap::F1, [] { FAIL() << "trap is off"; });
        for (int i = 0; i < 5; ++i) keys.push_back(m.waitAndReadKey());
    });
    EXPECT_EQ(keys, (std::vector<std::string>{gfx::key::function(1), gfx::key::Up,
                                              gfx::key::function(12), "\r", "\x84"}));
}

// The first wait ends with the trapped DOWN, whose handler has used it up, so nothing is waiting.
// The second ends with "x", which stays in place until readKey takes it.
TEST(KeyTraps, WaitKeyPressLeavesOrdinaryKeysAndRunsTrappedOnes) {
    std::vector<std::string> log;
    run({"DOWN", "x"}, [&](gfx::Machine& m) {
        m.keyTrapOn(gfx::trap::Down);
        m.onKey(gfx::trap::Down, [&] { log.push_back("down"); });
        m.waitKeyPress();
        log.push_back(m.keyWaiting() ? "waiting" : "none");  // "x" is not due yet
        m.waitKeyPress();
        log.push_back(m.keyWaiting() ? "waiting" : "none");
        log.push_back(m.readKey());
    });
    EXPECT_EQ(log, (std::vector<std::string>{"down", "none", "waiting", "x"}));
}

// The first F1 enters the handler, whose read passes over the second F1 and gets "x". Only after
// the handler has returned does the second F1 run it again, which reads "y"; "z" is left for the
// outer read.
TEST(KeyTraps, RunningHandlerIsNotEnteredAgain) {
    int depth = 0, deepest = 0, calls = 0;
    std::vector<std::string> inside;
    run({"F1", "F1", "x", "y", "z"}, [&](gfx::Machine& m) {
        m.keyTrapOn(gfx::trap::F1);
        m.onKey(gfx::trap::F1, [&] {
            ++calls;
            deepest = std::max(deepest, ++depth);
            inside.push_back(m.waitAndReadKey());
            --depth;
        });
        inside.push_back(m.waitAndReadKey());
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(inside, (std::vector<std::string>{"x", "y", "z"}));
}

// When the read reaches F3 its trap is already off, so the key is delivered as an ordinary
// extended string and the handler is not called.
TEST(KeyTraps, SwitchingATrapOffDropsItsWaitingPresses) {
    int calls = 0;
    run({"F3", "a"}, [&](gfx::Machine& m) {
        m.keyTrapOn(3);
        m.onKey(3, [&] { ++calls; });
        m.delay(5);  // F3 arrives only at a key read, so nothing is queued yet
        m.keyTrapOff(3);
        EXPECT_EQ(m.waitAndReadKey(), gfx::key::function(3));
    });
    EXPECT_EQ(calls, 0);
}

// Keys that arrive while the program is busy (here: pausing) are looked at
// in the order they were typed, each with the traps in force when the
// program gets to it; a key behind an ordinary key waits for the traps
// that follow that key.
TEST(KeyTraps, AKeyTypedAheadMeetsTheTrapsInForceWhenTheProgramReachesIt) {
    std::vector<std::string> log;
    headless::ScriptOptions options;
    // With type-ahead the keys arrive during the delay below instead of at the reads.
    options.typeAhead = true;
    headless::runScript(headless::parseScript({"UP", "a", "UP"}), options, [&](gfx::Machine& m) {
        m.delay(5);  // all three arrive with the trap off
        m.keyTrapOn(gfx::trap::Up);
        m.onKey(gfx::trap::Up, [&] { log.push_back("handler"); });
        // This read runs the handler for the first UP and returns "a". The second UP is still
        // behind it, so switching the trap off next turns it into a plain key.
        log.push_back(m.waitAndReadKey());
        m.keyTrapOff(gfx::trap::Up);
        log.push_back(m.waitAndReadKey() == gfx::key::Up ? "up read" : "?");
        return 0;
    });
    EXPECT_EQ(log, (std::vector<std::string>{"handler", "a", "up read"}));
}

// Delivers a burst of keys at once, as a held-down key would.
class BurstPlatform final : public gfx::Platform {
public:
    void present(const gfx::Surface&) override {}
    // The whole burst goes out in one poll and the counter ends at zero, so later polls add
    // nothing and a loop reading until empty comes to an end.
    void pollKeys(gfx::KeySink& sink) override {
        for (; burst > 0; --burst) sink.keyPressed({false, 'k'});
    }
    void waitKeys(gfx::KeySink& sink, double) override { pollKeys(sink); }
    double now() override { return 0; }
    void tone(int, double) override {}
    int burst = 40;
};

// An empty string from readKey means no key is waiting. Of the 40 presses only those the buffer
// took can be counted.
TEST(Keyboard, BufferHoldsFifteenKeysAndDropsTheRest) {
    BurstPlatform platform;
    gfx::Machine m(platform);
    int read = 0;
    while (!m.readKey().empty()) ++read;
    EXPECT_EQ(read, gfx::Machine::kKeyBufferSize);
}

// BS removes the 2, so the edits leave "17.5". In the second question the prompt fills columns 78
// and 79 of 80, which leaves one cell for "a".
TEST(Keyboard, InputNumberEchoesEditsAndEndsWithTheRow) {
    float value = -1;
    std::string line;
    const auto result =
        run({"1", "2", "BS", "7", ".", "5", "RET", "a", "b", "RET"}, [&](gfx::Machine& m) {
            m.setColour(4);
            m.locate(16, 5);
            value = m.inputNumber("? ");
            m.locate(20, 78);
            line = m.inputLine("=>");  // "b" no longer fits
        });
    EXPECT_FLOAT_EQ(value, 17.5f);
    EXPECT_EQ(line, "a");
    const auto& records = result.trace.records();
    ASSERT_FALSE(records.empty());
    int echoes = 0;
    for (const auto& r : records)
        if (r.op == "printText" && r.row == 16) {
            EXPECT_EQ(r.colour, 4) << r;
            ++echoes;
        }
    EXPECT_GE(echoes, 6);  // prompt, 1, 2, erase, 7, ., 5
}

// The start value of -1 shows that the zero really comes from the call.
TEST(Keyboard, InputNumberOfALineThatIsNoNumberIsZero) {
    float value = -1;
    run({"x", "y", "RET"}, [&](gfx::Machine& m) { value = m.inputNumber("?"); });
    EXPECT_EQ(value, 0);
}

// The first ESC discards "12" and gives no value. The second falls into the plain question, is
// ignored there, and "3" and "4" join to "34".
TEST(Keyboard, EscapeTakesBackOnlyTheQuestionThatAllowsIt) {
    std::optional<std::string> taken, typed;
    std::string plain;
    run({"1", "2", "ESC", "3", "ESC", "4", "RET", "5", "RET"}, [&](gfx::Machine& m) {
        taken = m.inputLineOrEscape("?");
        plain = m.inputLine("?");  // ESC is no character to type
        typed = m.inputLineOrEscape("?");
    });
    EXPECT_EQ(taken, std::nullopt);
    EXPECT_EQ(plain, "34");
    EXPECT_EQ(typed, "5");
}

// 1046.5 lies halfway and goes to the even 1046. A beep is recorded as its own operation, without
// pitch or length.
TEST(Tones, ToneRoundsToWholeHertzAndTicks) {
    const auto result = run({}, [](gfx::Machine& m) {
        m.tone(1046.5, 5);
        m.tone(698.46, 3);
        m.beep();
    });
    const auto& r = result.trace.records();
    // The records are indexed below, so a shorter trace has to stop the test here.
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(headless::traceRecordJson(r[0]), R"({"op":"tone","hz":1046,"ticks":5})");
    EXPECT_EQ(headless::traceRecordJson(r[1]), R"({"op":"tone","hz":698,"ticks":3})");
    EXPECT_EQ(headless::traceRecordJson(r[2]), R"({"op":"beep"})");
}

}  // namespace
