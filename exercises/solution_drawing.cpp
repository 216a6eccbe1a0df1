/*
 * Draws the heading and then the lines of a worked solution, moving y down by a step that depends
 * on the style of each line. A first pass over the lines finds the widest of the digit, carry and
 * rule lines, which fixes the right edge they share. Only then can the second pass draw, because
 * each place is counted back from that edge.
 */
#include "exercises/solution_drawing.h"

#include <algorithm>

#include "exercises/exercise_frame.h"

namespace exercises {

namespace {

constexpr int kDigitPitch = 10;  // as the lessons set their column digits
constexpr int kRowColumn = 48;   // the width of a table column

}  // namespace

int drawWorkedSolution(screens::App& app, int x, int y, const WorkedSolution& solution) {
    gfx::Machine& m = app.m;
    m.drawText(y, x, app.c.colLightBlue, 35, 0, solution.heading);
    y += 16;
    // The digit lines share one right-hand column, so that their places
    // stand one above the other.
    int widest = 0;
    for (const SolutionLine& line : solution.lines)
        if (line.style == SolutionLine::Style::Digits || line.style == SolutionLine::Style::Rule ||
            line.style == SolutionLine::Style::Carries)
            widest = std::max(widest, static_cast<int>(line.text.size()) + line.shift);
    // The widest line then starts at x + 20, and shorter ones are indented.
    const int right = x + 20 + widest * kDigitPitch;
    const auto placeX = [&](const SolutionLine& line, std::size_t i) {
        // Counted from the end of the text, with `shift` leaving places free on the right: the
        // last digit of a line with shift 1 stands at right - 20, without shift at right - 10.
        return right - (static_cast<int>(line.text.size() - i) + line.shift) * kDigitPitch;
    };
    for (const SolutionLine& line : solution.lines) {
        switch (line.style) {
            case SolutionLine::Style::Text:
                drawFittedText(app, x + 10, y, 620 - x, app.c.colWhite, {35, 32}, line.text);
                y += 13;
                break;
            case SolutionLine::Style::Row: {
                std::size_t start = 0;
                // The test allows start to equal the size, so an empty cell after a final tab is
                // still a column; start then passes the size and the loop ends.
                for (int column = 1; start <= line.text.size(); ++column) {
                    const std::size_t end = std::min(line.text.find('\t', start), line.text.size());
                    const std::string_view cell =
                        std::string_view(line.text).substr(start, end - start);
                    // Cells end at the column's right edge, 48 pixels apart, so numbers line up by
                    // their last digit.
                    m.drawText(y, x + 10 + kRowColumn * column - m.kit().textWidth(35, 0, cell),
                               app.c.colWhite, 35, 0, cell);
                    start = end + 1;
                }
                y += 13;
                break;
            }
            case SolutionLine::Style::Digits:
                // A blank keeps its place but draws nothing.
                for (std::size_t i = 0; i < line.text.size(); ++i)
                    if (line.text[i] != ' ')
                        m.drawText(y, placeX(line, i), app.c.colWhite, 35, 0,
                                   line.text.substr(i, 1));
                y += 13;
                break;
            case SolutionLine::Style::Carries:
                // The small digit stands over the middle of its column, as
                // the lessons write their carries (one pixel to the right).
                for (std::size_t i = 0; i < line.text.size(); ++i)
                    if (line.text[i] != ' ')
                        m.drawText(y, placeX(line, i) + 1, app.c.colYellow, 32, 0,
                                   line.text.substr(i, 1));
                // Less than for a digit line, so the carries stay close above the digits they
                // belong to.
                y += 9;
                break;
            case SolutionLine::Style::Rule:
                // Only the length and shift of the text count here: four places without shift give
                // a line from right - 41 to right - 2.
                m.line(placeX(line, 0) - 1, y, placeX(line, line.text.size()) - 2, y,
                       app.c.colWhite);
                y += 3;
                break;
            case SolutionLine::Style::Result:
                y += 2;
                m.drawText(y, x + 10, app.c.colYellow, 31, 1, line.text);
                y += 15;
                break;
        }
    }
    return y;
}

}  // namespace exercises
