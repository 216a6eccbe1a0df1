/*
 * Draws text lines downwards from a start position, moving y on by a fixed height after each.
 */
#include "lessons/lesson7/paragraph.h"

namespace lesson7 {

void drawParagraph(shell::App& app, int x, int y, std::span<const std::string_view> lines) {
    for (std::string_view line : lines) {
        app.m.drawText(y, x, app.c.colWhite, 35, 0, line);
        y += kParagraphLineHeight;
    }
}

}  // namespace lesson7
