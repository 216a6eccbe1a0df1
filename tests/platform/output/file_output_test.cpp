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

// Only regular files are replaced. A pipe, with or without a program
// reading it, a device, a socket or a folder of that name is refused at
// once, never opened (so nothing blocks and nothing reaches a reader) and
// left as it was; so is a link to one of them.
TEST(FileOutput, WhatIsNoRegularFileIsRefusedAndNeverOpened) {
    testing_support::TempDir dir("file-output-no-regular");
    const fs::path pipe = dir.path() / "pipe.png", read = dir.path() / "read.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0622), 0);
    ASSERT_EQ(mkfifo(read.c_str(), 0622), 0);
    const int reader = open(read.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    fs::create_directory(dir.path() / "folder.png");
    fs::create_symlink("/dev/null", dir.path() / "device-link.png");
    fs::create_symlink(pipe, dir.path() / "pipe-link.png");
    const struct {
        fs::path file;
        const char* reason;
    } cases[] = {
        {pipe, "it is a pipe, not a regular file"},
        {read, "it is a pipe, not a regular file"},
        {"/dev/null", "it is a device, not a regular file"},
        {dir.path() / "folder.png", "it is a folder, not a regular file"},
        {dir.path() / "device-link.png", "it is a link to a device, not to a regular file"},
        {dir.path() / "pipe-link.png", "it is a link to a pipe, not to a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            output::replaceFile(c.file, "picture");
            ADD_FAILURE() << "no error";
        } catch (const output::FileError& e) {
            EXPECT_EQ(e.reason, c.reason);
        }
    }
    char buffer[16];
    EXPECT_LE(::read(reader, buffer, sizeof buffer), 0) << "the reader got bytes";
    close(reader);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "device-link.png"));
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"device-link.png", "folder.png", "pipe-link.png",
                                        "pipe.png", "read.png"}));
}

// A replaced file keeps who may read it: an answer key of mode 0600 stays
// private. Another hard link to it keeps the old content.
TEST(FileOutput, AReplacedFileKeepsItsPermissions) {
    testing_support::TempDir dir("file-output-mode");
    const fs::path key = dir.path() / "blatt.pdf", other = dir.path() / "kopie.pdf";
    put(key, "old");
    ASSERT_EQ(chmod(key.c_str(), 0600), 0);
    fs::create_hard_link(key, other);
    output::replaceFile(key, "new");
    struct stat st {};
    ASSERT_EQ(stat(key.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(slurp(key), "new");
    EXPECT_EQ(slurp(other), "old");
}

// Where another user may put names (sticky, or writable for a group or
// everyone), that user's link is refused, also when root writes and the
// kernel would follow it; the user's own links there are replaced.
TEST(FileOutput, AnotherUsersLinkInASharedFolderIsRefusedAlsoForRoot) {
    if (geteuid() != 0) GTEST_SKIP() << "a link of another user needs root to be made here";
    testing_support::TempDir dir("file-output-foreign-link");
    const fs::path victim = dir.path() / "victim.txt";
    put(victim, "precious");
    for (const auto extra : {fs::perms::sticky_bit, fs::perms::none}) {
        const fs::path shared = dir.path() / (extra == fs::perms::none ? "group" : "sticky");
        fs::create_directory(shared);
        fs::permissions(shared, fs::perms::owner_all | fs::perms::group_all | extra);
        const fs::path foreign = shared / "shot.png", own = shared / "own.png";
        fs::create_symlink(victim, foreign);
        fs::create_symlink(victim, own);
        ASSERT_EQ(lchown(foreign.c_str(), 65534, 65534), 0);
        try {
            output::replaceFile(foreign, "picture");
            ADD_FAILURE() << shared << ": no error";
        } catch (const output::FileError& e) {
            EXPECT_EQ(e.reason, "it is a link another user made in a shared folder");
        }
        EXPECT_TRUE(fs::is_symlink(foreign));
        output::replaceFile(own, "picture");
        EXPECT_FALSE(fs::is_symlink(own));
    }
    EXPECT_EQ(slurp(victim), "precious");
}

// A result beside a picture must replace nothing: whatever holds its name
// keeps it, a pipe someone made there included.
TEST(FileOutput, ANewFileOfAGivenNameReplacesNothing) {
    testing_support::TempDir dir("file-output-named");
    const fs::path file = dir.path() / "r.json", pipe = dir.path() / "p.json";
    output::writeNewFileNamed(file, "first");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0622), 0);
    for (const fs::path& taken : {file, pipe}) {
        try {
            output::writeNewFileNamed(taken, "second");
            ADD_FAILURE() << taken << ": no error";
        } catch (const output::FileError& e) {
            EXPECT_EQ(e.error, EEXIST) << taken;
        }
    }
    EXPECT_EQ(slurp(file), "first");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"p.json", "r.json"}));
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
