/*
 * Saves the frame the window shows, or a document, and reports the outcome both on stderr and in
 * the window title. Both saves end in announce(), which sets the time from which expire() may put
 * the plain title back. No timer runs here: the caller passes `now` from one clock to all these
 * calls and must keep calling expire() for a notice to go.
 */
#include "platform/sdl/window_pictures.h"

#include <cstdio>
#include <limits>

#include "platform/common/picture_name.h"
#include "platform/common/printable_text.h"
#include "platform/output/document_file.h"
#include "platform/sdl/sdl_window.h"

namespace sdl {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
}

bool isPictureKey(SDL_Keycode key, Uint16 modifiers) {
    if (key == SDLK_PRINTSCREEN) return true;
    // Print counts with any modifiers, but S needs Ctrl without Alt or AltGr (KMOD_MODE):
    // Ctrl+Shift+S matches, Ctrl+Alt+S does not.
    return key == SDLK_s && (modifiers & KMOD_CTRL) && !(modifiers & (KMOD_ALT | KMOD_MODE));
}

WindowPictures::WindowPictures(const DesktopOptions& options, UserPlaces places)
    : folder_(options.pictureFolder),
      scale_(options.pictureScale),
      places_(std::move(places)),
      noticeEnds_(kNever) {}

PictureOutcome WindowPictures::take(SdlWindow& window, double now, const std::string& resultJson) {
    PictureOutcome outcome;
    if (const gfx::Surface* shown = window.shownFrame()) {
        const PictureRequest request{folder_.empty() ? picturesFolder(places_) : folder_, scale_,
                                     platform::localTimeNow(), resultJson};
        outcome = saveScreenPicture(*shown, request);
    } else {
        outcome.notice = "Bild nicht gespeichert: Es wird noch nichts angezeigt.";
    }
    // Started from a terminal, the outcome is there too (a full screen
    // shows no title).
    std::fprintf(stderr, "digitrans: %s\n", platform::printable(outcome.notice).c_str());
    announce(window, outcome.notice, now);
    return outcome;
}

gfx::PrintOutcome WindowPictures::saveDocument(SdlWindow& window, double now,
                                               const gfx::PrintDocument& document) {
    const gfx::PrintOutcome outcome =
        output::saveDocumentIn(document, folder_.empty() ? picturesFolder(places_) : folder_);
    std::fprintf(stderr, "digitrans: %s\n", platform::printable(outcome.message).c_str());
    announce(window, outcome.message, now);
    return outcome;
}

void WindowPictures::announce(SdlWindow& window, const std::string& notice, double now) {
    // A folder's name may hold a line break or bytes that are no UTF-8.
    window.setTitle("digitrans – " + platform::printable(notice));
    // A newer notice replaces the older one and restarts the time: announced at 10 and again at
    // 12, the title stays until 17, not 15.
    noticeEnds_ = now + kNoticeSeconds;
}

void WindowPictures::expire(SdlWindow& window, double now) {
    if (now < noticeEnds_) return;
    if (noticeEnds_ != kNever) window.setTitle(kTitle);
    // Back at infinity, later calls return at the first test, so the title is reset once per
    // notice.
    noticeEnds_ = kNever;
}

}  // namespace sdl
