/*
 * Checks lesson 1 by the pixels it leaves and the texts it traces. visitLesson1() starts the
 * program under a key script, sets a colour scheme of distinct indices and keeps the surface and
 * trace of each visit. The tests of the picture share one such visit and only read it, while the
 * key and random tests make their own. One test runs the whole program from the menu instead, to
 * see where F1 leads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "lessons/lesson1/lesson1.h"
#include "platform/headless/script.h"
#include "shell/startup.h"
#include "tests/support/screen_run.h"

namespace {

// A scheme with a distinct index in every slot the lesson uses, so that
// pixels tell which part of the picture drew them.
screens::ColourScheme distinctColours() {
    // Tests compare these indices with surface pixels, so two slots sharing a value could no
    // longer be told apart. audioTrace() relies on colGreen being 2.
    screens::ColourScheme c;
    c.colBackground = 0;
    c.colBlue = 1;
    c.colGreen = 2;
    c.colRed = 4;
    c.colMagenta = 5;
    c.colBrown = 6;
    c.colDarkGray = 8;
    c.colLightBlue = 9;
    c.colLightGreen = 10;
    c.colYellow = 14;
    c.colWhite = 15;
    return c;
}

struct Visit {
    gfx::Surface surface;
    std::vector<gfx::TraceRecord> trace;
    bool ended = false;
};

// Enters lesson 1 once per key of `keys`, each key ending one visit.
std::vector<Visit> visitLesson1(const std::vector<std::string>& keys) {
    // All visits of one call run on the same machine, one after the other, so state such as the
    // random sequence can pass from one visit to the next.
    std::vector<Visit> visits;
    headless::runScript(headless::parseScript(keys), {}, [&](gfx::Machine& m) {
        screens::App app(m);
        // A failed start leaves the result empty; callers notice through at(0), which throws, or
        // through their check of the size.
        if (!shell::startUp(app)) return 1;
        app.c = distinctColours();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Drops what the start-up or the visit before has traced, so that textAt() finds only
            // texts of this visit.
            m.trace().clear();
            const screens::Screen next = lesson1::enterLesson1(app);
            // Surface and records are stored by value, because the next visit draws on the same
            // machine.
            visits.push_back({m.surface(), m.trace().records(), next == screens::Screen::MainMenu});
        }
        return 0;
    });
    return visits;
}

// Gives the first text drawn at exactly this position, or nullopt if there is none. Note that y
// comes before x.
std::optional<std::string> textAt(const Visit& v, int y, int x) {
    for (const gfx::TraceRecord& r : v.trace)
        if (r.op == "drawText" && r.y == y && r.x == x) return r.text;
    return std::nullopt;
}

// The code is the printed value as a whole number, for example 8.6 as 9 and -3.5 as -4. pamEnd is
// the last row of the pulse that starts at y 236; positive samples run upwards, to smaller y. A
// null text means that the table has no line for the sample.
struct SampleRow {
    const char* printed;
    int code;
    const char* codeText;
    int pamEnd;
};

// The fifteen samples of the PCM example, at x = 331, 353, ... 639.
constexpr SampleRow kSamples[] = {
    {"  0.0", 0, " 0", 236},    {" 11.2", 11, " 11", 213},  {" 14.9", 15, " 15", 206},
    {"  8.6", 9, " 9", 218},    {" -3.5", -4, "-4", 243},   {"-13.2", -13, "-13", 262},
    {"-14.1", -14, "-14", 264}, {" -5.4", -5, "-5", 246},   {"  6.9", 7, " 7", 222},
    {" 14.5", 15, " 15", 206},  {" 12.4", 12, " 12", 211},  {"  2.0", 2, " 2", 232},
    {" -9.8", -10, "-10", 255}, {"-15.0", -15, "-15", 265}, {nullptr, -10, nullptr, 256},
};

class Lesson1Screen : public ::testing::Test {
protected:
    // The lesson is drawn once for the whole suite. at() and the tests dereference visit_, which
    // is valid only between this set-up and the tear-down.
    static void SetUpTestSuite() { visit_ = new Visit(visitLesson1({"a"}).at(0)); }
    static void TearDownTestSuite() {
        delete visit_;
        visit_ = nullptr;
    }
    static int at(int x, int y) { return visit_->surface.at(x, y); }
    static Visit* visit_;
};
Visit* Lesson1Screen::visit_ = nullptr;

TEST_F(Lesson1Screen, SampleTable) {
    const screens::ColourScheme c = distinctColours();
    for (int k = 1; k <= 15; ++k) {
        const SampleRow& row = kSamples[k - 1];
        // Samples stand 22 columns apart, so the fifteenth falls on x 639, the last column of the
        // surface.
        const int x = 331 + 22 * (k - 1);
        SCOPED_TRACE("sample " + std::to_string(k));

        if (k <= 14) {
            EXPECT_EQ(textAt(*visit_, 268, 22 * k + 306), row.printed);
            EXPECT_EQ(textAt(*visit_, 345, 22 * k + 312), row.codeText);
            // The code word, most significant bit first: a 1 at the top,
            // a 0 on the base line.
            for (int bit = 0; bit < 5; ++bit) {
                // The conversion to unsigned gives the two's complement, of which the low five
                // bits are sent: 9 is 01001 and -4 is 11100.
                const bool one = (unsigned(row.code) >> (4 - bit)) & 1u;
                // Each bit is 4 pixels wide and is probed in its middle, clear of the edges: x
                // 333, 337 and so on for the first sample.
                const int mid = x + 4 * bit + 2;
                EXPECT_EQ(at(mid, 299) == c.colWhite, one) << "bit " << bit;
                EXPECT_EQ(at(mid, 339) == c.colWhite, !one) << "bit " << bit;
            }
        } else {
            EXPECT_FALSE(textAt(*visit_, 268, 22 * k + 306));
            EXPECT_FALSE(textAt(*visit_, 345, 22 * k + 312));
            // Clipped: only the rising edge of the leading 1 on the frame line.
            for (int y = 300; y <= 338; ++y) EXPECT_EQ(at(639, y), c.colWhite) << y;
        }

        // The loop includes pamEnd, and the check after it looks one row further. Sample 2 must be
        // blue from 236 up to 213 but not at 212; sample 1 has only the row 236.
        const int step = row.pamEnd >= 236 ? 1 : -1;
        for (int y = 236; y != row.pamEnd + step; y += step)
            EXPECT_EQ(at(x, y), c.colLightBlue) << "PAM pulse at y " << y;
        EXPECT_NE(at(x, row.pamEnd + step), c.colLightBlue) << "PAM pulse too long";
    }
}

TEST_F(Lesson1Screen, OscilloscopeTraces) {
    const screens::ColourScheme c = distinctColours();
    for (auto [x, y] : {std::pair{40, 125}, {70, 165}, {100, 205}, {160, 125}})
        EXPECT_EQ(at(x, y), c.colBlue) << x << "," << y;
    // Zero crossings and peaks of a wave around y 165, 30 rows high, with a period of 240 columns.
    for (auto [x, y] :
         {std::pair{10, 165}, {70, 135}, {130, 165}, {190, 195}, {250, 165}, {310, 135}})
        EXPECT_EQ(at(x, y), c.colRed) << x << "," << y;
    int green = 0;
    for (int y = 116; y < 215; ++y)
        for (int x = 11; x < 310; ++x) green += at(x, y) == c.colGreen;
    // This trace is random, so only its amount is checked: more than 1000 of the 99 * 299 pixels
    // inside the frame.
    EXPECT_GT(green, 1000);
}

TEST_F(Lesson1Screen, ScaleTicksOfThePointerInstrument) {
    const int white = distinctColours().colWhite;
    // The two outer points mirror each other about x 80, 54 columns to either side.
    for (auto [x, y] : {std::pair{80, 258}, {80, 251}, {26, 272}, {134, 272}})
        EXPECT_EQ(at(x, y), white) << x << "," << y;
    EXPECT_NE(at(80, 259), white);  // the tick starts just inside the arc
}

TEST_F(Lesson1Screen, ThermometerColumnStandsAtTwentyDegrees) {
    const screens::ColourScheme c = distinctColours();
    for (int y = 296; y <= 349; ++y) EXPECT_EQ(at(230, y), c.colLightBlue) << y;
    // Row 295 is left unchecked; two rows above the column's tested top the tube must be empty.
    EXPECT_EQ(at(230, 294), c.colBackground);
    EXPECT_EQ(at(226, 300), c.colWhite);  // the tube
}

TEST(Lesson1Keys, AnyKeyEndsTheLesson) {
    for (const char* key : {"RET", "ESC", "a", "F1", "F2", "F10", "UP"}) {
        const auto visits = visitLesson1({key});
        ASSERT_EQ(visits.size(), 1u) << key;
        EXPECT_TRUE(visits[0].ended) << key;
    }
}

// From the menu, key 1 opens the lesson; F1 there is an ordinary key (its
// trap is off) and leads back to the menu instead of the notes.
TEST(Lesson1Keys, FunctionKeyReturnsToTheMenuFromTheProgram) {
    const auto result = testing_support::runProgram({"1", "F1"});
    const auto& records = result.trace.records();
    const auto isKey = [](const gfx::TraceRecord& r, const char* key) {
        return r.op == "key" && r.text == key;
    };
    const auto f1 =
        std::find_if(records.begin(), records.end(), [&](const auto& r) { return isKey(r, "F1"); });
    // Without an F1 record the searches from f1 on would be empty, and the check that no notes
    // appear would pass without testing anything.
    ASSERT_NE(f1, records.end());
    const auto lessonTitle = [](const gfx::TraceRecord& r) {
        return r.op == "drawText" && r.font == 34 && r.x == 30 &&
               r.text.find("Analoge und digitale Wertedarstellung") != std::string::npos;
    };
    EXPECT_TRUE(std::any_of(records.begin(), f1, lessonTitle));
    const auto menuTitle = [](const gfx::TraceRecord& r) {
        return r.op == "drawText" && r.font == 34 && r.y == 0 && r.x == 15;
    };
    const auto notes = [](const gfx::TraceRecord& r) {
        return r.op == "drawText" && r.text == "-> Weiter mit beliebiger Taste !";
    };
    // The search starts at the key, so a menu drawn before the lesson does not count.
    EXPECT_TRUE(std::any_of(f1, records.end(), menuTitle));
    EXPECT_FALSE(std::any_of(f1, records.end(), notes));
}

// The random trace of the oscilloscope: the pixels of colGreen.
std::vector<bool> audioTrace(const Visit& v) {
    std::vector<bool> out;
    // The inside of the oscilloscope frame, row by row, so equal vectors mean equal pixels at
    // equal places.
    for (int y = 116; y < 215; ++y)
        for (int x = 11; x < 310; ++x) out.push_back(v.surface.at(x, y) == 2);
    return out;
}

TEST(Lesson1Random, FirstVisitOfEveryRunShowsTheSameTrace) {
    const auto run1 = visitLesson1({"a", "b"});
    const auto run2 = visitLesson1({"a"});
    ASSERT_EQ(run1.size(), 2u);
    ASSERT_EQ(run2.size(), 1u);
    EXPECT_EQ(audioTrace(run1[0]), audioTrace(run2[0]));
    // A second visit in the same run must differ, so the sequence may restart with the program but
    // not with each visit.
    EXPECT_NE(audioTrace(run1[0]), audioTrace(run1[1]));
}

}  // namespace
