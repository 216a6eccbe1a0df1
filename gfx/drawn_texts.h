// The texts the screen shows now, for a reader that cannot see the
// pixels: every drawn text with the rectangle it covers, what the screen
// says about itself (its diagrams, its task, its verdict), and the long
// vertical lines that part it into columns. The machine keeps it up to
// date as it draws, when one is attached (Machine::collectTexts).
//
// A text goes when the screen is cleared, when filled boxes or cell text
// have covered half of it, or when it is drawn again in the colour of what
// lies under it (the screens erase so). Texts are transparent: one drawn
// over another hides nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

struct DrawnText {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive corners, surface pixels
    int font = 0;                        // 0 for cell text
    int spacing = 0;
    int colour = 0;
    std::string text;  // code page 437

    bool operator==(const DrawnText&) const = default;
};

// What a screen says of itself beside its texts, by kind.
enum class ScreenNote : uint8_t {
    Description,  // what its diagrams show, in words
    Task,         // the question an answer field answers
    Answer,       // what the answer field holds now
    Verdict,      // how the last answer was judged
};
inline constexpr std::size_t kScreenNoteKinds = 4;

class DrawnTexts {
public:
    void clear();
    // A text drawn visibly.
    void add(DrawnText text);
    // The rectangle was filled or drawn over: the texts in it go.
    void erase(int x1, int y1, int x2, int y2);
    // A vertical line from y1 to y2 at x.
    void addSeparator(int x, int y1, int y2);
    void setNote(ScreenNote kind, std::string utf8);
    const std::string& note(ScreenNote kind) const {
        return notes_[static_cast<std::size_t>(kind)];
    }

    std::span<const DrawnText> all() const { return texts_; }
    // Top to bottom in the screen's columns, left to right within a line.
    std::vector<const DrawnText*> inReadingOrder() const;

    // Counts every change, so that a reader sees cheaply whether its copy
    // is still the screen's.
    uint32_t generation() const { return generation_; }
    // How often the screen was cleared: a new count, a new screen.
    uint32_t screenCount() const { return screens_; }

    // What a kept drawing did to the texts, to be done again when its
    // pixels are put back (gfx/kept_drawing.h). Calls nest.
    struct Change {
        enum class Kind : uint8_t { Add, Erase, Separator } kind;
        DrawnText text;  // for Erase and Separator only its corners count
    };
    void startRecording();
    std::vector<Change> stopRecording();
    void replay(std::span<const Change> changes);

private:
    void noteChange(Change::Kind kind, const DrawnText& text);
    template <class Test>
    bool removeIf(Test test);  // test(index); keeps the rest in order

    struct Separator {
        int x, y1, y2;
    };
    std::vector<DrawnText> texts_;
    std::vector<std::vector<bool>> covered_;  // each text's columns under boxes so far
    std::vector<Separator> separators_;
    std::string notes_[kScreenNoteKinds];
    uint32_t generation_ = 0;
    uint32_t screens_ = 0;
    std::vector<Change> recorded_;
    std::vector<std::size_t> recordingFrom_;
};

}  // namespace gfx
