/*
 * Holds the positions and digits for working through 2275 : 13; nothing is calculated here. Taken
 * from the last entry to the first, 10001 - 1101 leaves 100, the next digit makes 1001 and gives
 * quotient digit 0, the one after makes 10011 and gives 1, and so on to 10101111 = 175. Entries
 * with quotient digit 0 hold just the digit brought down, without a subtraction. After the first
 * step drawn, each clear box starts at the marker height of the step before, so the two must be
 * changed together.
 */
#include "lessons/lesson5/division_steps.h"

namespace lesson5 {

namespace {

// A subtraction row: "-" at x 327 and the divisor right-aligned at x0.
std::vector<WorkingItem> subtract(int y, int divisorX) {
    // divisorX is the place of the first divisor digit. With digits 10 apart, 345 puts the last
    // one at 375, below the fifth digit of the dividend, which starts at 335.
    return {{327, y, "-"}, {divisorX, y, "1101"}};
}

template <class... Parts>
std::vector<WorkingItem> rows(Parts... parts) {
    // The fold appends the parts in the order of the arguments, which is also the order in which
    // stepDivision draws them.
    std::vector<WorkingItem> out;
    (out.insert(out.end(), parts.begin(), parts.end()), ...);
    return out;
}

using Items = std::vector<WorkingItem>;

}  // namespace

const std::array<DivisionStep, 8>& divisionSteps() {
    // Built once, on the first call, so the returned reference stays valid until the program ends.
    // The texts are string_views and own nothing: a new entry must use a literal or other lasting
    // text, since a temporary string would leave it dangling.
    static const std::array<DivisionStep, 8> steps = {{
        {.clears = {{625, 416, 638, 427}},
         .markerY = 440,
         .working = rows(Items{{445, 426, "1"}}, subtract(438, 415),
                         Items{{395, 450, "", 451, 450}, {395, 452, "000000"}}),
         .quotientDigit = "1",
         .connector = {454, 443, 589, 284},
         .broughtDown = true,
         .arrowX = 445,
         .arrowY = 418,
         .lineX = 447,
         .lineEndY = 416},
        {.clears = {{625, 390, 638, 401}},
         .markerY = 416,
         .working = rows(Items{{435, 400, "1"}}, subtract(412, 405),
                         Items{{385, 424, "", 441, 424}, {395, 426, "00110"}}),
         .quotientDigit = "1",
         .connector = {444, 417, 579, 284},
         .broughtDown = true,
         .arrowX = 435,
         .arrowY = 392,
         .lineX = 437,
         .lineEndY = 390},
        {.clears = {{625, 364, 638, 375}},
         .markerY = 390,
         .working = rows(Items{{425, 374, "0"}}, subtract(386, 395),
                         Items{{375, 398, "", 431, 398}, {385, 400, "01001"}}),
         .quotientDigit = "1",
         .connector = {434, 391, 569, 284},
         .broughtDown = true,
         .arrowX = 425,
         .arrowY = 366,
         .lineX = 427,
         .lineEndY = 364},
        {.clears = {{625, 340, 638, 351}},
         .markerY = 364,
         .working = rows(Items{{375, 348, "11000"}}, subtract(360, 385),
                         Items{{375, 372, "", 421, 372}, {375, 374, "01011"}}),
         .quotientDigit = "1",
         .connector = {424, 365, 559, 284},
         .broughtDown = true,
         .arrowX = 415,
         .arrowY = 340,
         .lineX = 417,
         .lineEndY = 338},
        {.clears = {{625, 328, 638, 339}},
         .markerY = 340,
         .working = Items{{405, 336, "0"}},
         .quotientDigit = "0",
         .connector = {414, 342, 549, 284},
         .broughtDown = true,
         .arrowX = 405,
         .arrowY = 328,
         .lineX = 407,
         .lineEndY = 326},
        {.clears = {{625, 301, 638, 312}},
         .markerY = 328,
         .working = rows(Items{{355, 310, "10011"}}, subtract(322, 365),
                         Items{{354, 334, "", 401, 334}, {355, 336, "00110"}}),
         .quotientDigit = "1",
         .connector = {404, 328, 539, 284},
         .broughtDown = true,
         .arrowX = 395,
         .arrowY = 302,
         .lineX = 397,
         .lineEndY = 300},
        {.clears = {{625, 289, 638, 300}},
         .markerY = 301,
         .working = Items{{385, 298, "1"}},
         .quotientDigit = "0",
         .connector = {394, 304, 529, 284},
         .broughtDown = true,
         .arrowX = 385,
         .arrowY = 290,
         .lineX = 387,
         .lineEndY = 288},
        {.clears = {{321, 282, 638, 462}, {625, 272, 638, 383}},
         .markerY = 289,
         .working = rows(subtract(284, 345), Items{{334, 296, "", 381, 296}, {335, 298, "00100"}}),
         .quotientDigit = "1",
         .connector = {384, 290, 519, 284},
         .broughtDown = false,
         .arrowX = 0,
         .arrowY = 0,
         .lineX = 0,
         .lineEndY = 0},
    }};
    return steps;
}

}  // namespace lesson5
