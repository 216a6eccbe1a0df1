#include <array>
#include <string>

#include "lessons/lesson11/circles_description.h"
#include "lessons/lesson11/lesson11_parts.h"
#include "screens/hamming_code.h"

namespace lesson11 {

namespace {

namespace hm = screens::hamming;

constexpr int kRadius = 44;
// The centres of the circles of p1 (upper left), p2 (upper right) and p4
// (below).
constexpr int kAx = 497, kAy = 82;
constexpr int kBx = kAx + 66, kBy = kAy;
constexpr int kCx = kAx + 33, kCy = kAy + 57;
constexpr int kLeft = 438, kTop = 19, kRight = 638, kBottom = 186;

struct Place {
    int x, y;                 // the middle of the bit
    bool labelBelow = false;  // its number under it, not beside it
};

// Where each position stands: in the region of exactly the circles of the
// check bits its number is made of (5 = 4 + 1: in p4's and p1's circle).
constexpr std::array<Place, hm::kPositions> kPlaces{{
    {kAx - 20, kAy - 8},         // 1: p1 only
    {kBx + 20, kBy - 8},         // 2: p2 only
    {kAx + 33, kAy - 18, true},  // 3: p1 and p2, where the two arcs leave no room beside
    {kCx, kCy + 22},             // 4: p4 only
    {kAx + 6, kAy + 36},         // 5: p1 and p4
    {kBx - 6, kBy + 36},         // 6: p2 and p4
    {kAx + 33, kAy + 20},        // 7: all three
}};

struct CircleOf {
    int checkPosition;
    int x, y;
    int labelX, labelY;  // of "p1: richtig" outside the circle
};

constexpr CircleOf kCircles[] = {
    {1, kAx, kAy, kLeft + 2, 22},
    {2, kBx, kBy, 566, 22},
    {4, kCx, kCy, 580, 172},
};

}  // namespace

void drawCircles(screens::App& app, const HammingLesson& s) {
    gfx::Machine& m = app.m;
    const screens::ColourScheme& c = app.c;
    m.line(kLeft, kTop, kRight, kBottom, c.colBackground, gfx::LineKind::FilledBox);
    const unsigned received = s.received();
    const auto checks = hm::checksOf(received);
    for (std::size_t i = 0; i < std::size(kCircles); ++i) {
        const CircleOf& circle = kCircles[i];
        const bool right = checks[i].right();
        const int colour = right ? c.colLightGreen : c.colRed;
        m.circle(circle.x, circle.y, kRadius, colour);
        m.drawText(circle.labelY, circle.labelX, colour, 35, 0,
                   "p" + std::to_string(circle.checkPosition) + (right ? ": richtig" : ": falsch"));
    }
    for (int p = 1; p <= hm::kPositions; ++p) {
        const Place& place = kPlaces[static_cast<std::size_t>(p - 1)];
        const std::string bit(1, hm::bitAt(received, p) != 0 ? '1' : '0');
        if (hm::bitAt(s.flipped, p) != 0) {
            m.line(place.x - 4, place.y - 6, place.x + 4, place.y + 5, c.colRed,
                   gfx::LineKind::FilledBox);
            m.drawText(place.y - 5, place.x - 2, c.colBackground, 31, 0, bit);
        } else {
            m.drawText(place.y - 5, place.x - 2, c.colWhite, 31, 0, bit);
        }
        if (place.labelBelow)
            m.drawText(place.y + 7, place.x - 2, c.colLightBlue, 32, 0, std::to_string(p));
        else
            m.drawText(place.y - 1, place.x + 6, c.colLightBlue, 32, 0, std::to_string(p));
    }
    if (s.extended) {
        const int bit = hm::bitAt(received, hm::kOverallPosition);
        m.drawText(172, kLeft + 2,
                   hm::bitAt(s.flipped, hm::kOverallPosition) ? c.colRed : c.colWhite, 35, 0,
                   "P (Stelle 8) = " + std::to_string(bit));
    }
    m.noteScreen(gfx::ScreenNote::Description, describeCircles(s));
}

}  // namespace lesson11
