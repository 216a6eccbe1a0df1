// Lesson 9 on the headless machine: what a learner sees after pressing
// the cursor keys, and how the lesson is left.
#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "tests/support/pulse_reading.h"
#include "tests/support/screen_run.h"

namespace {

using Records = std::vector<gfx::TraceRecord>;

// Colour indices of the start-up scheme (white background, coloured).
constexpr int kWhite = 8;
constexpr int kRed = 12;
constexpr int kMagenta = 5;
constexpr int kLightBlue = 9;
constexpr int kLightGreen = 2;

std::vector<std::string> times(int n, const std::string& key) {
    return std::vector<std::string>(static_cast<std::size_t>(n), key);
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct LessonRun {
    headless::ScriptResult result;
    const gfx::Surface& surface() const { return result.surface; }
    const Records& records() const { return result.trace.records(); }
};

LessonRun runLesson(const std::vector<std::string>& keys) {
    return {testing_support::runScreens(screens::Screen{"lesson9"}, keys)};
}

bool isDrawText(const gfx::TraceRecord& r, int y, int x) {
    return r.op == "drawText" && r.y == y && r.x == x;
}

bool isValueCaption(const gfx::TraceRecord& r) { return isDrawText(r, 23, 460); }

// The records of the last redraw of the diagrams, ending with its value
// caption.
Records lastRedraw(const Records& all) {
    const auto caption = std::find_if(all.rbegin(), all.rend(), isValueCaption);
    const auto start = std::find_if(caption, all.rend(), [](const gfx::TraceRecord& r) {
        return isDrawText(r, 23, 40);  // the first label of a redraw
    });
    if (caption == all.rend() || start == all.rend()) return {};
    return Records(start.base() - 1, caption.base());
}

// The sample voltage printed under PCM frame `frame` (1..28), or "" if none.
std::string valueText(const Records& redraw, int frame) {
    for (const auto& r : redraw)
        if (isDrawText(r, 300, 22 * frame + 1)) return r.text;
    return "";
}

// Reads the code word of a frame back from the screen: a bit is 1 when its
// cell is drawn 40 pixels above the base line, 0 when it is on the base
// line, '?' when it is neither or both. The last frame runs past the right
// edge; only its first bit is on the screen.
std::string codeWordOnScreen(const gfx::Surface& s, int frame) {
    return testing_support::pulseLevels(s, kWhite, 22 * frame, 4, 5, 254, 294);
}

std::string twosComplement(int value) {
    std::string bits;
    for (int bit = 4; bit >= 0; --bit) bits += ((value >> bit) & 1) ? '1' : '0';
    return bits;
}

// The pixels of column x from y 150 to 240 that are drawn in magenta.
std::vector<int> pamPulseRows(const gfx::Surface& s, int x) {
    std::vector<int> rows;
    // Below the magenta caption of the panel (font 32 at y 155, 8 rows).
    for (int y = 163; y <= 240; ++y)
        if (s.at(x, y) == kMagenta) rows.push_back(y);
    return rows;
}

std::vector<int> span(int from, int to) {
    std::vector<int> rows;
    for (int y = from; y <= to; ++y) rows.push_back(y);
    return rows;
}

TEST(Lesson9Screen, EntryValuesGiveTheKnownFrames) {
    const auto run = runLesson({});
    const Records redraw = lastRedraw(run.records());
    ASSERT_FALSE(redraw.empty());

    struct Frame {
        int index;
        const char* text;
        const char* word;
        std::vector<int> pulse;
    };
    const Frame frames[] = {
        {1, " 0", "00000", {196}},
        {2, " 9", "01001", span(177, 196)},
        // t = 66 is also a dot of the dotted signal; the pulse is drawn
        // after it and covers it.
        {4, " 7", "00111", span(181, 196)},
        {5, "-3", "11101", span(196, 201)},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.index);
        EXPECT_EQ(valueText(redraw, f.index), f.text);
        EXPECT_EQ(codeWordOnScreen(run.surface(), f.index), f.word);
        EXPECT_EQ(pamPulseRows(run.surface(), 22 * f.index - 2), f.pulse);
    }
}

// At every setting the word drawn in a frame is the 5-bit two's complement
// of the voltage printed under it, in light blue, for frames 1 to 28; the
// last frame has a word but no room for its value.
TEST(Lesson9Screen, EveryFrameCodesItsPrintedValue) {
    const std::vector<std::vector<std::string>> settings = {
        {}, times(10, "UP"), times(50, "DOWN"), times(140, "RIGHT"), times(40, "LEFT"),
    };
    for (const auto& keys : settings) {
        SCOPED_TRACE(keys.empty() ? "entry" : std::to_string(keys.size()) + " x " + keys[0]);
        const auto run = runLesson(keys);
        const Records redraw = lastRedraw(run.records());
        int printed = 0;
        for (const auto& r : redraw)
            if (r.op == "drawText" && r.y == 300) {
                ++printed;
                EXPECT_EQ(r.colour, kLightBlue) << r;
                EXPECT_EQ(r.font, 32) << r;
            }
        EXPECT_EQ(printed, 28);
        for (int frame = 1; frame <= 28; ++frame) {
            const std::string text = valueText(redraw, frame);
            ASSERT_FALSE(text.empty()) << "frame " << frame;
            const int value = std::stoi(text);
            EXPECT_LE(std::abs(value), 15) << "frame " << frame;
            EXPECT_EQ(codeWordOnScreen(run.surface(), frame), twosComplement(value))
                << "frame " << frame;
        }
        EXPECT_EQ(codeWordOnScreen(run.surface(), 29).size(), 1u);
        EXPECT_NE(codeWordOnScreen(run.surface(), 29), "?");
    }
}

TEST(Lesson9Screen, AmplitudeThirtyReachesBothEndsOfTheCode) {
    const auto run = runLesson(times(10, "UP"));
    const Records redraw = lastRedraw(run.records());
    std::vector<std::string> words;
    for (int frame = 1; frame <= 28; ++frame) {
        const std::string text = valueText(redraw, frame);
        if (text == " 15" || text == "-15")
            words.push_back(text + "=" + codeWordOnScreen(run.surface(), frame));
    }
    EXPECT_NE(std::find(words.begin(), words.end(), " 15=01111"), words.end());
    EXPECT_NE(std::find(words.begin(), words.end(), "-15=10001"), words.end());
}

TEST(Lesson9Screen, ZeroAmplitudeDrawsTheSignalOnItsZeroLine) {
    const auto run = runLesson(times(50, "DOWN"));
    const Records redraw = lastRedraw(run.records());
    for (int x = 20; x <= 639; ++x) ASSERT_EQ(run.surface().at(x, 63), kRed) << "x " << x;
    for (int y = 31; y <= 96; ++y) {
        if (y == 63) continue;
        for (int x = 21; x <= 639; ++x) ASSERT_NE(run.surface().at(x, y), kRed) << x << "," << y;
    }
    for (int frame = 1; frame <= 29; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(pamPulseRows(run.surface(), 22 * frame - 2), std::vector<int>{196});
        EXPECT_EQ(codeWordOnScreen(run.surface(), frame), std::string("00000", frame < 29 ? 5 : 1));
        EXPECT_EQ(valueText(redraw, frame), frame < 29 ? " 0" : "");
    }
}

// Every accepted cursor key is followed by one complete redraw showing the
// new value; the values stop at their bounds.
TEST(Lesson9Screen, CursorKeysRedrawWithTheNewValues) {
    struct Case {
        std::vector<std::string> keys;
        std::string caption;
    };
    const Case cases[] = {
        {{}, "z.B. -> 25.0Vss /  5.5kHz"},
        {{"UP", "UP", "DOWN"}, "z.B. -> 25.5Vss /  5.5kHz"},
        {times(12, "UP"), "z.B. -> 30.0Vss /  5.5kHz"},
        {times(52, "DOWN"), "z.B. ->  0.0Vss /  5.5kHz"},
        {{"RIGHT"}, "z.B. -> 25.0Vss /  5.6kHz"},
        {times(140, "RIGHT"), "z.B. -> 25.0Vss / 22.5kHz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const auto run = runLesson(c.keys);
        const auto& records = run.records();
        EXPECT_EQ(std::count_if(records.begin(), records.end(), isValueCaption),
                  static_cast<long>(c.keys.size() + 1));
        const Records redraw = lastRedraw(records);
        ASSERT_FALSE(redraw.empty());
        EXPECT_EQ(redraw.back().text, c.caption);
        EXPECT_EQ(redraw.back().colour, kRed);
    }
}

// The single letters beside the axes are cell text in the current
// foreground colour, so each group must set it before printing.
TEST(Lesson9Screen, AxisLettersTakeTheColourOfTheirDiagram) {
    const auto run = runLesson({});
    const Records redraw = lastRedraw(run.records());
    struct Letter {
        int row;
        const char* text;
        int colour;
    };
    const Letter letters[] = {
        {4, "N", kRed},      {5, "F", kRed},      {8, "H", kLightGreen}, {9, "F", kLightGreen},
        {11, "P", kMagenta}, {12, "A", kMagenta}, {13, "M", kMagenta},   {17, "P", kWhite},
        {18, "C", kWhite},   {19, "M", kWhite},
    };
    for (const Letter& l : letters) {
        const auto found =
            std::find_if(redraw.begin(), redraw.end(), [&](const gfx::TraceRecord& r) {
                return r.op == "printText" && r.row == l.row && r.col == 2;
            });
        ASSERT_NE(found, redraw.end()) << "row " << l.row;
        EXPECT_EQ(found->text, l.text) << "row " << l.row;
        EXPECT_EQ(found->colour, l.colour) << "row " << l.row;
    }
}

// The first key that is not a cursor key shows the program caption in the
// footer; with the caption shown any key returns to the main menu, which
// begins by clearing the screen.
TEST(Lesson9Screen, LeavingTakesTwoKeyPresses) {
    struct Case {
        std::vector<std::string> keys;
        bool captionShown;
        bool backInMenu;
    };
    const Case cases[] = {
        {{"x"}, true, false},     {{"F1"}, true, false},       {{"x", "UP"}, true, true},
        {{"x", "y"}, true, true}, {{"RET", "F2"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys[0] + " " + c.keys.back());
        const auto run = runLesson(c.keys);
        const auto& records = run.records();
        const auto caption =
            std::find_if(records.begin(), records.end(),
                         [](const gfx::TraceRecord& r) { return isDrawText(r, 466, 222); });
        EXPECT_EQ(caption != records.end(), c.captionShown);
        const bool menuDrawn = caption != records.end() &&
                               std::any_of(caption, records.end(), [](const gfx::TraceRecord& r) {
                                   return r.op == "clearScreen";
                               });
        EXPECT_EQ(menuDrawn, c.backInMenu);
    }
}

// The notes stay inside their area: clear of the heading's underline, of
// the right edge of the frame and of the footer line, with the catchwords
// clear of the column of explanations.
// The notes, and the figures of the resolution experiment in their place
// at its longest texts.
TEST(Lesson9Screen, NotesFitTheirArea) {
    const std::vector<std::vector<std::string>> settings = {
        {},
        times(3, "+"),
        times(3, "-"),
        {"+", "-"},
        {"UP", "UP", "UP", "UP", "UP", "+"},
        joined(times(50, "DOWN"), {"+"}),
    };
    for (const auto& keys : settings) {
        SCOPED_TRACE(keys.size());
        const auto run = runLesson(keys);
        const gfx::Surface& s = run.surface();
        const int background = s.at(2, 400);
        int inked = 0;
        for (int y = 338; y <= 462; ++y)
            for (int x = 1; x <= 638; ++x) {
                if (s.at(x, y) == background) continue;
                ++inked;
                ASSERT_GE(y, 338) << "at " << x << "," << y;
                ASSERT_LE(y, 460) << "at " << x << "," << y;
                ASSERT_LE(x, 634) << "at " << x << "," << y;
                ASSERT_FALSE(x >= 78 && x < 84) << "at " << x << "," << y;
            }
        EXPECT_GT(inked, 2000);
        // The value-row caption stays within the frame.
        for (int y = 311; y <= 321; ++y)
            for (int x = 636; x <= 638; ++x) ASSERT_EQ(s.at(x, y), background) << x << "," << y;
    }
}

// --- the resolution experiment: + and - change the bits per sample -------

// The pixels of a bit: 20 pixels shared out in a frame, and from 7 bits on,
// where that would leave two, 42 pixels over the frame and the next one.
int bitWidth(int bits) { return bits >= 7 ? 42 / bits : 20 / bits; }

// The code word of a frame of n-bit words, read back from the screen.
std::string codeWordOnScreen(const gfx::Surface& s, int frame, int bits) {
    const int width = bitWidth(bits);
    return testing_support::pulseLevels(s, kWhite, 22 * frame - 2 + width / 2, width, bits, 254,
                                        294);
}

std::string twosComplement(int value, int bits) {
    std::string out;
    for (int bit = bits - 1; bit >= 0; --bit) out += ((value >> bit) & 1) ? '1' : '0';
    return out;
}

bool anyTextStartsWith(const Records& records, const std::string& start) {
    return std::any_of(records.begin(), records.end(), [&](const gfx::TraceRecord& r) {
        return r.op == "drawText" && r.text.rfind(start, 0) == 0;
    });
}

// The words follow the word length, each the two's complement of the value
// printed under it (under every second frame from 6 bits on), and the
// title names the length; at 2 bits the full amplitude is clipped to +-1.
TEST(Lesson9Screen, EveryFrameCodesItsValueInTheChosenBits) {
    struct Case {
        std::vector<std::string> keys;
        int bits;
    };
    const Case cases[] = {
        {times(3, "-"), 2},
        {joined(times(10, "UP"), times(3, "-")), 2},
        {times(2, "-"), 3},
        {{"-"}, 4},
        {{"+"}, 6},
        {times(2, "+"), 7},
        {joined(times(10, "UP"), times(5, "+")), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits after " << c.keys.size() << " keys");
        const auto run = runLesson(c.keys);
        const Records redraw = lastRedraw(run.records());
        EXPECT_TRUE(anyTextStartsWith(
            redraw, "Puls-Code-Modulation: Samples im " + std::to_string(c.bits) + "-Bit-"));
        const int largest = (1 << (c.bits - 1)) - 1;
        int printed = 0;
        for (int frame = 1; frame <= 28; ++frame) {
            const std::string text = valueText(redraw, frame);
            if (text.empty()) {
                EXPECT_TRUE(c.bits >= 6 && frame % 2 == 0) << "frame " << frame;
                continue;
            }
            ++printed;
            const int value = std::stoi(text);
            EXPECT_LE(std::abs(value), largest) << "frame " << frame;
            EXPECT_EQ(codeWordOnScreen(run.surface(), frame, c.bits), twosComplement(value, c.bits))
                << "frame " << frame;
        }
        EXPECT_EQ(printed, c.bits >= 6 ? 14 : 28);
    }
}

TEST(Lesson9Screen, TheExperimentShowsTheFiguresOfTheWordLength) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<std::string> starts;
    };
    const Case cases[] = {
        {times(3, "+"),
         {"n = 8 Bit je Abtastwert:  2", " = 256", " = 0,125 V",
          std::string("größter Quantisierungsfehler"_cp), "0,0625 V", ";  Codewerte -127 bis +127",
          "15,875 V",
          "gemessen an den 29 Abtastwerten: 47,5 dB;  Faustregel bei Vollaussteuerung 6,02 * n + "
          "1,76 dB = 49,9 dB",
          "fs * n = 40,9 kHz * 8 Bit = 327,3 kbit/s",
          "Jeder zweite Abtastwert als Codewort und als Codewert in Stufen:  Spannung = "
          "Codewert "}},
        {{"+"}, {"Codewerte (jeder zweite) der quantisierten Abtastwerte in Stufen:  Spannung"}},
        {joined(times(10, "UP"), times(9, "+")), {"gemessen an den 29 Abtastwerten: 48,4 dB"}},
        {times(3, "-"),
         {"n = 2 Bit", " = 8,0 V", "gemessen an den 29 Abtastwerten: 9,8 dB",
          "gemessen an den 29 Abtastwerten: 9,8 dB;  Faustregel bei Vollaussteuerung 6,02 * n + "
          "1,76 dB = 13,8 dB",
          "fs * n = 40,9 kHz * 2 Bit = 81,8 kbit/s"}},
        // Back at 5 bits the steps are volts again.
        {{"+", "-"},
         {"n = 5 Bit", " = 1,0 V", "gemessen an den 29 Abtastwerten: 29,4 dB",
          "Spannungswerte der quantisierten und digitalisierten Samples in V"}},
        {joined(times(50, "DOWN"), {"+"}), {"gemessen an den 29 Abtastwerten: kein Signal;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys.size() << " keys, " << c.keys.back());
        const auto run = runLesson(c.keys);
        const Records& records = run.records();
        const auto last = std::find_if(records.rbegin(), records.rend(), isValueCaption);
        const Records after(last.base(), records.end());
        for (const std::string& start : c.starts)
            EXPECT_TRUE(anyTextStartsWith(after, start)) << start;
    }
}

// Nothing of the experiment before its first key; the same diagrams at 5
// bits after it; its keys stop at 2 and 8 bits and keep the lesson open.
TEST(Lesson9Screen, ResolutionKeysKeepToTheirRange) {
    const auto entry = runLesson({});
    EXPECT_FALSE(anyTextStartsWith(entry.records(), "n = "));
    EXPECT_FALSE(anyTextStartsWith(entry.records(), "Bitzahl"));

    const auto there = runLesson({"+", "-"});
    EXPECT_TRUE(anyTextStartsWith(there.records(), "Bitzahl = + / -"));
    for (int y = 241; y <= 310; ++y)
        for (int x = 1; x <= 638; ++x)
            ASSERT_EQ(there.surface().at(x, y), entry.surface().at(x, y)) << x << "," << y;

    EXPECT_TRUE(anyTextStartsWith(lastRedraw(runLesson(times(9, "+")).records()),
                                  "Puls-Code-Modulation: Samples im 8-Bit-"));
    EXPECT_TRUE(anyTextStartsWith(lastRedraw(runLesson(times(9, "-")).records()),
                                  "Puls-Code-Modulation: Samples im 2-Bit-"));
    const auto records = runLesson(times(9, "-")).records();
    EXPECT_EQ(std::count_if(records.begin(), records.end(), isValueCaption), 10);
}

// The staircase of the quantised samples in the PAM diagram: at 2 bits the
// second sample (9.35 V) is one step of 8 V, 16 pixels above the zero line,
// held until the next sampling instant.
TEST(Lesson9Screen, TheStaircaseHoldsTheQuantisedSample) {
    const auto run = runLesson(times(3, "-"));
    for (int x = 43; x <= 63; ++x) EXPECT_EQ(run.surface().at(x, 180), kLightBlue) << x;
    const auto entry = runLesson({});
    for (int x = 43; x <= 63; ++x) EXPECT_NE(entry.surface().at(x, 180), kLightBlue) << x;
}

}  // namespace

namespace {

// From 7 bits on only every second sample's word is drawn, over its frame
// and the next one: within the cells of its bits there are pulses and
// background, nothing else (in the full-colour scheme, f RETURN, where the
// grid has a colour of its own).
TEST(Lesson9Screen, LongWordsKeepTheirPulsesClear) {
    for (const int bits : {7, 8}) {
        SCOPED_TRACE(bits);
        const auto run =
            testing_support::runProgram(joined({"f", "RET", "9"}, times(bits - 5, "+")));
        const int width = bitWidth(bits);
        std::set<int> colours;
        for (int wordStart = 20; wordStart + 44 <= 640; wordStart += 44)
            for (int cell = 0; cell < bits; ++cell)
                for (int x = wordStart + cell * width + 1; x < wordStart + (cell + 1) * width; ++x)
                    for (int y = 256; y < 294; ++y) colours.insert(run.surface.at(x, y));
        EXPECT_EQ(colours.size(), 2u) << ::testing::PrintToString(colours);
    }
}

}  // namespace
