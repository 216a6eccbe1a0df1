/*
 * Turns left clicks into keys through the sink and shows a hand or an arrow depending on whether a
 * pointer area lies under the mouse. Mouse events record the position and the generation of the
 * areas; follow, run after events, uses both to choose the cursor again when the areas changed
 * under a resting mouse.
 */
#include "platform/sdl/sdl_pointer.h"

#include "gfx/pointer_areas.h"
#include "platform/sdl/sdl_window.h"

namespace sdl {

namespace {

bool overAreaAt(const SdlWindow& window, const gfx::KeySink& sink, int x, int y) {
    const gfx::PointerAreas* areas = sink.pointerAreas();
    if (!areas) return false;
    const auto p = window.surfacePointAt(x, y);
    return p && areas->keyAt(p->x, p->y).has_value();
}

}  // namespace

SdlPointer::SdlPointer()
    : hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {}

// Has to run while SDL's video part is still up.
SdlPointer::~SdlPointer() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
}

void SdlPointer::point(const SdlWindow& window, const gfx::KeySink& sink, int x, int y) {
    at_ = SDL_Point{x, y};
    const gfx::PointerAreas* areas = sink.pointerAreas();
    generation_ = areas ? areas->generation() : 0;
    const bool over = overAreaAt(window, sink, x, y);
    // SDL is called just when the answer changes, not on every motion event.
    if (over == overArea_) return;
    overArea_ = over;
    if (SDL_Cursor* cursor = over ? hand_ : arrow_) SDL_SetCursor(cursor);
}

bool SdlPointer::handle(const SDL_Event& event, const SdlWindow& window, gfx::KeySink& sink) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Full screen hides the pointer until the mouse is used.
            if (SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE) SDL_ShowCursor(SDL_ENABLE);
            point(window, sink, event.motion.x, event.motion.y);
            return false;
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            const auto p = window.surfacePointAt(event.button.x, event.button.y);
            // The press goes to the sink before the cursor is chosen, so point sees the areas as
            // the press left them. A click on the bars has no surface point and types nothing.
            const bool typed = p && sink.pointerPressed(p->x, p->y);
            point(window, sink, event.button.x, event.button.y);
            return typed;
        }
        case SDL_WINDOWEVENT:
            // Without a position, follow does nothing until the mouse is used over the window
            // again.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) at_.reset();
            return false;
        default: return false;
    }
}

void SdlPointer::follow(const SdlWindow& window, const gfx::KeySink& sink) {
    const gfx::PointerAreas* areas = sink.pointerAreas();
    if (!at_ || !areas || areas->generation() == generation_) return;
    point(window, sink, at_->x, at_->y);
}

}  // namespace sdl
