#include "lessons/lesson11/circles_description.h"

#include <vector>

namespace lesson11 {

namespace {

namespace hm = screens::hamming;

// "a", "a und b", "a, b und c".
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " und " : ", ";
        text += items[i];
    }
    return text;
}

// The circles of the check bits a position's number is made of.
std::string circlesOf(int position) {
    std::vector<std::string> circles;
    for (int check = 1; check <= 4; check *= 2)
        if (position & check) circles.push_back("p" + std::to_string(check));
    return circles.size() == 1 ? "nur " + circles.front() : listed(circles);
}

}  // namespace

std::string describeCircles(const HammingLesson& s) {
    const unsigned received = s.received();
    std::vector<std::string> bits, flipped;
    for (int p = 1; p <= hm::kPositions; ++p) {
        const std::string place = "Stelle " + std::to_string(p);
        bits.push_back(place + " (" + circlesOf(p) + ") " + std::to_string(hm::bitAt(received, p)));
        if (hm::bitAt(s.flipped, p) != 0) flipped.push_back(place);
    }
    std::string text = "Kreise p1, p2 und p4 mit den empfangenen Bits: " + listed(bits);
    if (!flipped.empty()) text += "; rot hinterlegt: " + listed(flipped);
    // The overall parity bit stands below the circles, in red once flipped.
    if (s.extended && hm::bitAt(s.flipped, hm::kOverallPosition) != 0) text += "; Stelle 8 rot";
    return text;
}

}  // namespace lesson11
