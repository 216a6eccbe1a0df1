/*
 * Measures text with the font kit to break it into lines, cut it to one line, or choose a font and
 * draw it. Drawing goes through the same line breaking twice: first to count lines per font, then
 * to get the lines it puts on the surface. Nothing is kept between calls.
 */
#include "exercises/wrapped_text.h"

namespace exercises {

std::vector<std::string> wrappedLines(const gfx::FontKit& kit, int font, int spacing,
                                      std::string_view text, int width) {
    std::vector<std::string> lines;
    std::string line;
    const auto fits = [&](std::string_view s) { return kit.textWidth(font, spacing, s) <= width; };
    std::size_t start = 0;
    // A blank at the very end still gives a last, empty word; repeated blanks within a line
    // survive the same way.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && fits(line + ' ' + std::string(word))) {
            line += ' ';
            line += word;
            continue;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
        // A word wider than the whole width goes over lines by characters.
        while (!word.empty() && !fits(word)) {
            // Takes at least one character even if it does not fit, or the loop would never end.
            // At 8 pixels a character and width 30, ten characters go 3, 3, 3, and the last one
            // starts the line that following words may join.
            std::size_t n = 1;
            while (n < word.size() && fits(word.substr(0, n + 1))) ++n;
            lines.emplace_back(word.substr(0, n));
            word.remove_prefix(n);
        }
        line = std::string(word);
    }
    if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
    return lines;
}

std::string shortenedToWidth(const gfx::FontKit& kit, int font, int spacing, std::string_view text,
                             int width) {
    if (kit.textWidth(font, spacing, text) <= width) return std::string(text);
    std::string cut(text);
    while (!cut.empty() && kit.textWidth(font, spacing, cut + "...") > width) cut.pop_back();
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    // With no room even for the dots, they are returned alone.
    return cut + "...";
}

// `fonts` must not be empty, since its last entry is read first.
void drawWrappedText(screens::App& app, int x, int y, int width, int lineStep, int maxLines,
                     int colour, std::initializer_list<int> fonts, std::string_view text) {
    // One line in any of the fonts before two in the first.
    int font = *(fonts.end() - 1);
    bool found = false;
    for (int lines = 1; lines <= maxLines && !found; ++lines)
        for (int f : fonts)
            if (static_cast<int>(wrappedLines(app.m.kit(), f, 1, text, width).size()) <= lines) {
                font = f;
                found = true;
                break;
            }
    const std::vector<std::string> lines = wrappedLines(app.m.kit(), font, 1, text, width);
    for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < maxLines; ++i)
        app.m.drawText(y + lineStep * static_cast<int>(i), x, colour, font, 1, lines[i]);
}

}  // namespace exercises
