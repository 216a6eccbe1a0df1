// What a school sets once for every start of the desktop program: the
// colour scheme it starts with, the folder the screen pictures go to and
// whether the prompts blink.
// They come from small "key = value" files, the system's first, then the
// user's; the command line wins over both. A file that is not there is no
// fault; a line that is no setting is reported and ignored, never a reason
// not to start.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace program {

// The system-wide file.
inline const std::filesystem::path kSystemSettingsFile = "/etc/digitrans.conf";

struct StartSettings {
    // A colour selection key ("c", "\r" for the RETURN scheme, ...).
    std::optional<std::string> schemeKey;
    std::optional<std::filesystem::path> pictureFolder;
    // Where the folder was set ("/etc/digitrans.conf, line 2"), for messages.
    std::string pictureFolderSetIn;
    // "blink = off": the prompts stand still from the start (F9 switches).
    std::optional<bool> blinking;
};

// Receives one line of text for stderr per problem, without a line break.
using SettingsReport = std::function<void(const std::string& line)>;

// The files in the order they are read: the system file, then
// digitrans.conf in $XDG_CONFIG_HOME (when it is an absolute path), else
// in ~/.config. Either variable may be null.
std::vector<std::filesystem::path> settingsFiles(const std::filesystem::path& systemFile,
                                                 const char* xdgConfigHome, const char* home);

// Reads the files that exist, a later one overriding an earlier one.
StartSettings readStartSettings(const std::vector<std::filesystem::path>& files,
                                const SettingsReport& report);

// Takes the settings of one file's text into `settings`; `name` names the
// file in reports.
void readSettingsText(std::string_view text, const std::string& name, StartSettings& settings,
                      const SettingsReport& report);

// The colour selection key that `name` stands for, on the command line and
// in the files: one of the keys c, f, s, w, b, or RETURN for the scheme of
// the RETURN key. Nothing for any other name.
std::optional<std::string> schemeKeyOf(std::string_view name);

}  // namespace program
