// The eight steps of division example 2 (2275 : 13 = 175) as fixed data.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace lesson5 {

struct Box {
    int x1, y1, x2, y2;
};

// Something drawn in the working rows: digits one every 10 pixels from x
// (font 35, colWhite), or a solid line when `digitsOrLine` is empty.
struct WorkingItem {
    int x, y;
    std::string_view digitsOrLine;
    int x2 = 0, y2 = 0;  // the line's end
};

struct DivisionStep {
    std::vector<Box> clears;
    int markerY;
    std::vector<WorkingItem> working;
    std::string_view quotientDigit;
    Box connector;  // dotted white: a horizontal and a vertical line meeting at (x2, y1)
    bool broughtDown;
    int arrowX, arrowY, lineX, lineEndY;  // brown arrow and dotted line from y 284
};

// Index 0 is step 1, index 7 step 8; the steps run from 8 down to 1.
const std::array<DivisionStep, 8>& divisionSteps();

}  // namespace lesson5
