#include "exercises/wrapped_text.h"

namespace exercises {

std::vector<std::string_view> wrapText(const gfx::FontKit& kit, int font, int width,
                                       std::string_view text) {
    std::vector<std::string_view> lines;
    const auto fits = [&](std::string_view s) { return kit.textWidth(font, 1, s) <= width; };
    while (!text.empty()) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        if (text.empty()) break;
        if (fits(text)) {
            lines.push_back(text);
            break;
        }
        // The longest start that fits, then back to its last blank.
        std::size_t length = 1;
        while (length < text.size() && fits(text.substr(0, length + 1))) ++length;
        const std::size_t blank = text.substr(0, length + 1).rfind(' ');
        if (blank != std::string_view::npos && blank > 0) length = blank;
        std::string_view line = text.substr(0, length);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(length);
    }
    return lines;
}

void drawWrappedText(screens::App& app, int x, int y, int width, int lineStep, int maxLines,
                     int colour, std::initializer_list<int> fonts, std::string_view text) {
    // One line in any of the fonts before two in the first.
    int font = *(fonts.end() - 1);
    bool found = false;
    for (int lines = 1; lines <= maxLines && !found; ++lines)
        for (int f : fonts)
            if (static_cast<int>(wrapText(app.m.kit(), f, width, text).size()) <= lines) {
                font = f;
                found = true;
                break;
            }
    const std::vector<std::string_view> lines = wrapText(app.m.kit(), font, width, text);
    for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < maxLines; ++i)
        app.m.drawText(y + lineStep * static_cast<int>(i), x, colour, font, 1, lines[i]);
}

}  // namespace exercises
