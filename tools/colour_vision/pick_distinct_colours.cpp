// Searches the 64 colours of the surface for the colours of the scheme that
// every pupil can read (white background), over the pairs and texts listed
// in shell/colour_roles.h:
//   - every pair at least 20 apart (CIEDE2000) for normal vision and under
//     simulated protanopia, deuteranopia and tritanopia;
//   - every text at least 4.5:1 against its ground;
//   - the colours that screen texts name keep their colour;
//   - at most 14 colours besides white, which the 16 colour indices hold
//     (index 0 and 15 are both the background).
// Among the colourings that keep these, it takes the one that looks most
// like the white colour scheme (c), so that red stays red and green green as
// far as the pairs allow; between equally close ones, the one whose worst
// margin is largest. The search is a hill climb from many random starts with
// a fixed seed, so every run prints the same table.
//     pick-distinct-colours            prints the table and its figures
//     pick-distinct-colours --measure  prints the figures of every scheme
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/surface.h"
#include "shell/colour_roles.h"
#include "shell/colour_schemes.h"
#include "tools/colour_vision/colour_vision.h"

namespace {

using colour_vision::contrastRatio;
using colour_vision::worstDifference;
using screens::ColourScheme;

constexpr double kLeastDifference = 20;
constexpr double kLeastContrast = 4.5;
constexpr int kBackgroundCode = 63;
constexpr int kFreeIndices = 14;  // 1 .. 14
constexpr int kStarts = 400;
// The search aims a little above the least values, so that no pair or text
// sits right at the edge.
constexpr double kAimedMargin = 1.05;

struct NamedSlot {
    shell::Slot slot;
    const char* name;
};

constexpr NamedSlot kSlots[] = {
    {&ColourScheme::colWhite, "colWhite"},
    {&ColourScheme::colYellow, "colYellow"},
    {&ColourScheme::colBlue, "colBlue"},
    {&ColourScheme::colRed, "colRed"},
    {&ColourScheme::colGreen, "colGreen"},
    {&ColourScheme::colMagenta, "colMagenta"},
    {&ColourScheme::colBrown, "colBrown"},
    {&ColourScheme::colDarkGray, "colDarkGray"},
    {&ColourScheme::colLightBlue, "colLightBlue"},
    {&ColourScheme::colLightGreen, "colLightGreen"},
    {&ColourScheme::colX17, "colX17"},
    {&ColourScheme::colX18, "colX18"},
    {&ColourScheme::colX19, "colX19"},
    {&ColourScheme::colX20, "colX20"},
    {&ColourScheme::colX21, "colX21"},
    {&ColourScheme::colX44, "colX44"},
    {&ColourScheme::colTitleBar, "colTitleBar"},
    {&ColourScheme::colTitleText, "colTitleText"},
    {&ColourScheme::colFooterBar, "colFooterBar"},
};
constexpr int kSlotCount = static_cast<int>(std::size(kSlots));

// The variable of a slot, or -1 for colBackground, which stays white.
int variableOf(shell::Slot slot) {
    for (int i = 0; i < kSlotCount; ++i)
        if (kSlots[i].slot == slot) return i;
    return -1;
}

// The code a screen text names for the variable's slot, or -1.
int namedCode(int variable) {
    for (const auto& n : shell::kColoursNamedOnScreen)
        if (variableOf(n.slot) == variable) return n.code;
    return -1;
}

struct Constraint {
    int first, second;  // variables, -1 for the background
    bool isText;
    std::string_view where;
};

std::vector<Constraint> constraints() {
    std::vector<Constraint> out;
    for (const auto& p : shell::kColoursToTellApart)
        out.push_back({variableOf(p.first), variableOf(p.second), false, p.where});
    for (const auto& t : shell::kTextColours)
        out.push_back({variableOf(t.text), variableOf(t.ground), true, t.where});
    return out;
}

// The worst vision's difference and the contrast of every pair of codes.
class Tables {
public:
    Tables() {
        for (int a = 0; a < 64; ++a)
            for (int b = 0; b < 64; ++b) {
                const uint32_t ra = gfx::Palette::rgbOfCode(a), rb = gfx::Palette::rgbOfCode(b);
                difference_[at(a, b)] = worstDifference(ra, rb).difference;
                normal_[at(a, b)] =
                    colour_vision::differenceUnder(colour_vision::Vision::Normal, ra, rb);
                contrast_[at(a, b)] = contrastRatio(ra, rb);
            }
    }
    double difference(int a, int b) const { return difference_[at(a, b)]; }
    double contrast(int a, int b) const { return contrast_[at(a, b)]; }
    double normalDifference(int a, int b) const { return normal_[at(a, b)]; }

private:
    static std::size_t at(int a, int b) { return static_cast<std::size_t>(64 * a + b); }
    std::array<double, 64 * 64> difference_{}, contrast_{}, normal_{};
};

using Codes = std::array<int, kSlotCount>;

int codeOf(const Codes& codes, int variable) {
    return variable < 0 ? kBackgroundCode : codes[static_cast<std::size_t>(variable)];
}

bool fitsTheIndices(const Codes& codes) {
    std::vector<int> used;
    for (int code : codes)
        if (code != kBackgroundCode && std::find(used.begin(), used.end(), code) == used.end())
            used.push_back(code);
    return static_cast<int>(used.size()) <= kFreeIndices;
}

// How far the colours are from those of scheme c: the sum of the
// differences for normal vision, slot by slot.
double distanceFromSchemeC(const Codes& codes, const Tables& t) {
    double sum = 0;
    for (int v = 0; v < kSlotCount; ++v) {
        const int index = shell::kSchemeWhiteColour.*kSlots[v].slot & 15;
        const int code = index == 0 ? kBackgroundCode : gfx::kStandardPalette[std::size_t(index)];
        sum += t.normalDifference(codes[static_cast<std::size_t>(v)], code);
    }
    return sum;
}

// Every constraint's margin (1 = just kept), worst first.
std::vector<double> margins(const Codes& codes, const std::vector<Constraint>& all,
                            const Tables& t) {
    std::vector<double> out;
    out.reserve(all.size());
    for (const Constraint& c : all) {
        const int a = codeOf(codes, c.first), b = codeOf(codes, c.second);
        out.push_back(c.isText ? t.contrast(a, b) / kLeastContrast
                               : t.difference(a, b) / kLeastDifference);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Better is: fewer and smaller shortfalls (worst first), then closer to
// scheme c, then larger margins (worst first).
struct Score {
    std::vector<double> shortfalls;  // margins capped at kAimedMargin
    double distance = 0;
    std::vector<double> margins;

    bool operator>(const Score& o) const {
        if (shortfalls != o.shortfalls) return shortfalls > o.shortfalls;
        if (distance != o.distance) return distance < o.distance;
        return margins > o.margins;
    }
};

Score scoreOf(const Codes& codes, const std::vector<Constraint>& all, const Tables& t) {
    Score s{{}, distanceFromSchemeC(codes, t), margins(codes, all, t)};
    for (double m : s.margins) s.shortfalls.push_back(std::min(m, kAimedMargin));
    return s;
}

Codes climb(Codes codes, const std::vector<Constraint>& all, const Tables& t, std::mt19937& rng) {
    Score score = scoreOf(codes, all, t);
    std::array<int, kSlotCount> order{};
    for (int i = 0; i < kSlotCount; ++i) order[static_cast<std::size_t>(i)] = i;
    for (bool improved = true; improved;) {
        improved = false;
        std::shuffle(order.begin(), order.end(), rng);
        for (int v : order) {
            if (namedCode(v) >= 0) continue;
            auto& code = codes[static_cast<std::size_t>(v)];
            const int kept = code;
            int best = kept;
            for (int candidate = 0; candidate < 64; ++candidate) {
                code = candidate;
                if (!fitsTheIndices(codes)) continue;
                Score s = scoreOf(codes, all, t);
                if (s > score) {
                    score = std::move(s);
                    best = candidate;
                }
            }
            code = best;
            improved = improved || best != kept;
        }
    }
    return codes;
}

Codes search(const std::vector<Constraint>& all, const Tables& t) {
    std::mt19937 rng(20091);
    std::uniform_int_distribution<int> anyCode(0, 63);
    Codes best{};
    std::optional<Score> bestScore;
    for (int start = 0; start < kStarts; ++start) {
        Codes codes{};
        do {
            for (int v = 0; v < kSlotCount; ++v) {
                const int named = namedCode(v);
                codes[static_cast<std::size_t>(v)] = named >= 0 ? named : anyCode(rng);
            }
        } while (!fitsTheIndices(codes));
        codes = climb(codes, all, t, rng);
        Score score = scoreOf(codes, all, t);
        if (!bestScore || score > *bestScore) {
            bestScore = std::move(score);
            best = codes;
        }
    }
    return best;
}

// The scheme of the codes: white background on indices 0 and 15, the other
// colours on indices 1, 2, ... in the order of the slots; unused indices
// keep their standard colours.
ColourScheme schemeOf(const Codes& codes) {
    ColourScheme s;
    s.colBackground = kBackgroundCode;
    s.palette[15] = kBackgroundCode;
    int next = 1;
    for (int v = 0; v < kSlotCount; ++v) {
        const int code = codes[static_cast<std::size_t>(v)];
        int index = code == kBackgroundCode ? 15 : 0;
        for (int i = 1; i < next && index == 0; ++i)
            if (s.palette[static_cast<std::size_t>(i)] == code) index = i;
        if (index == 0) {
            index = next++;
            s.palette[static_cast<std::size_t>(index)] = static_cast<uint8_t>(code);
        }
        s.*kSlots[v].slot = index;
    }
    return s;
}

const char* nameOf(shell::Slot slot) {
    if (slot == &ColourScheme::colBackground) return "colBackground";
    return kSlots[variableOf(slot)].name;
}

std::string rgbText(uint32_t rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "(%u,%u,%u)", rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
    return text;
}

// The worst pair and the worst contrast of a scheme over the listed roles.
void printFigures(const char* name, const ColourScheme& s) {
    const shell::SlotPair* worstPair = nullptr;
    colour_vision::WorstDifference worst{1e9};
    for (const auto& p : shell::kColoursToTellApart) {
        const auto d = worstDifference(s.rgbOf(s.*p.first), s.rgbOf(s.*p.second));
        if (d.difference < worst.difference) {
            worst = d;
            worstPair = &p;
        }
    }
    const shell::TextOnGround* worstText = nullptr;
    double contrast = 1e9;
    for (const auto& t : shell::kTextColours) {
        const double c = contrastRatio(s.rgbOf(s.*t.text), s.rgbOf(s.*t.ground));
        if (c < contrast) {
            contrast = c;
            worstText = &t;
        }
    }
    std::printf("%s: worst pair %.1f (%s, %s %s against %s %s: %.*s)\n", name, worst.difference,
                std::string(colour_vision::nameOf(worst.vision)).c_str(), nameOf(worstPair->first),
                rgbText(s.rgbOf(s.*worstPair->first)).c_str(), nameOf(worstPair->second),
                rgbText(s.rgbOf(s.*worstPair->second)).c_str(), int(worstPair->where.size()),
                worstPair->where.data());
    std::printf("%s: worst contrast %.2f:1 (%s %s on %s %s: %.*s)\n", name, contrast,
                nameOf(worstText->text), rgbText(s.rgbOf(s.*worstText->text)).c_str(),
                nameOf(worstText->ground), rgbText(s.rgbOf(s.*worstText->ground)).c_str(),
                int(worstText->where.size()), worstText->where.data());

    // The two figures the user documentation quotes for every scheme.
    const auto da = worstDifference(s.rgbOf(s.colRed), s.rgbOf(s.colGreen));
    std::printf("%s: lesson 7's original signal against its D/A output %.1f (%s)\n", name,
                da.difference, std::string(colour_vision::nameOf(da.vision)).c_str());
    const shell::TextOnGround* weakest = nullptr;
    double onBackground = 1e9;
    for (const auto& t : shell::kTextColours) {
        if (t.ground != &ColourScheme::colBackground) continue;
        const double c = contrastRatio(s.rgbOf(s.*t.text), s.rgbOf(s.colBackground));
        if (c < onBackground) {
            onBackground = c;
            weakest = &t;
        }
    }
    std::printf("%s: weakest text colour on the screen background %.2f:1 (%s %s)\n", name,
                onBackground, nameOf(weakest->text), rgbText(s.rgbOf(s.*weakest->text)).c_str());
}

void printTable(const ColourScheme& s) {
    std::printf("inline constexpr screens::ColourScheme kSchemeWhiteDistinct{\n");
    std::printf("    .colWhite = %d,\n    .colBackground = %d,\n", s.colWhite, s.colBackground);
    for (int v = 1; v < kSlotCount; ++v)
        std::printf("    .%s = %d,\n", kSlots[v].name, s.*kSlots[v].slot);
    std::printf("    .palette = {");
    for (std::size_t i = 0; i < s.palette.size(); ++i)
        std::printf("%s%d", i ? ", " : "", int(s.palette[i]));
    std::printf("},\n    .shapeCues = true,\n};\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--measure") {
        printFigures("RETURN", shell::kSchemeFullColour);
        printFigures("c", shell::kSchemeWhiteColour);
        printFigures("f", shell::kSchemeBlackColour);
        printFigures("s", shell::kSchemeWhiteMono);
        printFigures("w", shell::kSchemeBlackMono);
        printFigures("b", shell::kSchemeWhiteDistinct);
        return 0;
    }
    const Tables tables;
    const auto all = constraints();
    const ColourScheme scheme = schemeOf(search(all, tables));
    printTable(scheme);
    printFigures("found", scheme);
    return 0;
}
