/*
 * Turns the errno of a failed write into one German sentence, and looks at the folder again where
 * the number alone could mislead.
 */
#include "platform/output/folder_problem.h"

#include <cerrno>
#include <cstring>

namespace output {

std::string folderProblemText(int error, const std::filesystem::path& folder) {
    const std::string name = folder.string();
    // The error_code overload reports a missing folder through the status instead of throwing.
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    const bool exists = std::filesystem::exists(status);
    switch (error) {
        case ENOENT:
            // ENOENT for a folder that is there means it refuses new files. Otherwise the case
            // falls through: a plain file there gives "ist kein Ordner", nothing there "gibt es
            // nicht".
            if (exists && std::filesystem::is_directory(status))
                return "Der Ordner " + name + " nimmt keine Dateien auf.";
            [[fallthrough]];
        case ENOTDIR:
            if (exists && !std::filesystem::is_directory(status)) return name + " ist kein Ordner.";
            return "Den Ordner " + name + " gibt es nicht.";
        case EACCES:
        case EPERM: return "In den Ordner " + name + " darf das Programm nicht schreiben.";
        case EROFS: return "Der Ordner " + name + " ist schreibgeschützt.";
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "Auf dem Datenträger von " + name + " ist kein Platz mehr.";
        default: return "Fehler beim Schreiben in " + name + " (" + std::strerror(error) + ").";
    }
}

}  // namespace output
