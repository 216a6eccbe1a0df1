// Kept drawings: capturing a drawing's pixels and state, and putting them back.
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "gfx/kept_drawing.h"
#include "gfx/machine.h"

namespace gfx {

namespace {

// n bytes from `from` to `to`, in 16-byte pieces: a row of a rectangle is
// a few hundred bytes, too short for the string instructions a plain
// copy of unknown length becomes.
void copyRow(uint8_t* to, const uint8_t* from, std::size_t n) {
    if (n < 16) {
        std::memcpy(to, from, n);
        return;
    }
    for (std::size_t i = 0; i + 16 <= n; i += 16) std::memcpy(to + i, from + i, 16);
    // The last 16 bytes are copied again from the end, overlapping what the loop did: for n = 20
    // the loop copies 0 to 15 and this copies 4 to 19. With n below 16 it would start before the
    // row, hence the branch above.
    std::memcpy(to + n - 16, from + n - 16, 16);
}

// Corners are inclusive, so an accepted rectangle has at least one pixel and its rows can be
// copied without clipping.
bool onSurface(int left, int top, int right, int bottom) {
    return 0 <= left && left <= right && right < kWidth && 0 <= top && top <= bottom &&
           bottom < kHeight;
}

}  // namespace

DrawingState Machine::drawingState() const {
    return {.foreground = foreground_,
            .lastX = lastX_,
            .lastY = lastY_,
            .penColour = penColour_,
            .penAngle = penAngle_,
            .row = row_,
            .col = col_,
            .palette = surface_.palette.reg};
}

void Machine::setDrawingState(const DrawingState& s) {
    foreground_ = s.foreground;
    lastX_ = s.lastX;
    lastY_ = s.lastY;
    penColour_ = s.penColour;
    penAngle_ = s.penAngle;
    row_ = s.row;
    col_ = s.col;
    surface_.palette.reg = s.palette;
}

void Machine::keep(KeptPicture& picture, int left, int top, int right, int bottom, int background,
                   DrawingCall drawing) {
    // Stays false on every early exit, so a half-made picture is never restored.
    picture.valid = false;
    filledBox(left, top, right, bottom, background);
    lastX_ = right;
    lastY_ = bottom;
    presentIfDue();
    // While tracing every drawing is drawn, so that its texts are recorded.
    const bool keeping = !tracing_ && onSurface(left, top, right, bottom);
    // Taken after the fill and the move of the last point, the same moment at which restore()
    // compares.
    const DrawingState before = drawingState();
    // A picture holds neither areas nor the seed, so a drawing that changes either cannot be
    // replayed from it.
    const uint32_t areas = areas_.generation(), seed = seed_;
    if (texts_) texts_->startRecording();
    drawing();
    std::vector<DrawnTexts::Change> texts;
    if (texts_) texts = texts_->stopRecording();
    // The drawing is on the surface by now; only the keeping is given up.
    if (!keeping || areas_.generation() != areas || seed_ != seed) return;
    picture.texts = std::move(texts);
    // Both edges count: left 10 and right 19 give a width of 10.
    const auto width = static_cast<std::size_t>(right - left + 1);
    picture.pixels.resize(width * static_cast<std::size_t>(bottom - top + 1));
    for (int y = top; y <= bottom; ++y)
        std::memcpy(picture.pixels.data() + static_cast<std::size_t>(y - top) * width,
                    surface_.pixels.data() + Surface::indexOf(left, y), width);
    picture.area = {left, top, right, bottom, background};
    picture.before = before;
    picture.after = drawingState();
    picture.fonts = kit_.generation();
    picture.valid = true;
}

// On false no pixels were put back, but areas, texts and the last point may already have changed.
bool Machine::restore(const KeptPicture& picture, int left, int top, int right, int bottom,
                      int background) {
    // A valid picture passed onSurface() in keep(), so an equal area needs no bounds check here.
    if (!picture.valid || tracing_ || picture.fonts != kit_.generation() ||
        picture.area != std::array{left, top, right, bottom, background})
        return false;
    // What the fill does besides its pixels.
    areas_.removeOverlapping(left, top, right, bottom);
    if (texts_) texts_->erase(left, top, right, bottom);
    lastX_ = right;
    lastY_ = bottom;
    // Must follow the two assignments above, since the kept state has the last point at right,
    // bottom.
    if (drawingState() != picture.before) return false;

    const auto width = static_cast<std::size_t>(right - left + 1);
    for (int y = top; y <= bottom; ++y)
        copyRow(surface_.pixels.data() + Surface::indexOf(left, y),
                picture.pixels.data() + static_cast<std::size_t>(y - top) * width, width);
    setDrawingState(picture.after);
    if (texts_) texts_->replay(picture.texts);
    presentIfDue();
    return true;
}

}  // namespace gfx
