// Output files are complete or not there: a finished write replaces the
// old file at once, a new picture never replaces one, and a failed write
// leaves nothing behind.
#include "platform/output/file_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so comparing with text that is not empty
// also shows that the file exists.
std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Sets up files without the code under test. The temporary stream closes at the end of the
// statement, so the text is in the file before the next step.
void put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The iterator's order is unspecified, hence the sorting. Hidden entries are listed too, so a
// temporary file left behind makes a comparison fail.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The naming rule handed to writeNewFile: 1 gives p.png, 2 gives p-2.png.
std::string numbered(int n) { return n == 1 ? "p.png" : "p-" + std::to_string(n) + ".png"; }

TEST(FileOutput, ReplaceFileWritesOrReplacesTheWholeFile) {
    testing_support::TempDir dir("file-output-replace");
    const fs::path file = dir.path() / "out.txt";
    output::replaceFile(file, "first");
    EXPECT_EQ(slurp(file), "first");
    output::replaceFile(file, "second, longer");
    EXPECT_EQ(slurp(file), "second, longer");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.txt"});
}

TEST(FileOutput, AReplacementWrittenInPiecesAppearsOnlyWhenCommitted) {
    testing_support::TempDir dir("file-output-pieces");
    const fs::path file = dir.path() / "trace.jsonl";
    put(file, "old");
    {
        // Goes out of scope without commit(), which must drop the pieces and keep the old text.
        output::FileReplacement givenUp(file);
        givenUp.write("never ");
        givenUp.write("shown");
    }
    EXPECT_EQ(slurp(file), "old");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"trace.jsonl"});
    output::FileReplacement replacement(file);
    // 20000 pieces of 10 bytes make 200000; until commit() a reader of the name still gets the old
    // text.
    for (int i = 0; i < 20000; ++i) replacement.write("0123456789");
    EXPECT_EQ(slurp(file), "old");
    replacement.commit();
    EXPECT_EQ(slurp(file).size(), 200000u);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"trace.jsonl"});
}

// A pipe or a device (/dev/stdout, /dev/null) keeps being one: it is
// written to, never replaced by a file.
TEST(FileOutput, AnExistingPipeIsWrittenToAndNotReplaced) {
    testing_support::TempDir dir("file-output-pipe");
    const fs::path pipe = dir.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The reading end has to be open before the write, since a pipe without a reader is refused.
    // O_NONBLOCK keeps this open from waiting for a writer, which would hang a test with a single
    // thread.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    output::replaceFile(pipe, "through the pipe");
    char buffer[64] = {};
    // The text is 16 bytes long; the zeroed rest of the buffer ends the string built from it
    // below.
    EXPECT_EQ(read(reader, buffer, sizeof buffer), 16);
    close(reader);
    EXPECT_EQ(std::string(buffer), "through the pipe");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"pipe"});
}

// The name given is replaced, a symbolic link there included; what a link
// points to is never written. In a shared folder (sticky, writable for
// all) a link may have been planted by someone else to have the output
// overwrite one of the user's files.
TEST(FileOutput, ALinkIsReplacedItselfAndWhatItPointsToIsNeverWritten) {
    testing_support::TempDir dir("file-output-links");
    const fs::path shared = dir.path() / "shared", victim = dir.path() / "victim.txt";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    put(victim, "precious");
    const struct {
        const char* name;
        fs::path pointsTo;
    } links[] = {
        {"planted.png", victim},             // to someone's file
        {"dangling.png", "sub/target.png"},  // to a file that does not exist yet
        {"loop.png", "loop.png"},            // to itself
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.name);
        const fs::path file = shared / link.name;
        fs::create_symlink(link.pointsTo, file);
        output::replaceFile(file, "picture");
        // slurp follows links, so the text alone would also match if the link's target had been
        // written. This check tells the two apart.
        EXPECT_FALSE(fs::is_symlink(file));
        EXPECT_EQ(slurp(file), "picture");
    }
    EXPECT_EQ(slurp(victim), "precious");
    // The dangling link points into a folder "sub" that does not exist; following the link must
    // not have created it.
    EXPECT_FALSE(fs::exists(shared / "sub"));
    EXPECT_EQ(namesIn(shared),
              (std::vector<std::string>{"dangling.png", "loop.png", "planted.png"}));
}

// A pipe nobody reads would block the writer for ever: it is refused at
// once, with the cause.
TEST(FileOutput, APipeWithoutReaderIsRefusedAtOnce) {
    testing_support::TempDir dir("file-output-lonely-pipe");
    const fs::path pipe = dir.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    try {
        // The constructor itself has to throw, before anything is written.
        output::FileReplacement replacement(pipe);
        FAIL() << "no error";
    } catch (const output::FileError& e) {
        EXPECT_EQ(e.reason, "no program reads from this pipe");
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(FileOutput, NewFilesTakeTheFirstFreeNameAndReplaceNothing) {
    testing_support::TempDir dir("file-output-new");
    // With number 2 taken beforehand, the three calls must get 1, 3 and 4, in that order.
    put(dir.path() / "p-2.png", "older");
    EXPECT_EQ(output::writeNewFile(dir.path(), numbered, "a"), dir.path() / "p.png");
    EXPECT_EQ(output::writeNewFile(dir.path(), numbered, "b"), dir.path() / "p-3.png");
    EXPECT_EQ(output::writeNewFile(dir.path(), numbered, "c"), dir.path() / "p-4.png");
    EXPECT_EQ(slurp(dir.path() / "p.png"), "a");
    EXPECT_EQ(slurp(dir.path() / "p-2.png"), "older");
    EXPECT_EQ(slurp(dir.path() / "p-3.png"), "b");
    // '-' sorts before '.', so p.png comes last.
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"p-2.png", "p-3.png", "p-4.png", "p.png"}));
}

TEST(FileOutput, AMissingFolderIsReportedWithItsCause) {
    testing_support::TempDir dir("file-output-missing");
    try {
        output::writeNewFile(dir.path() / "nowhere", numbered, "x");
        FAIL() << "no error";
    } catch (const output::FileError& e) {
        EXPECT_EQ(e.error, ENOENT);
        // The error names the folder that is missing, not the file that was to go into it.
        EXPECT_EQ(e.path, dir.path() / "nowhere");
    }
    EXPECT_THROW(output::replaceFile(dir.path() / "nowhere" / "f", "x"), output::FileError);
    // The missing folder must not have been created on the way.
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

// The errno alone would mislead: /proc answers ENOENT although it exists.
TEST(FileOutput, AFolderThatTakesNoFilesOrIsNoneIsNamedAsSuch) {
    testing_support::TempDir dir("file-output-no-folder");
    put(dir.path() / "plain", "x");
    // Reasons are compared word for word, so a new wording has to be changed here too.
    // /proc/version exists, yet the error is about its folder, because that is what takes no new
    // files.
    const struct {
        fs::path file;
        std::string reason;
    } cases[] = {
        {dir.path() / "nowhere" / "f",
         "the folder '" + (dir.path() / "nowhere").string() + "' does not exist"},
        {dir.path() / "plain" / "f", "'" + (dir.path() / "plain").string() + "' is not a folder"},
        {"/proc/version", "the folder '/proc' takes no new files"},
        {"", "the file name is empty"},
    };
    for (const auto& c : cases) {
        try {
            output::replaceFile(c.file, "x");
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << c.file << ": no error";
        } catch (const output::FileError& e) {
            EXPECT_EQ(e.reason, c.reason) << c.file;
        }
    }
}

TEST(FileOutput, AWriteThatRunsOutOfRoomLeavesNothingAndKeepsTheOldFile) {
    testing_support::TempDir dir("file-output-full");
    const fs::path old = dir.path() / "out.txt";
    put(old, "the old one");
    const std::string big(64 * 1024, 'x');
    {
        // 64 KiB against a limit of 4096 bytes makes the write fail for its size. The limit holds
        // only inside this block, and the old file was written before it.
        testing_support::FileSizeLimit limit(4096);
        try {
            output::writeNewFile(dir.path(), numbered, big);
            ADD_FAILURE() << "no error";
        } catch (const output::FileError& e) {
            EXPECT_EQ(e.error, EFBIG);
        }
        // The same failure while replacing: the old file may only give way to a complete one.
        EXPECT_THROW(output::replaceFile(old, big), output::FileError);
    }
    // One name left means that neither p.png nor a partly written file stayed behind after the two
    // failures.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out.txt"});
    EXPECT_EQ(slurp(old), "the old one");
}

}  // namespace
