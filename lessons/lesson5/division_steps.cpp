#include "lessons/lesson5/division_steps.h"

namespace lesson5 {

namespace {

// A subtraction row: "-" at x 327 and the divisor right-aligned at x0.
std::vector<WorkingItem> subtract(int y, int divisorX) {
    return {{327, y, "-"}, {divisorX, y, "1101"}};
}

template <class... Parts>
std::vector<WorkingItem> rows(Parts... parts) {
    std::vector<WorkingItem> out;
    (out.insert(out.end(), parts.begin(), parts.end()), ...);
    return out;
}

using Items = std::vector<WorkingItem>;

}  // namespace

const std::array<DivisionStep, 8>& divisionSteps() {
    static const std::array<DivisionStep, 8> steps = {{
        {{{625, 416, 638, 427}},
         440,
         rows(Items{{445, 426, "1"}}, subtract(438, 415),
              Items{{395, 450, "", 451, 450}, {395, 452, "000000"}}),
         "1",
         {454, 443, 589, 284},
         true,
         445,
         418,
         447,
         416},
        {{{625, 390, 638, 401}},
         416,
         rows(Items{{435, 400, "1"}}, subtract(412, 405),
              Items{{385, 424, "", 441, 424}, {395, 426, "00110"}}),
         "1",
         {444, 417, 579, 284},
         true,
         435,
         392,
         437,
         390},
        {{{625, 364, 638, 375}},
         390,
         rows(Items{{425, 374, "0"}}, subtract(386, 395),
              Items{{375, 398, "", 431, 398}, {385, 400, "01001"}}),
         "1",
         {434, 391, 569, 284},
         true,
         425,
         366,
         427,
         364},
        {{{625, 340, 638, 351}},
         364,
         rows(Items{{375, 348, "11000"}}, subtract(360, 385),
              Items{{375, 372, "", 421, 372}, {375, 374, "01011"}}),
         "1",
         {424, 365, 559, 284},
         true,
         415,
         340,
         417,
         338},
        {{{625, 328, 638, 339}},
         340,
         Items{{405, 336, "0"}},
         "0",
         {414, 342, 549, 284},
         true,
         405,
         328,
         407,
         326},
        {{{625, 301, 638, 312}},
         328,
         rows(Items{{355, 310, "10011"}}, subtract(322, 365),
              Items{{354, 334, "", 401, 334}, {355, 336, "00110"}}),
         "1",
         {404, 328, 539, 284},
         true,
         395,
         302,
         397,
         300},
        {{{625, 289, 638, 300}},
         301,
         Items{{385, 298, "1"}},
         "0",
         {394, 304, 529, 284},
         true,
         385,
         290,
         387,
         288},
        {{{321, 282, 638, 462}, {625, 272, 638, 383}},
         289,
         rows(subtract(284, 345), Items{{334, 296, "", 381, 296}, {335, 298, "00100"}}),
         "1",
         {384, 290, 519, 284},
         false,
         0,
         0,
         0,
         0},
    }};
    return steps;
}

}  // namespace lesson5
