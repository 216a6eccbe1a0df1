// The one input line of the exercise screens: the typed text with a
// visible cursor after it, BACKSPACE to delete, RETURN to submit, ESC to
// take the question back. Its key handling is pure; drawing it is apart.
#pragma once

#include <string>
#include <string_view>

#include "screens/app.h"

namespace exercises {

struct AnswerLine {
    std::string text;  // code page 437
    int maxLength = 24;
    // The characters it takes, for keys to tap (gfx::LineKeys); empty:
    // free text, from the system's keyboard.
    std::string_view keys{};

    enum class Outcome { Editing, Submitted, Cancelled };
    // Applies one key as readKey returns it.
    Outcome apply(std::string_view key);
};

// Where and how the line is drawn: the label in font 31, the text after
// it, the cursor a bar under the next place. The line's box (from x to
// right, y - 1 to y + 13) is cleared first.
struct AnswerLineLook {
    int x, y, right;
    std::string_view label;
};

// Without `cursor` the line shows an answer given before.
void drawAnswerLine(screens::App& app, const AnswerLineLook& look, const AnswerLine& line,
                    bool cursor = true);

// Reads the line until RETURN or ESC, redrawing after every key. Returns
// the text, or nothing after ESC.
std::optional<std::string> readAnswerLine(screens::App& app, const AnswerLineLook& look,
                                          AnswerLine line);

}  // namespace exercises
