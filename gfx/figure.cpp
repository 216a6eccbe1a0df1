// Figure strings: a small turtle language for pulse trains, ticks and
// arrows. The pen starts at the last referenced point and leaves it where
// it stops; its colour and rotation are shared by all figure strings.
//
// Malformed input is never an error: an unknown letter is skipped with its
// argument, a missing length means 1 pixel, out-of-range values are
// clamped or ignored, and every move ends at most kPenLimit pixels from
// the surface, so a line never costs more than its visible part.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "gfx/machine.h"
#include "gfx/numbers.h"

namespace gfx {

namespace {

// Far enough outside the surface for any figure, small enough that
// coordinate arithmetic never overflows.
constexpr long long kPenLimit = 1'000'000;
constexpr double kPi = 3.14159265358979323846;

struct Number {
    long long value = 0;
    bool signedForm = false;  // written with "+" or "-"
};

// Reads the commands of a figure string one character at a time.
class FigureReader {
public:
    explicit FigureReader(std::string_view s) : s_(s) {}

    bool atEnd() {
        skipFiller();
        return i_ >= s_.size();
    }
    char nextLetter() {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_++])));
    }

    // The letter at the reading position without taking it, 0 if none.
    char peekLetter() {
        skipFiller();
        if (i_ >= s_.size()) return 0;
        return static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_])));
    }

    // An optional sign followed by decimal digits. Without digits nothing
    // is taken. Long digit runs saturate instead of overflowing.
    std::optional<Number> number() {
        skipFiller();
        std::size_t j = i_;
        Number n;
        bool negative = false;
        if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) {
            n.signedForm = true;
            negative = s_[j] == '-';
            ++j;
            while (j < s_.size() && s_[j] == ' ') ++j;
        }
        if (j >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[j]))) return std::nullopt;
        while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) {
            n.value = std::min(n.value * 10 + (s_[j] - '0'), kPenLimit * 10);
            ++j;
        }
        i_ = j;
        if (negative) n.value = -n.value;
        return n;
    }

    bool take(char c) {
        skipFiller();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }

    // Skips one character that starts no command (a stray digit or comma).
    void skipOne() { ++i_; }

private:
    void skipFiller() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == ';')) ++i_;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// The unit step of a movement letter on the screen (y downward), or
// nothing for other letters.
std::optional<std::pair<int, int>> directionOf(char letter) {
    switch (letter) {
        case 'U': return std::pair{0, -1};
        case 'D': return std::pair{0, 1};
        case 'L': return std::pair{-1, 0};
        case 'R': return std::pair{1, 0};
        case 'E': return std::pair{1, -1};
        case 'F': return std::pair{1, 1};
        case 'G': return std::pair{-1, 1};
        case 'H': return std::pair{-1, -1};
        default: return std::nullopt;
    }
}

// One rotated component, rounded to the nearest pixel with halves to the
// even neighbour. The tiny errors of cos and sin are removed first, so
// that, say, 7 * cos 60 degrees counts as the half it is.
int roundRotated(double v) {
    const double cleaned = std::nearbyint(v * 1e9) / 1e9;
    return roundHalfEven(cleaned);
}

// (dx, dy) rotated by `degrees` counter-clockwise as seen on the screen.
std::pair<long long, long long> rotate(long long dx, long long dy, int degrees) {
    if (degrees % 360 == 0) return {dx, dy};
    const double a = degrees * kPi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // Moves are bounded far inside the range that a double holds exactly.
    const double x = static_cast<double>(dx), y = static_cast<double>(dy);
    return {roundRotated(x * c + y * s), roundRotated(-x * s + y * c)};
}

long long clampPen(long long v) { return std::clamp(v, -kPenLimit, kPenLimit); }

}  // namespace

void Machine::draw(std::string_view figureString) {
    FigureReader in(figureString);
    long long x = lastX_, y = lastY_;
    bool blind = false;   // B: the next movement does not draw
    bool noMove = false;  // N: the next movement returns the pen

    const auto moveTo = [&](long long nx, long long ny) {
        nx = clampPen(nx);
        ny = clampPen(ny);
        if (!blind)
            plainLine(static_cast<int>(x), static_cast<int>(y), static_cast<int>(nx),
                      static_cast<int>(ny), penColour_, 0xFFFF);
        if (!noMove) {
            x = nx;
            y = ny;
        }
        blind = noMove = false;
    };

    while (!in.atEnd()) {
        const char letter = in.peekLetter();
        if (!std::isalpha(static_cast<unsigned char>(letter))) {
            in.skipOne();  // a stray digit, sign or comma
            continue;
        }
        in.nextLetter();

        if (const auto dir = directionOf(letter)) {
            const auto n = in.number();
            const long long length = n ? std::clamp(n->value, -kPenLimit, kPenLimit) : 1;
            const auto [dx, dy] = rotate(dir->first * length, dir->second * length, penAngle_);
            moveTo(x + dx, y + dy);
        } else if (letter == 'M') {
            const auto mx = in.number();
            if (!mx || !in.take(',')) continue;  // malformed: skipped
            const auto my = in.number();
            if (!my) continue;
            if (mx->signedForm)
                moveTo(x + mx->value, y + my->value);
            else
                moveTo(mx->value, my->value);
        } else if (letter == 'B') {
            blind = true;
        } else if (letter == 'N') {
            noMove = true;
        } else if (letter == 'C') {
            if (const auto n = in.number()) penColour_ = static_cast<int>(n->value & 15);
        } else if (letter == 'T' && in.peekLetter() == 'A') {
            in.nextLetter();
            const auto n = in.number();
            if (n && n->value >= -360 && n->value <= 360) penAngle_ = static_cast<int>(n->value);
        } else {
            in.number();  // an unsupported command and its argument
        }
    }

    lastX_ = static_cast<int>(x);
    lastY_ = static_cast<int>(y);
    presentIfDue();
}

}  // namespace gfx
