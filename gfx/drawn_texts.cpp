#include "gfx/drawn_texts.h"

#include <algorithm>
#include <utility>

namespace gfx {

namespace {

// A vertical line at least this long parts the screen into columns; the
// frame's edges part nothing.
constexpr int kSeparatorLength = 120;
constexpr int kFrameEdge = 2;
constexpr int kRightFrameEdge = 637;

int middleX(const DrawnText& t) { return (t.x1 + t.x2) / 2; }
int middleY(const DrawnText& t) { return (t.y1 + t.y2) / 2; }

}  // namespace

void DrawnTexts::clear() {
    texts_.clear();
    covered_.clear();
    separators_.clear();
    for (std::string& note : notes_) note.clear();
    ++generation_;
    ++screens_;
}

void DrawnTexts::add(DrawnText text) {
    noteChange(Change::Kind::Add, text);
    // Texts are transparent: one drawn over another hides nothing, only the
    // same text drawn again in its place takes the place of the first.
    removeIf([&](std::size_t i) {
        const DrawnText& t = texts_[i];
        return t.x1 == text.x1 && t.y1 == text.y1 && t.font == text.font && t.text == text.text;
    });
    texts_.push_back(std::move(text));
    covered_.emplace_back();
    ++generation_;
}

void DrawnTexts::erase(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    noteChange(Change::Kind::Erase, {.x1 = left, .y1 = top, .x2 = right, .y2 = bottom, .text = {}});
    // A text goes once boxes over at least half its height have covered
    // half its columns: one box over it, or one behind each of its digits.
    const bool removed = removeIf([&](std::size_t i) {
        const DrawnText& t = texts_[i];
        const int from = std::max(t.x1, left), to = std::min(t.x2, right);
        const int h = std::min(t.y2, bottom) - std::max(t.y1, top) + 1;
        if (from > to || 2 * h < t.y2 - t.y1 + 1) return false;
        std::vector<bool>& columns = covered_[i];
        columns.resize(static_cast<std::size_t>(t.x2 - t.x1 + 1));
        for (int x = from; x <= to; ++x) columns[static_cast<std::size_t>(x - t.x1)] = true;
        const auto n = std::count(columns.begin(), columns.end(), true);
        return 2 * n >= static_cast<long>(columns.size());
    });
    if (removed) ++generation_;
}

void DrawnTexts::addSeparator(int x, int y1, int y2) {
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (bottom - top < kSeparatorLength || x <= kFrameEdge || x >= kRightFrameEdge) return;
    noteChange(Change::Kind::Separator, {.x1 = x, .y1 = top, .x2 = x, .y2 = bottom, .text = {}});
    separators_.push_back({x, top, bottom});
    ++generation_;
}

void DrawnTexts::setNote(ScreenNote kind, std::string utf8) {
    std::string& note = notes_[static_cast<std::size_t>(kind)];
    if (note == utf8) return;
    note = std::move(utf8);
    ++generation_;
}

// The separators' ends cut the screen into bands, top to bottom; within a
// band the separators that cross it part it into columns, left to right;
// within a column the texts form lines.
std::vector<const DrawnText*> DrawnTexts::inReadingOrder() const {
    std::vector<int> cuts;
    for (const Separator& s : separators_) {
        cuts.push_back(s.y1);
        cuts.push_back(s.y2 + 1);
    }
    std::sort(cuts.begin(), cuts.end());
    struct Placed {
        const DrawnText* text;
        long band, column;
    };
    std::vector<Placed> placed;
    placed.reserve(texts_.size());
    for (const DrawnText& t : texts_) {
        const int y = middleY(t), x = middleX(t);
        const long band = std::upper_bound(cuts.begin(), cuts.end(), y) - cuts.begin();
        const long column =
            std::count_if(separators_.begin(), separators_.end(),
                          [&](const Separator& s) { return s.y1 <= y && y <= s.y2 && s.x < x; });
        placed.push_back({&t, band, column});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.column != b.column) return a.column < b.column;
        return a.text->y1 < b.text->y1;
    });
    // Lines: a text whose middle lies within the first text of the line
    // belongs to it; each line is read left to right.
    std::vector<const DrawnText*> order;
    order.reserve(placed.size());
    for (std::size_t i = 0; i < placed.size();) {
        std::size_t end = i + 1;
        const DrawnText& first = *placed[i].text;
        while (end < placed.size() && placed[end].band == placed[i].band &&
               placed[end].column == placed[i].column && middleY(*placed[end].text) <= first.y2)
            ++end;
        const std::size_t lineStart = order.size();
        for (std::size_t k = i; k < end; ++k) order.push_back(placed[k].text);
        std::stable_sort(order.begin() + static_cast<long>(lineStart), order.end(),
                         [](const DrawnText* a, const DrawnText* b) { return a->x1 < b->x1; });
        i = end;
    }
    return order;
}

template <class Test>
bool DrawnTexts::removeIf(Test test) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        if (test(i)) continue;
        if (kept != i) {
            texts_[kept] = std::move(texts_[i]);
            covered_[kept] = std::move(covered_[i]);
        }
        ++kept;
    }
    const bool removed = kept != texts_.size();
    texts_.resize(kept);
    covered_.resize(kept);
    return removed;
}

void DrawnTexts::noteChange(Change::Kind kind, const DrawnText& text) {
    if (!recordingFrom_.empty()) recorded_.push_back({kind, text});
}

void DrawnTexts::startRecording() { recordingFrom_.push_back(recorded_.size()); }

std::vector<DrawnTexts::Change> DrawnTexts::stopRecording() {
    if (recordingFrom_.empty()) return {};
    const std::size_t from = recordingFrom_.back();
    recordingFrom_.pop_back();
    std::vector<Change> changes(recorded_.begin() + static_cast<long>(from), recorded_.end());
    if (recordingFrom_.empty()) recorded_.clear();
    return changes;
}

void DrawnTexts::replay(std::span<const Change> changes) {
    for (const Change& c : changes) {
        const DrawnText& t = c.text;
        switch (c.kind) {
            case Change::Kind::Add: add(t); break;
            case Change::Kind::Erase: erase(t.x1, t.y1, t.x2, t.y2); break;
            case Change::Kind::Separator: addSeparator(t.x1, t.y1, t.y2); break;
        }
    }
}

}  // namespace gfx
