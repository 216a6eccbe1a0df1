/*
 * Keeps one line of typed text and turns keys into edits of it. readAnswerLine draws the line,
 * waits for a key and hands it to apply, until the outcome is a submit or a cancel. It works on
 * its own copy, so text already in the line passed in is the starting text and the caller's line
 * stays unchanged.
 */
#include "exercises/answer_line.h"

#include "gfx/cp437.h"

namespace exercises {

AnswerLine::Outcome AnswerLine::apply(std::string_view key) {
    if (key.size() != 1) return Outcome::Editing;  // keys without a character
    const auto c = static_cast<unsigned char>(key[0]);
    if (c == '\r') return Outcome::Submitted;
    if (c == 27) return Outcome::Cancelled;
    if (c == 8) {
        if (!text.empty()) text.pop_back();
    } else if (c >= 32 && static_cast<int>(text.size()) < maxLength) {
        text.push_back(static_cast<char>(c));
    }
    return Outcome::Editing;
}

void drawAnswerLine(screens::App& app, const AnswerLineLook& look, const AnswerLine& line,
                    bool cursor) {
    gfx::Machine& m = app.m;
    // The box also covers the cursor bar at y + 11, so a shortened text leaves neither old
    // characters nor an old cursor behind.
    m.line(look.x, look.y - 1, look.right, look.y + 13, app.c.colBackground,
           gfx::LineKind::FilledBox);
    m.drawText(look.y, look.x, app.c.colWhite, 31, 1, look.label);
    const int textX = look.x + m.kit().textWidth(31, 1, look.label) + 6;
    m.drawText(look.y, textX, app.c.colYellow, 31, 1, line.text);
    m.noteScreen(gfx::ScreenNote::Answer, cp437::toUtf8(line.text));
    if (!cursor) return;
    const int cursorX = textX + m.kit().textWidth(31, 1, line.text);
    m.line(cursorX, look.y + 11, cursorX + 7, look.y + 12, app.c.colYellow,
           gfx::LineKind::FilledBox);
}

std::optional<std::string> readAnswerLine(screens::App& app, const AnswerLineLook& look,
                                          AnswerLine line) {
    const gfx::Machine::ReadingLine reading(
        app.m, {.characters = std::string(line.keys), .escapeCancels = true});
    for (;;) {
        drawAnswerLine(app, look, line);
        switch (line.apply(app.m.waitAndReadKey())) {
            case AnswerLine::Outcome::Editing: break;
            case AnswerLine::Outcome::Submitted: return line.text;
            case AnswerLine::Outcome::Cancelled: return std::nullopt;
        }
    }
}

}  // namespace exercises
