/*
 * Lays out a worked solution and paints it line by line. The painter first finds the widest digit
 * line, so that digits, carries and rules share one right-hand edge. It then draws the heading,
 * adds up the heights of all lines at full width, and draws them in one column if they fit above
 * the bottom, otherwise in two narrower ones. Measuring and drawing are separate methods that must
 * agree on the height of every style.
 */
#include "exercises/solution_drawing.h"

#include <algorithm>

#include "exercises/wrapped_text.h"

namespace exercises {

namespace {

using Style = SolutionLine::Style;

constexpr int kDigitPitch = 10;  // as the lessons set their column digits
constexpr int kRowColumn = 48;   // the width of a table column
constexpr int kTextFont = 35, kResultFont = 31;
constexpr int kTextPitch = 13, kResultPitch = 15;
constexpr int kRightEdge = 630;  // texts end before the frame
constexpr int kColumnGap = 20;

// The styles placed by digit position instead of from the left. A rule belongs here because its
// length comes from the number of characters in its text.
bool onDigitColumn(const SolutionLine& line) {
    return line.style == Style::Digits || line.style == Style::Rule || line.style == Style::Carries;
}

class SolutionPainter {
public:
    // `shift` moves a line left by whole places, so it adds to the width the line needs. Without
    // digit lines the width stays 0.
    SolutionPainter(screens::App& app, const WorkedSolution& solution)
        : app_(app), m_(app.m), solution_(solution) {
        // The digit lines share one right-hand column, so that their places
        // stand one above the other.
        for (const SolutionLine& line : solution.lines)
            if (onDigitColumn(line))
                widest_ = std::max(widest_, static_cast<int>(line.text.size()) + line.shift);
    }

    // Wraps with the font the style is drawn in; another font here would make the line breaks and
    // the measured height differ from what is painted.
    std::vector<std::string> wrapped(const SolutionLine& line, int width) const {
        if (line.style == Style::Result)
            return wrappedLines(m_.kit(), kResultFont, 1, line.text, width);
        return wrappedLines(m_.kit(), kTextFont, 1, line.text, width);
    }

    // Must match how far draw moves y for the same style and width, as paint decides on the
    // columns from these numbers. Three wrapped text parts take 39 pixels, a result of two parts 2
    // + 30 = 32.
    int heightOf(const SolutionLine& line, int width) const {
        switch (line.style) {
            case Style::Text: return kTextPitch * static_cast<int>(wrapped(line, width).size());
            case Style::Row:
            case Style::Digits: return kTextPitch;
            case Style::Carries: return 9;
            case Style::Rule: return 3;
            case Style::Result:
                return 2 + kResultPitch * static_cast<int>(wrapped(line, width).size());
        }
        return 0;
    }

    // Draws the line at (x, y) within `width`; returns the y below it.
    int draw(const SolutionLine& line, int x, int y, int width) const {
        // With x = 10 and a widest line of 8 places the edge is 110. The last digit of an
        // unshifted line then starts at 100, and with a shift of 1 at 90. `width` plays no part,
        // so digit lines keep their size in a narrow column.
        const int right = x + 20 + widest_ * kDigitPitch;
        const auto placeX = [&](std::size_t i) {
            return right - (static_cast<int>(line.text.size() - i) + line.shift) * kDigitPitch;
        };
        switch (line.style) {
            case Style::Text:
                for (const std::string& part : wrapped(line, width)) {
                    m_.drawText(y, x + 10, app_.c.colWhite, kTextFont, 1, part);
                    y += kTextPitch;
                }
                return y;
            case Style::Row: {
                std::size_t start = 0;
                // Cells are separated by tabs and right-aligned, the first ending at x + 58, the
                // second at x + 106. After the last cell, find returns npos, which min cuts to the
                // text's length; start then lies one past it and ends the loop. Rows are not
                // wrapped.
                for (int column = 1; start <= line.text.size(); ++column) {
                    const std::size_t end = std::min(line.text.find('\t', start), line.text.size());
                    const std::string_view cell =
                        std::string_view(line.text).substr(start, end - start);
                    m_.drawText(y, x + 10 + kRowColumn * column - m_.kit().textWidth(35, 0, cell),
                                app_.c.colWhite, kTextFont, 0, cell);
                    start = end + 1;
                }
                return y + kTextPitch;
            }
            case Style::Digits:
                // A blank keeps its place but draws nothing.
                for (std::size_t i = 0; i < line.text.size(); ++i)
                    if (line.text[i] != ' ')
                        m_.drawText(y, placeX(i), app_.c.colWhite, kTextFont, 0,
                                    line.text.substr(i, 1));
                return y + kTextPitch;
            case Style::Carries:
                // The small digit stands over the middle of its column, as
                // the lessons write their carries (one pixel to the right).
                for (std::size_t i = 0; i < line.text.size(); ++i)
                    if (line.text[i] != ' ')
                        m_.drawText(y, placeX(i) + 1, app_.c.colYellow, 32, 0,
                                    line.text.substr(i, 1));
                return y + 9;
            case Style::Rule:
                // Only the length of the text counts: the rule runs from its first place to the
                // end of its last one.
                m_.line(placeX(0) - 1, y, placeX(line.text.size()) - 2, y, app_.c.colWhite);
                return y + 3;
            case Style::Result:
                y += 2;
                for (const std::string& part : wrapped(line, width)) {
                    m_.drawText(y, x + 10, app_.c.colYellow, kResultFont, 1, part);
                    y += kResultPitch;
                }
                return y;
        }
        return y;
    }

    int paint(int x, int y, int bottom) const {
        // Body lines are indented by 10 pixels and the heading is not, so their widths differ by
        // 10.
        const int fullWidth = kRightEdge - x - 10;
        const std::vector<std::string> heading =
            wrappedLines(m_.kit(), kTextFont, 0, solution_.heading, kRightEdge - x);
        for (const std::string& part : heading) {
            m_.drawText(y, x, app_.c.colLightBlue, kTextFont, 0, part);
            y += kTextPitch;
        }
        y += 3;
        int total = 0;
        for (const SolutionLine& line : solution_.lines) total += heightOf(line, fullWidth);
        if (y + total <= bottom) {
            for (const SolutionLine& line : solution_.lines) y = draw(line, x, y, fullWidth);
            return y;
        }
        // Two columns: the left one as full as it goes, the rest on the right.
        const int columnWidth = (kRightEdge - x - kColumnGap) / 2 - 10;
        // For x = 20 the columns are 285 wide and the second starts at 335: its indented text ends
        // at 335 + 10 + 285 = 630, the right edge.
        const int secondX = x + columnWidth + 10 + kColumnGap;
        const int top = y;
        int lowest = y;
        int columnX = x;
        for (const SolutionLine& line : solution_.lines) {
            // Heights are taken again at the column width, where texts may wrap into more parts.
            // The test on columnX lets the change of column happen only once.
            if (columnX == x && y + heightOf(line, columnWidth) > bottom) {
                lowest = y;
                columnX = secondX;
                y = top;
            }
            y = draw(line, columnX, y, columnWidth);
        }
        // Either column may be the taller one, so the left one's end was kept at the change.
        return std::max(lowest, y);
    }

private:
    screens::App& app_;
    gfx::Machine& m_;
    // Held by reference, so the solution must outlive the painter, which here lasts for one call.
    const WorkedSolution& solution_;
    int widest_ = 0;
};

}  // namespace

int drawWorkedSolution(screens::App& app, int x, int y, const WorkedSolution& solution,
                       int bottom) {
    return SolutionPainter(app, solution).paint(x, y, bottom);
}

}  // namespace exercises
