// The picture keys of the desktop window (Ctrl+S and Print): they save the
// screen as shown and never reach the program. Worksheets the program
// hands over go into the same folder. The window title tells for
// a few seconds where the picture went or why it could not be saved, and
// otherwise that the key exists.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

#include "gfx/print_document.h"
#include "platform/sdl/desktop_options.h"
#include "platform/sdl/picture_folder.h"
#include "platform/sdl/screen_picture.h"

namespace sdl {

class SdlWindow;

inline constexpr double kNoticeSeconds = 5;
inline constexpr const char* kTitle = "digitrans – Strg+S: Bild speichern";

bool isPictureKey(SDL_Keycode key, Uint16 modifiers);

class WindowPictures {
public:
    WindowPictures(const DesktopOptions& options, UserPlaces places);

    // Saves what the window shows (and the result it shows, if any) and
    // puts the outcome into its title.
    PictureOutcome take(SdlWindow& window, double now, const std::string& resultJson = {});
    // Saves a document for paper as a PDF file in the same folder, with the
    // outcome in the title as for a picture.
    gfx::PrintOutcome saveDocument(SdlWindow& window, double now,
                                   const gfx::PrintDocument& document);
    // Puts another notice into the title for a while.
    void announce(SdlWindow& window, const std::string& notice, double now);
    // Puts the plain title back once the notice has been up long enough.
    void expire(SdlWindow& window, double now);
    // When the notice is due to go (infinite when there is none).
    double noticeEnds() const { return noticeEnds_; }

private:
    std::filesystem::path folder_;  // empty: the pictures folder at the time
    int scale_;
    UserPlaces places_;
    double noticeEnds_;
};

}  // namespace sdl
