// A scanline fill. Pixels of the region that already have the fill colour
// must not stop it, so the region is first marked with a value that no
// colour index has and remembered as runs; the runs then take the colour.
// Each run looks at the row it was reached from only where it reaches
// beyond the run it came from, and the rows are searched eight pixels at a
// time, so a fill costs little more than writing its pixels twice.
#include "gfx/flood_fill.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace gfx {

namespace {

constexpr uint8_t kReached = 0x80;  // no colour index: already in the region

constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr uint64_t kEachByte = 0x0101010101010101ull;

// One row of the surface and the test whether a pixel still belongs to the
// region: neither border nor reached.
class Row {
public:
    Row(uint8_t* pixels, uint8_t border)
        : p_(pixels),
          border_(border),
          borderBytes_(border * kEachByte),
          reachedBytes_(kReached * kEachByte) {}

    bool open(int x) const { return p_[x] != border_ && p_[x] != kReached; }

    // The first x in [x, end) that is open (wanted = true) or closed
    // (wanted = false); end if there is none.
    int find(int x, int end, bool wanted) const {
        if constexpr (std::endian::native == std::endian::little) {
            for (; x + 8 <= end; x += 8) {
                uint64_t word;
                std::memcpy(&word, p_ + x, sizeof word);
                const uint64_t openBits = openBytes(word);
                const uint64_t hits = wanted ? openBits : ~openBits & ~kLow7;
                if (hits != 0) return x + std::countr_zero(hits) / 8;
            }
        }
        while (x < end && open(x) != wanted) ++x;
        return x;
    }

    void mark(int left, int right) {
        std::memset(p_ + left, kReached, std::size_t(right - left + 1));
    }

private:
    // The top bit of every byte of `word` that is open, exactly (no carry
    // crosses a byte).
    uint64_t openBytes(uint64_t word) const {
        const auto nonZero = [](uint64_t v) { return ((v & kLow7) + kLow7) | v; };
        return nonZero(word ^ borderBytes_) & nonZero(word ^ reachedBytes_) & ~kLow7;
    }

    uint8_t* p_;
    uint8_t border_;
    uint64_t borderBytes_, reachedBytes_;
};

}  // namespace

void FloodFill::fill(Surface& surface, int x, int y, uint8_t fill, uint8_t border) {
    uint8_t* const pixels = surface.pixels.data();
    const auto rowAt = [&](int row) { return Row(pixels + Surface::indexOf(0, row), border); };
    jobs_.clear();
    spans_.clear();

    // Marks the run through x0 in `row`, whose pixel x0 is open, and
    // remembers it; returns its two ends.
    const auto takeRun = [&](Row& r, int row, int x0) {
        int left = x0;
        while (left > 0 && r.open(left - 1)) --left;
        const int right = r.find(x0, kWidth, false) - 1;
        r.mark(left, right);
        spans_.push_back({static_cast<int>(Surface::indexOf(left, row)), right - left + 1});
        return std::pair{left, right};
    };

    {
        Row r = rowAt(y);
        const auto [left, right] = takeRun(r, y, x);
        jobs_.push_back({y - 1, left, right, -1});
        jobs_.push_back({y + 1, left, right, 1});
    }
    while (!jobs_.empty()) {
        const Job job = jobs_.back();
        jobs_.pop_back();
        if (job.y < 0 || job.y >= kHeight) continue;
        Row r = rowAt(job.y);
        for (int at = job.left; at <= job.right;) {
            at = r.find(at, job.right + 1, true);
            if (at > job.right) break;
            const auto [left, right] = takeRun(r, job.y, at);
            jobs_.push_back({job.y + job.dir, left, right, job.dir});
            // Back towards the row it came from, only beyond the run there.
            if (left < job.left) jobs_.push_back({job.y - job.dir, left, job.left - 1, -job.dir});
            if (right > job.right)
                jobs_.push_back({job.y - job.dir, job.right + 1, right, -job.dir});
            at = right + 1;
        }
    }

    for (const Span& s : spans_) std::memset(pixels + s.start, fill, std::size_t(s.length));
}

}  // namespace gfx
