/*
 * Drives the program screen by screen and gathers in a RunRecord whatever a screen leaves wrong.
 * When a screen returns, the main menu's picture or a lesson's opening texts are compared with an
 * earlier visit in the same colours, and the outline is checked on the surface. The machine's
 * trace ties this together: the record index noted before a screen starts marks where its output
 * begins. The texts are searched once over the whole trace as the run ends, by return or by
 * exception.
 */
#include "tests/robustness/observed_program.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <tuple>

#include "app/program.h"
#include "app/screen_table.h"
#include "platform/headless/trace_json.h"

namespace robustness {

using screens::Screen;

std::string screenName(Screen s) { return std::string(s.name); }

// An empty result means no difference. The first picture seen in a colour scheme is stored and
// becomes the reference for that scheme, so it can't fail itself.
std::string MenuPictures::difference(const screens::ColourScheme& scheme, const gfx::Surface& s) {
    const auto known = std::find_if(pictures_.begin(), pictures_.end(),
                                    [&](const auto& p) { return p.first == scheme; });
    if (known == pictures_.end()) {
        pictures_.emplace_back(scheme, s);
        return {};
    }
    for (int y = 0; y < kRows; ++y) {
        const uint8_t* seen = &s.pixels[gfx::Surface::indexOf(0, y)];
        const uint8_t* first = &known->second.pixels[gfx::Surface::indexOf(0, y)];
        // Whole rows are compared first, and pixels only in a row that differs. Such a row may
        // still pass, because differences inside the prompt cell don't count.
        if (std::memcmp(seen, first, gfx::kWidth) == 0) continue;
        for (int x = 0; x < gfx::kWidth; ++x)
            if (seen[x] != first[x] && !inPromptCell(x, y))
                return "the menu differs from its first picture at (" + std::to_string(x) + ", " +
                       std::to_string(y) + ")";
    }
    return {};
}

std::string LessonEntries::difference(screens::Screen screen, const screens::ColourScheme& scheme,
                                      const std::vector<gfx::TraceRecord>& records,
                                      std::size_t from) {
    // The exercise menu shows a new round number on every visit and the
    // pupil's name for the whole run.
    if (screen == screens::Screen{"exercises"}) return {};
    Texts texts;
    // Only what is drawn before the first key counts, since later texts depend on what was
    // pressed. The prompt glyph is left out as well.
    for (std::size_t i = from; i < records.size() && records[i].op != "key"; ++i)
        if ((records[i].op == "drawText" || records[i].op == "printText") &&
            !isPromptGlyph(records[i].text))
            texts.insert(records[i]);
    // The reference stays that of the first visit and is not replaced after a difference, so later
    // visits are measured against the same texts.
    for (const auto& [s, known, first] : entries_) {
        if (s != screen || !(known == scheme)) continue;
        if (first == texts) return {};
        std::vector<gfx::TraceRecord> diff;
        // Both ranges must be sorted by the same order that is passed here, or the result would be
        // meaningless. The front of the difference is then the least record in that order, and it
        // alone is reported.
        std::set_symmetric_difference(first.begin(), first.end(), texts.begin(), texts.end(),
                                      std::back_inserter(diff), InDrawingOrder{});
        return std::string(screenName(screen)) +
               " starts differently: " + headless::traceRecordJson(diff.front());
    }
    entries_.emplace_back(screen, scheme, std::move(texts));
    return {};
}

bool LessonEntries::InDrawingOrder::operator()(const gfx::TraceRecord& a,
                                               const gfx::TraceRecord& b) const {
    // Compares by op first, then from top to bottom and left to right: of two drawText records at
    // y 20 and y 50, the one at y 20 comes first whatever its x.
    return std::tie(a.op, a.y, a.x, a.row, a.col, a.colour, a.font, a.spacing, a.text) <
           std::tie(b.op, b.y, b.x, b.row, b.col, b.colour, b.font, b.spacing, b.text);
}

bool showsAFailedNumber(std::string_view text, std::string_view typed) {
    std::string word, typedLower;
    for (const char ch : typed)
        typedLower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Runs one step past the end, where a blank stands in, so that a word closing the text is
    // checked too. In "4nan" the digit belongs to the word, which is then "4nan" and no match.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const unsigned char ch = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if (std::isalnum(ch)) {
            word += static_cast<char>(std::tolower(ch));
            continue;
        }
        // A word counts as an echo if it occurs anywhere in the typed characters, in either case.
        // With "inf" typed, a shown "inf" passes, but "nan" and "infinity" are still reported.
        if ((word == "nan" || word == "inf" || word == "infinity") &&
            typedLower.find(word) == std::string::npos)
            return true;
        word.clear();
    }
    return false;
}

namespace {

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
    // Top and bottom lines first, then the sides; the first wrong pixel is returned as a position,
    // and an empty string means the outline is whole.
    for (int x = 0; x < gfx::kWidth; ++x)
        for (int y : {0, gfx::kHeight - 1})
            if (s.at(x, y) != white) return at(x, y);
    for (int y = 0; y < gfx::kHeight; ++y) {
        if (s.at(0, y) != white) return at(0, y);
        if (withRightEdge && s.at(gfx::kWidth - 1, y) != white) return at(gfx::kWidth - 1, y);
    }
    return {};
}

// Lesson 8 lets the values under its last sample run past the right edge.
bool mayRunPastTheRightEdge(Screen s, const gfx::TraceRecord& r) {
    return s == Screen{"lesson8"} && r.font == 32 && (r.y == 270 || r.y == 280);
}

// Texts must stay on the screen, and no number shown may be one that went
// wrong.
void findTextFaults(gfx::Machine& m, RunRecord& record) {
    auto& faults = record.textFaults;
    const auto& records = m.trace().records();
    std::string typed;  // the characters the keys typed so far
    auto screen = record.screenStarts.begin();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Moves to the last screen that started at or before record i. It loops because a screen
        // may add no records: with starts at 0, 40 and 40, record 40 belongs to the third.
        while (std::next(screen) < record.screenStarts.end() && std::next(screen)->first <= i)
            ++screen;
        const Screen s = screen < record.screenStarts.end() ? screen->second : Screen::MainMenu;
        const gfx::TraceRecord& r = records[i];
        if (r.op == "key" && r.text.size() == 1) typed += r.text;
        const std::string_view text = r.text;
        // Trailing blanks leave no ink and may run off the screen. For a text of blanks only, npos
        // + 1 wraps to 0 and nothing remains.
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
        // Columns count from 1, so five characters at column 76 end at 80 and pass, while six end
        // at 81 and are reported.
        if (r.op == "printText" && r.col + static_cast<int>(inked.size()) - 1 > 80)
            faults.push_back(std::string(screenName(s)) + ": cell text past column 80" + where +
                             ": " + cp437::toUtf8(text));
        if ((r.op == "drawText" || r.op == "printText") && showsAFailedNumber(text, typed))
            faults.push_back(std::string(screenName(s)) + ": a failed number" + where + ": " +
                             cp437::toUtf8(text));
        // Enough to see what is wrong. One record can add two faults, so a list that began empty
        // stops at six or seven.
        if (faults.size() > 5) return;
    }
}

}  // namespace

// program::runProgram with a look at each screen as it hands over control.
int observedProgram(gfx::Machine& m, RunRecord& record, MenuPictures& menus,
                    LessonEntries* entries) {
    // The check sits in a destructor so that it also runs when an exception ends the program
    // inside a screen. Nothing may escape from it: an exception leaving a destructor terminates
    // the process.
    struct CheckTexts {
        gfx::Machine& m;
        RunRecord& record;
        ~CheckTexts() { findTextFaults(m, record); }
    } checkTextsAtTheEnd{m, record};
    screens::App app(m, program::screenTable());
    if (!shell::startUp(app)) return 1;
    for (Screen s = Screen::MainMenu; s != Screen::End;) {
        // Counted also when the run ends inside the screen, which is how
        // most runs end.
        struct CountKeys {
            gfx::Machine& m;
            int& taken;
            const int before;
            // Adds the difference to the screen's total, so repeated visits sum up: 12 keys in the
            // trace before and 15 after add 3.
            ~CountKeys() { taken += countKeys(m.trace()) - before; }
        } countKeysTaken{m, record.keysTaken[s], countKeys(m.trace())};
        // Must come before the screen runs: the size of the trace now is the index of the first
        // record the screen will add.
        record.screenStarts.emplace_back(m.trace().records().size(), s);
        const int white = app.c.colWhite & 15;  // the colour selection changes it
        // A copy, not a reference, so that the comparisons below use the colours the screen was
        // entered with even if it changes app.c.
        const screens::ColourScheme scheme = app.c;
        // The titles of the exercise tasks, also when the run ends in one.
        const auto noteExerciseTitles = [&] {
            if (s != Screen{"exercises"}) return;
            const auto& records = m.trace().records();
            for (std::size_t i = record.screenStarts.back().first; i < records.size(); ++i)
                if (records[i].op == "drawText" && records[i].y == 0 &&
                    records[i].text.find(" - Stufe ") != std::string::npos)
                    record.exerciseTitles.insert(records[i].text);
        };
        Screen next = Screen::End;
        try {
            next = program::runScreen(app, s);
        } catch (...) {
            // Keeps the titles of the unfinished screen, then passes the exception on; the
            // picture, entry and outline checks below are skipped for it.
            noteExerciseTitles();
            throw;
        }
        noteExerciseTitles();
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

        const bool sampleOnRightEdge = s == Screen{"lesson1"} || s == Screen{"lesson9"};
        // Judged with the white read before the screen ran, and without the right-hand line for
        // the two lessons that draw on it.
        const std::string fault = outlineFault(m.surface(), white, !sampleOnRightEdge);
        if (!fault.empty())
            record.brokenFrames.push_back(screenName(s) + " left its outline broken" + fault);
        s = next;
    }
    return 0;
}

}  // namespace robustness
