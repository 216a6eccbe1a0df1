#include "platform/sdl/screen_picture.h"

#include <cerrno>

#include "platform/common/picture_name.h"
#include "platform/output/file_output.h"
#include "platform/output/folder_problem.h"
#include "platform/output/png_encoder.h"

namespace sdl {

namespace {

// The result file beside the picture: the same name with .json. Like the
// picture it replaces nothing: whatever has that name already (a file, a
// link, a pipe someone else made) keeps it, and the result is not written.
void saveResultBeside(PictureOutcome& outcome, const PictureRequest& request) {
    std::filesystem::path file = outcome.file;
    file.replace_extension(".json");
    try {
        output::writeNewFileNamed(file, request.resultJson);
        outcome.resultFile = file;
        outcome.notice += " (Ergebnis in " + file.filename().string() + ")";
    } catch (const output::FileError& e) {
        outcome.notice += "; Ergebnis nicht gespeichert: " +
                          (e.error == EEXIST ? "Den Namen " + file.filename().string() +
                                                   " trägt schon eine andere Datei."
                                             : output::folderProblemText(e.error, request.folder));
    }
}

}  // namespace

PictureOutcome saveScreenPicture(const gfx::Surface& shown, const PictureRequest& request) {
    PictureOutcome outcome;
    try {
        // Encoding comes before any file is made, so a picture that cannot be encoded leaves no
        // file.
        const std::vector<unsigned char> png =
            output::encodePng(output::imageOfSurface(shown, request.scale));
        // The numbers run from 1 until a name is free, so earlier pictures stay.
        outcome.file = output::writeNewFile(
            request.folder,
            [&](int number) { return platform::pictureFileName(request.takenAt, number); },
            {reinterpret_cast<const char*>(png.data()), png.size()});
        outcome.saved = true;
        outcome.notice = "Bild gespeichert: " + outcome.file.string();
    } catch (const output::FileError& e) {
        outcome.notice =
            "Bild nicht gespeichert: " + output::folderProblemText(e.error, request.folder);
    } catch (const output::PngError&) {
        outcome.notice = "Bild nicht gespeichert: Die Umwandlung in PNG ist misslungen.";
    } catch (const std::bad_alloc&) {
        outcome.notice = "Bild nicht gespeichert: Der Arbeitsspeicher reicht nicht aus.";
    }
    if (outcome.saved && !request.resultJson.empty()) saveResultBeside(outcome, request);
    return outcome;
}

}  // namespace sdl
