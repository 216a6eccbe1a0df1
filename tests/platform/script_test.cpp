/*
 * Runs key scripts against the program in two ways and checks what comes out. Some tests call
 * parseScript and runScript in this process, often with a small lambda as the program, and look at
 * the virtual clock, the keys and the trace. The others start the built runner through a shell and
 * judge it by exit status, standard error and the files it leaves. Status 0 means that everything
 * was written, 1 that an output failed and 2 that the arguments were refused. Temporary folders
 * are inspected afterwards, so a stray file in one counts as a failure.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/headless/script.h"
#include "platform/headless/trace_json.h"
#include "tests/support/command_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened gives an empty string, the same as an empty file.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the runner through the shell; `setup` goes before it (limits).
// Every run ends within a minute, so a runner that hangs fails the test.
// The output is what it wrote to stderr.
testing_support::CommandRun runCapturing(const std::string& args, const std::string& setup = "") {
    // The order of the redirections matters: standard error first joins the captured output, then
    // standard output alone goes to /dev/null. Limits and ignored signals from `setup` survive
    // exec and so hold for the runner. If the minute runs out, timeout returns 124, a status no
    // test expects.
    return testing_support::runCommand(setup + " exec timeout 60 '" DIGITRANS_SCRIPT_BINARY "' " +
                                       args + " 2>&1 >/dev/null </dev/null");
}

int runBinary(const std::string& args) { return runCapturing(args).status; }

// The test for empty text has to come first: size() - 1 would wrap round to npos there and equal
// the result of a failed find.
bool isOneLine(const std::string& text) {
    return !text.empty() && text.find('\n') == text.size() - 1;
}

TEST(ScriptTokens, KnownTokensParseAndUnknownOnesAreRefused) {
    const auto steps =
        headless::parseScript({"a", "ä", "RET", "F12", "SPACE", "wait=1.5", "shot=x.png"});
    ASSERT_EQ(steps.size(), 7u);
    // 0x84 is ä in code page 437; the UTF-8 token has two bytes, but it becomes a single key code.
    EXPECT_EQ(steps[1].key.code, 0x84);
    EXPECT_EQ(steps[2].key.code, 13);
    // The flag is needed beside the code, since 134 without it would be a character of code page
    // 437.
    EXPECT_TRUE(steps[3].key.extended);
    EXPECT_EQ(steps[3].key.code, 134);
    EXPECT_EQ(steps[5].seconds, 1.5);
    EXPECT_EQ(steps[6].file, "x.png");
    // "€" is a single character but has no place in code page 437; "ab" is neither one character
    // nor a key's name. Each token is parsed alone, so one refusal cannot hide another.
    for (const char* bad : {"ab", "F13", "wait=", "wait=-1", "wait=x", "shot=", "€", ""})
        EXPECT_THROW(headless::parseScript({bad}), headless::ScriptError) << bad;
}

TEST(ScriptTime, KeysComeOneGapApartAndTheRunEndsOneGapAfterTheLast) {
    std::vector<double> times;
    const auto result = headless::runScript(headless::parseScript({"a", "wait=2", "b"}),
                                            {.gapSeconds = 0.5}, [&](gfx::Machine& m) {
                                                // The loop has no exit of its own: runScript ends
                                                // the program from within the wait once the script
                                                // is used up, hence programEnded is false. The
                                                // return is never reached, but it gives the lambda
                                                // its int result.
                                                for (;;) {
                                                    m.waitAndReadKey();
                                                    times.push_back(m.now());
                                                }
                                                return 0;
                                            });
    EXPECT_FALSE(result.programEnded);
    // a comes after one gap, at 0.5. The wait of 2 and another gap bring b to 3.0, and a last gap
    // ends the run at 3.5. These values are exact in binary, so plain equality works.
    EXPECT_EQ(times, (std::vector<double>{0.5, 3.0}));
    EXPECT_DOUBLE_EQ(result.virtualSeconds, 3.5);
}

TEST(ScriptTime, APollThatDoesNotWaitGetsTheKeyOnceItIsDue) {
    double arrival = 0;
    headless::runScript(headless::parseScript({"a"}), {.gapSeconds = 0.5}, [&](gfx::Machine& m) {
        // The body is empty on purpose: the poll itself must move the virtual clock on, or the key
        // would never become due and the loop would not end.
        while (!m.keyWaiting()) {
        }
        arrival = m.now();
        return 0;
    });
    // The key can be noticed up to one poll of 1 ms late; the tolerance allows that and a little
    // rounding.
    EXPECT_NEAR(arrival, 0.5, 0.0015);
}

TEST(ScriptTime, TypedAheadKeysArriveOnTheirOwnClockWhileTheProgramPauses) {
    std::vector<std::string> read;
    headless::ScriptOptions options;
    options.typeAhead = true;
    const auto result = headless::runScript(headless::parseScript({"a", "wait=2", "b", "c"}),
                                            options, [&](gfx::Machine& m) {
                                                // Keys fall due at 0.5, 3 and 3.5 whatever the
                                                // program does. At 1 only a is there, so the second
                                                // read returns an empty string without waiting.
                                                // After the pause of 3 the time is about 4, and both
                                                // b and c are ready.
                                                m.delay(1);  // a at 0.5
                                                read.push_back(m.readKey());
                                                read.push_back(m.readKey());  // b is due at 3
                                                m.delay(3);                   // b at 3, c at 3.5
                                                read.push_back(m.readKey());
                                                read.push_back(m.readKey());
                                                for (;;) m.waitAndReadKey();
                                                return 0;
                                            });
    EXPECT_EQ(read, (std::vector<std::string>{"a", "", "b", "c"}));
    // A gap after the program took c (a poll that found nothing costs 1 ms).
    EXPECT_NEAR(result.virtualSeconds, 4.5, 0.0015);
}

TEST(ScriptRunner, BadArgumentsExitWithStatusTwoAndOneLineAndRunNothing) {
    const testing_support::TempDir temp("digitrans-script-test-unknown");
    const fs::path png = temp.path() / "never.png";
    // The errors are fragments looked for in the message, so some rows give just its beginning.
    // The printf rows feed raw bytes, which must come back escaped to keep the message on one line
    // and readable.
    const struct {
        std::string args;
        std::string error;
    } cases[] = {
        {"a NOSUCHKEY", "unknown token 'NOSUCHKEY'"},
        {"wait=1e309 a", "wait= needs a number of seconds from 0 to 1000000"},
        {"--gap inf a", "--gap needs a number of seconds from 0 to 1000000, not 'inf'"},
        {"--gap 1e309 a", "--gap needs a number of seconds from 0 to 1000000, not '1e309'"},
        {"--gap nan a", "--gap needs"},
        {"--gap 2e6 a", "--gap needs"},
        {"--seed -1 a", "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        {"--seed 4294967296 a", "--seed needs a whole number from 0 to 4294967295"},
        {"--seed", "--seed needs a value"},
        {"--gap 0x10 a", "--gap needs a number of seconds from 0 to 1000000, not '0x10'"},
        {"--gap ' 5' a", "--gap needs"},
        {"--gap 1e3 a", "--gap needs"},
        {"'wait= 5' a", "wait= needs"},
        {"wait=+5 a", "wait= needs"},
        {"--png '' a", "--png needs a file name"},
        {"--trace '' a", "--trace needs a file name"},
        {"--trace", "--trace needs a value"},
        {"\"$(printf '\\300\\257')\"", "unknown token '\\xc0\\xaf'"},  // an overlong '/'
        {"\"$(printf 'x\\ny')\"", "unknown token 'x\\ny'"},
        {"--help a", "--help stands alone"},
        {"a --list-screens", "--list-screens stands alone"},
        {"--png a.png --png=b.png a", "--png is given twice"},
        {"--trace=a --trace b a", "--trace is given twice"},
        {"--seed 1 --seed 1 a", "--seed is given twice"},
        {"--type-ahead --type-ahead a", "--type-ahead is given twice"},
        {"--gap=1 --gap=2 a", "--gap is given twice"},
        {"--type-ahead=1 a", "--type-ahead takes no value"},
        {"--exercise=pcm --round=5 --round=5 a", "--round is given twice"},
    };
    for (const auto& c : cases) {
        // Rows with a --png of their own get no second one, which would turn the expected error
        // into "--png is given twice".
        const bool ownPng = c.args.find("--png") != std::string::npos;
        const testing_support::CommandRun run =
            runCapturing((ownPng ? "" : "--png " + png.string() + " ") + c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_TRUE(isOneLine(run.output)) << run.output;
        EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
    }
    // The other rows all asked for this picture, so its absence shows that no script ran before
    // the arguments were refused.
    EXPECT_FALSE(fs::exists(png));
}

// The seed sets where the random generator starts: the exercise menu's
// round number follows from it, the same for the same seed.
TEST(ScriptRunner, TheSeedChoosesTheRandomSequence) {
    const testing_support::TempDir temp("digitrans-script-test-seed");
    // Returns the bytes of the screenshot taken after the key u. The menu shows the round number,
    // so a different random sequence shows as a different picture.
    const auto menuWith = [&](const std::string& seedArgs, const std::string& name) {
        const fs::path png = temp.path() / name;
        const testing_support::CommandRun run =
            runCapturing(seedArgs + " --png " + png.string() + " u");
        EXPECT_EQ(run.status, 0) << run.output;
        return slurp(png);
    };
    const std::string unseeded = menuWith("", "none.png");
    // Leaving the option out must be the same as giving 0.
    EXPECT_EQ(menuWith("--seed 0", "zero.png"), unseeded);
    const std::string seeded = menuWith("--seed 4711", "a.png");
    EXPECT_NE(seeded, unseeded);
    EXPECT_EQ(menuWith("--seed 4711", "b.png"), seeded);
}

// The runner holds nothing that grows with the run's length, unless a
// caller asks for the trace; then it gets every record, as the file does.
TEST(ScriptRunner, TheTraceIsKeptInMemoryOnlyWhenAskedFor) {
    const testing_support::TempDir temp("digitrans-script-test-kept");
    // Both runs play the same script and write a trace file; they differ in keepTrace and the
    // file's name, so any other difference in the results is an error.
    const auto run = [&](bool keep, const fs::path& file) {
        headless::ScriptOptions options;
        options.traceFile = file.string();
        options.keepTrace = keep;
        return headless::runScript(headless::parseScript({"a", "wait=30", "b"}), options,
                                   [](gfx::Machine& m) {
                                       for (;;) {
                                           // Each key is drawn and followed by a pause, so the
                                           // trace holds more than the key presses.
                                           m.drawText(0, 0, 1, 31, 0, m.waitAndReadKey());
                                           m.delay(0.2);
                                       }
                                       return 0;
                                   });
    };
    const auto kept = run(true, temp.path() / "kept.jsonl");
    const auto streamed = run(false, temp.path() / "streamed.jsonl");
    EXPECT_TRUE(streamed.trace.records().empty());
    // The records kept in memory are written out here and compared with both files byte for byte,
    // which also shows that turning keepTrace off changes nothing in the file.
    std::ostringstream expected;
    headless::writeTraceJsonLines(kept.trace, expected);
    EXPECT_EQ(slurp(temp.path() / "streamed.jsonl"), expected.str());
    EXPECT_EQ(slurp(temp.path() / "kept.jsonl"), expected.str());
}

#if !defined(__SANITIZE_ADDRESS__)
// ulimit -v counts in KiB, so the runner gets about 410 MB of address space. AddressSanitizer
// reserves far more than that for itself, which is why its builds leave this test out. The wait is
// the longest the runner accepts.
TEST(ScriptRunner, ALongRunNeedsNoMoreMemoryThanAShortOne) {
    // A million seconds at the blinking menu; its trace alone would take
    // about a gigabyte.
    const testing_support::CommandRun run = runCapturing("wait=1000000", "ulimit -v 400000;");
    EXPECT_EQ(run.status, 0) << run.output;
}
#endif

// A pipe (read or not), a device and a folder that takes no files fail
// at once, naming the cause; nothing reaches a program reading the pipe.
TEST(ScriptRunner, OutputThatCannotBeWrittenFailsAtOnceWithItsCause) {
    const testing_support::TempDir temp("digitrans-script-test-cause");
    const fs::path pipe = temp.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0622), 0);
    // Begins with the path and its closing quote, because the rows below supply the opening one.
    const std::string notRegular = pipe.string() + "': it is a pipe, not a regular file";
    const struct {
        std::string args;
        std::string line;
    } cases[] = {
        {"--trace " + pipe.string() + " a", "cannot write the trace '" + notRegular},
        {"--png " + pipe.string() + " a", "cannot write the screenshot '" + notRegular},
        {"a shot=" + pipe.string(), "cannot write the screenshot '" + notRegular},
        {"--exercise pcm --round 1 --worksheet " + pipe.string(),
         "cannot write the worksheet '" + notRegular},
        {"--png /dev/null a",
         "cannot write the screenshot '/dev/null': it is a device, not a regular file"},
        {"--png /proc/version a",
         "cannot write the screenshot '/proc/version': the folder '/proc' takes no new files"},
    };
    const fs::path stolen = temp.path() / "stolen";
    // Without a reader, opening the pipe for writing would block until the minute is over and give
    // the wrong status. With one, the open would succeed and the bytes would reach cat, so both
    // cases are needed.
    for (const bool read : {false, true}) {
        for (const auto& c : cases) {
            const std::string reader = "cat " + pipe.string() + " >" + stolen.string() + " & ";
            const testing_support::CommandRun run = runCapturing(c.args, read ? reader : "");
            EXPECT_EQ(run.status, 1) << c.args;
            // The whole output is compared, so a second message or a missing line end fails as
            // well.
            EXPECT_EQ(run.output, "digitrans-script: " + c.line + "\n");
            if (!read) continue;
            // The reader ends once a writer has come and gone.
            const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            // cat may still be waiting in its open for a writer; this opens and closes the pipe to
            // let it finish. O_NONBLOCK makes the open fail at once if no reader is there, and
            // then there is nothing to close.
            if (writer >= 0) close(writer);
            // Gives cat a tenth of a second to write out what it may have received before its file
            // is read.
            usleep(100000);
            EXPECT_EQ(slurp(stolen), "") << c.args;
        }
    }
}

// Status 0 means every file asked for was written: the worksheet key (w)
// too. The picture folder is checked before anything runs.
TEST(ScriptRunner, AWorksheetThatWasNotWrittenFailsTheRun) {
    const testing_support::TempDir temp("digitrans-script-test-worksheet");
    const std::string folder = temp.path().string();
    // The rows cover a run without --picture-dir, a file size limit hit while saving, a folder
    // refused before the start with status 2, and a save that works and stays silent.
    const struct {
        std::string args, setup;
        int status;
        std::string line;
    } cases[] = {
        {"u w 1 1", "", 1, "a worksheet was not written: Arbeitsblatt nicht gespeichert: "},
        {"--picture-dir " + folder + " u w 1 1", "trap '' XFSZ; ulimit -f 4;", 1,
         "a worksheet was not written: Arbeitsblatt nicht gespeichert: Auf dem Datenträger"},
        {"--picture-dir /nonexistent u w 1 1", "", 2,
         "--picture-dir: the folder '/nonexistent' does not exist"},
        {"--picture-dir " + folder + " u w 1 1", "", 0, ""},
    };
    for (const auto& c : cases) {
        const testing_support::CommandRun run = runCapturing(c.args, c.setup);
        EXPECT_EQ(run.status, c.status) << c.args;
        if (c.line.empty()) {
            EXPECT_EQ(run.output, "");
        } else {
            EXPECT_TRUE(isOneLine(run.output)) << run.output;
            // Position 0 means that the message begins with this text; the rest of the line may
            // vary.
            EXPECT_EQ(run.output.find("digitrans-script: " + c.line), 0u) << run.output;
        }
    }
    // Two rows save into this folder. The one file found is from the last row, so the save that
    // hit the limit left nothing, not even a temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);
}

// SIGINT, SIGTERM and SIGHUP in the middle of a long trace end the run
// with the signal and leave no temporary file.
TEST(ScriptRunner, ASignalDuringAWriteLeavesNoTemporaryFile) {
    const testing_support::TempDir temp("digitrans-script-test-signal");
    for (const char* signal : {"INT", "TERM", "HUP"}) {
        const fs::path trace = temp.path() / "t.jsonl";
        // runCapturing is not used because this run needs a timeout of its own: after one real
        // second it sends the signal, and --preserve-status passes on the runner's status, which
        // echo prints. The wait is long enough for the trace to be still in progress then.
        const testing_support::CommandRun run =
            testing_support::runCommand(std::string("timeout --preserve-status -s ") + signal +
                                        " 1 '" DIGITRANS_SCRIPT_BINARY "' --trace " +
                                        trace.string() + " wait=1000000 </dev/null; echo $?");
        // A shell reports death by signal n as 128 + n: 130 for INT, 143 for TERM and 129 for HUP.
        // An ordinary exit after catching the signal with status 0 or 1 would not match.
        const int expected = 128 + (signal[0] == 'I'   ? SIGINT
                                    : signal[0] == 'T' ? SIGTERM
                                                       : SIGHUP);
        EXPECT_EQ(run.output, std::to_string(expected) + "\n") << signal;
        // The trace must be missing too, since an unfinished one may not appear under its final
        // name.
        EXPECT_TRUE(fs::is_empty(temp.path())) << signal;
    }
}

// Failed writes are failures: one line naming the file and the reason, a
// non-zero status, and no partial file (an older one stays as it was).
TEST(ScriptRunner, AFailedWriteSaysSoAndLeavesNoPartialFile) {
    const testing_support::TempDir temp("digitrans-script-test-full");
    const fs::path png = temp.path() / "old.png", trace = temp.path() / "trace.jsonl";
    std::ofstream(png) << "old";
    // Files may not grow beyond 4 KiB: the disk is full for them.
    const std::string smallDisk = "trap '' XFSZ; ulimit -f 4;";
    // Three ways to write are tried: the picture at the end, a trace long enough to pass the
    // limit, and a screenshot in mid-script.
    for (const std::string& args :
         {"--png " + png.string() + " a", "--trace " + trace.string() + " wait=100 a",
          "a shot=" + png.string() + " b"}) {
        const testing_support::CommandRun run = runCapturing(args, smallDisk);
        EXPECT_EQ(run.status, 1) << args;
        EXPECT_TRUE(isOneLine(run.output)) << run.output;
        EXPECT_NE(run.output.find("cannot write the "), std::string::npos) << run.output;
        // Exceeding the limit normally kills a process with SIGXFSZ. As the shell ignores that
        // signal and the runner inherits this, the write fails with EFBIG instead and the runner
        // can report it.
        EXPECT_NE(run.output.find(std::strerror(EFBIG)), std::string::npos) << run.output;
    }
    EXPECT_EQ(slurp(png), "old");
    // The one entry is old.png: neither trace.jsonl nor a temporary file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);
}

TEST(ScriptRunner, SameTokensGiveByteIdenticalPngAndTrace) {
    const testing_support::TempDir temp("digitrans-script-test-determinism");
    const fs::path& dir = temp.path();
    std::string png[2], trace[2];
    // Each run is a new process with picture and trace names of its own, so the second cannot
    // overwrite what the first is compared with.
    for (int i = 0; i < 2; ++i) {
        const fs::path p = dir / ("run" + std::to_string(i) + ".png");
        const fs::path t = dir / ("run" + std::to_string(i) + ".jsonl");
        ASSERT_EQ(
            runBinary("--png " + p.string() + " --trace " + t.string() +
                      " -- f RET 2 UP DOWN RIGHT shot=" + (dir / "mid.png").string() + " ESC x"),
            0);
        png[i] = slurp(p);
        trace[i] = slurp(t);
    }
    // Two empty strings would be equal as well, so size and signature are checked first; a PNG
    // file has these three letters after its first byte.
    EXPECT_GT(png[0].size(), 100u);
    EXPECT_EQ(png[0].substr(1, 3), "PNG");
    EXPECT_EQ(png[0], png[1]);
    EXPECT_EQ(trace[0], trace[1]);
    // Shows that the compared traces really hold the script's keys, here the first one after the
    // "--" that ends the options.
    EXPECT_NE(trace[0].find(R"({"op":"key","key":"f"})"), std::string::npos);
}

}  // namespace
