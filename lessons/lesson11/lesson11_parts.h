// The parts of lesson 11's screen. The frame, the notes and the footer are
// drawn once; the word panel and the circles after every key.
#pragma once

#include <string_view>

#include "lessons/lesson11/hamming_lesson.h"
#include "screens/app.h"

namespace lesson11 {

// Where the verdict stands; the data question takes its place.
inline constexpr int kVerdictY = 190;
inline constexpr int kVerdictLines = 3;
inline constexpr int kLineStep = 12;
// The cell row of the data question, inside the verdict's area.
inline constexpr int kQuestionRow = 13;

void drawLesson11Frame(screens::App& app);
void drawLesson11Notes(screens::App& app);
// The footer names the keys of the code on show.
void drawLesson11Footer(screens::App& app, bool extended);

// The table of the word: sender, receiver, the checks, the syndrome and the
// corrected word, and the verdict below it.
void drawWordPanel(screens::App& app, const HammingLesson& s);

// The three overlapping circles of the groups p1, p2, p4 with the received
// bits in their regions, each circle in the colour of its check.
void drawCircles(screens::App& app, const HammingLesson& s);

// Clears the verdict's lines.
void clearVerdict(screens::App& app);
// One line of the verdict's area (0 ... 2) in a colour.
void showVerdictLine(screens::App& app, int line, std::string_view text, int colour);

}  // namespace lesson11
