// The settings a school makes once: read from the system's file and the
// user's, the later one winning; bad lines reported once and ignored; the
// colour scheme put in force at the start.
#include "app/start_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/headless/script.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// One reading's outcome, with the reports kept in the order they came so that a test can compare
// the whole list.
struct Read {
    program::StartSettings settings;
    std::vector<std::string> reports;
};

Read readText(const std::string& text) {
    // Each call starts from fresh settings, so nothing carries over between cases. The name
    // "f.conf" is only a label here: the text comes from the string, and the name comes back in
    // the reports and in pictureFolderSetIn.
    Read r;
    program::readSettingsText(text, "f.conf", r.settings,
                              [&](const std::string& line) { r.reports.push_back(line); });
    return r;
}

TEST(StartSettings, LinesAreKeyEqualsValueWithCommentsBlanksAndTheLastOneWinning) {
    const Read r = readText(
        "# set by the school\n"
        "\n"
        "  scheme=f\n"
        "scheme =  RETURN \r\n"
        "\tpicture-dir = /srv/Bilder der Klasse \n"
        "blink = off\n");
    // The fourth line beats scheme=f on the third. The blanks and the \r of its line ending are
    // dropped, and the word RETURN is stored as the key itself, "\r".
    EXPECT_EQ(r.settings.schemeKey, "\r");
    // Only the outer blanks go; those inside the folder's name stay.
    EXPECT_EQ(r.settings.pictureFolder, fs::path("/srv/Bilder der Klasse"));
    // The comment and the empty line count too, so the number is the one an editor shows.
    EXPECT_EQ(r.settings.pictureFolderSetIn, "f.conf, line 5");
    EXPECT_EQ(r.settings.blinking, false);
    EXPECT_TRUE(r.reports.empty());
}

TEST(StartSettings, ABadLineIsReportedOnceWithItsPlaceAndIgnored) {
    const struct {
        std::string line;
        // Without the ending that all these reports share, which the loop adds.
        std::string report;
    } cases[] = {
        {"colour = s",
         "f.conf, line 2: unknown setting 'colour' (known: scheme, picture-dir, blink)"},
        {"blink = aus", "f.conf, line 2: blink needs on or off, not 'aus'"},
        {"scheme = x", "f.conf, line 2: scheme needs one of c, f, s, w, b or RETURN, not 'x'"},
        {"scheme = C", "f.conf, line 2: scheme needs one of c, f, s, w, b or RETURN, not 'C'"},
        {"scheme =", "f.conf, line 2: scheme needs one of c, f, s, w, b or RETURN, not ''"},
        {"picture-dir =", "f.conf, line 2: picture-dir needs a folder"},
        {"scheme s", "f.conf, line 2: no setting (key = value): 'scheme s'"},
        {"scheme = \x1b[2J",
         "f.conf, line 2: scheme needs one of c, f, s, w, b or RETURN, "
         "not '\\x1b[2J'"},
    };
    for (const auto& c : cases) {
        const Read r = readText("scheme = w\n" + c.line + "\n");
        EXPECT_EQ(r.reports, std::vector<std::string>{c.report + "; the line is ignored"})
            << c.line;
        EXPECT_EQ(r.settings.schemeKey, "w") << c.line;  // the good line still counts
    }
}

// A file that is no settings file (a picture, a long line) gives a few
// short lines, not pages: at most 80 characters of a line quoted, at most
// five lines reported, then how many more.
TEST(StartSettings, AFileOfGarbageGivesAFewShortLines) {
    const Read longLine = readText("scheme = " + std::string(60000, 'x') + "\n");
    // Stops the test here if there is no report, since the next lines index the first one.
    ASSERT_EQ(longLine.reports.size(), 1u);
    // size() counts bytes: the fixed words, 80 quoted characters and the three UTF-8 bytes of the
    // ellipsis come to about 171.
    EXPECT_LE(longLine.reports[0].size(), 200u);
    EXPECT_NE(longLine.reports[0].find("'" + std::string(80, 'x') + "…'"), std::string::npos)
        << longLine.reports[0];

    std::string garbage;
    // A fixed start value gives the same garbage on each run. The unsigned arithmetic wraps at 32
    // bits, which is well defined.
    uint32_t state = 4000;
    for (int i = 0; i < 4000; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low ones repeat soon: the lowest bit merely
        // alternates, as factor and addend are both odd.
        garbage += static_cast<char>(state >> 24);
    }
    const Read random = readText(garbage);
    // Five lines reported and one that counts the rest.
    ASSERT_EQ(random.reports.size(), 6u);
    std::size_t bytes = 0;
    for (const std::string& line : random.reports) {
        bytes += line.size();
        // A raw line break would split a report in two and a raw escape could steer the terminal,
        // so such bytes must arrive spelled out, as \x1b does above.
        EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
    }
    EXPECT_LE(bytes, 2500u);
    EXPECT_NE(random.reports.back().find("f.conf: "), std::string::npos);
    EXPECT_NE(random.reports.back().find(" more lines are ignored"), std::string::npos);
}

TEST(StartSettings, TheUsersFileOverridesTheSystemsAndAMissingFileIsNoFault) {
    const testing_support::TempDir dir("start-settings-files");
    const fs::path system = dir.path() / "etc.conf", user = dir.path() / "user.conf";
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before it is read below.
    std::ofstream(system) << "scheme = s\npicture-dir = /srv/bilder\n";
    std::ofstream(user) << "scheme = b\n";
    std::vector<std::string> reports;
    const auto report = [&](const std::string& line) { reports.push_back(line); };

    // The order of the list decides: the later file wins, setting by setting. The user's file
    // names no folder, so the system's stays while the scheme becomes "b".
    const auto both = program::readStartSettings({system, user}, report);
    EXPECT_EQ(both.schemeKey, "b");
    EXPECT_EQ(both.pictureFolder, fs::path("/srv/bilder"));

    const auto none = program::readStartSettings({dir.path() / "missing.conf"}, report);
    EXPECT_FALSE(none.schemeKey);
    EXPECT_FALSE(none.pictureFolder);
    // Covers both readings so far. It must stand before the next call, which adds to the same
    // list.
    EXPECT_TRUE(reports.empty());

    program::readStartSettings({dir.path()}, report);  // a folder where the file should be
    EXPECT_EQ(reports,
              std::vector<std::string>{dir.path().string() + ": not a file; the file is ignored"});
}

TEST(StartSettings, TheUsersFileIsInXdgConfigHomeOrElseInDotConfig) {
    using Files = std::vector<fs::path>;
    // The system's file comes first, so that the user's overrides it when the list is read in
    // order.
    EXPECT_EQ(program::settingsFiles("/etc/d.conf", "/cfg", "/home/a"),
              (Files{"/etc/d.conf", "/cfg/digitrans.conf"}));
    // A relative XDG_CONFIG_HOME is to be ignored.
    EXPECT_EQ(program::settingsFiles("/etc/d.conf", "cfg", "/home/a"),
              (Files{"/etc/d.conf", "/home/a/.config/digitrans.conf"}));
    // A null pointer stands for an unset variable, as getenv gives it. With neither folder known,
    // only the system's file is left.
    EXPECT_EQ(program::settingsFiles("/etc/d.conf", nullptr, "/home/a"),
              (Files{"/etc/d.conf", "/home/a/.config/digitrans.conf"}));
    EXPECT_EQ(program::settingsFiles("/etc/d.conf", nullptr, nullptr), (Files{"/etc/d.conf"}));
}

TEST(StartSettings, SchemeNamesAreTheColourSelectionsKeys) {
    for (const char* name : {"c", "f", "s", "w", "b"}) EXPECT_EQ(program::schemeKeyOf(name), name);
    EXPECT_EQ(program::schemeKeyOf("RETURN"), "\r");
    // Names are matched whole and by case. Even "\r" is refused, though it is the key that RETURN
    // yields.
    for (const char* name : {"", "\r", "x", "F", "cf", "return"})
        EXPECT_FALSE(program::schemeKeyOf(name)) << name;
}

// The menu drawn at the start in a set scheme is the menu that choosing the
// scheme in the colour selection brings back.
TEST(StartSettings, TheProgramStartsInTheSchemeSet) {
    // Lists the texts drawn since the last clearScreen, each with its colour number in front, so
    // that the same menu in another scheme gives another list.
    const auto menuTexts = [](const headless::ScriptResult& result) {
        std::vector<std::string> texts;
        for (const gfx::TraceRecord& r : result.trace.records()) {
            if (r.op == "clearScreen") texts.clear();
            if (r.op == "drawText" && r.text != "?" && r.text != "\xa8")
                texts.push_back(std::to_string(r.colour) + " " + r.text);
        }
        return texts;
    };
    const auto usual = headless::runScript({}, {}, program::runProgram);
    // Two empty lists would be equal, and the comparisons below would then prove nothing.
    ASSERT_FALSE(menuTexts(usual).empty());
    for (const std::string key : {"s", "b", "\r"}) {
        const auto started = headless::runScript(
            {}, {}, [&](gfx::Machine& m) { return program::runProgramWith(m, {}, key); });
        // The long way round: f opens the colour selection, and the scheme's key, turned into a
        // script token, picks the scheme there.
        const auto chosen = headless::runScript(
            headless::parseScript({"f", headless::tokenOfKey(key[0])}), {}, program::runProgram);
        EXPECT_EQ(menuTexts(started), menuTexts(chosen)) << headless::tokenOfKey(key[0]);
        // Equal colour numbers can still look different under another palette, so the registers
        // are compared as well.
        EXPECT_EQ(started.surface.palette.reg, chosen.surface.palette.reg);
        // Without this the test would also pass if neither way changed the menu at all.
        EXPECT_NE(menuTexts(started), menuTexts(usual));
    }
}

}  // namespace
