#include "app/start_settings.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/console_text.h"
#include "platform/common/translation.h"
#include "shell/colour_schemes.h"

namespace program {

namespace {

// A settings file larger than this is no settings file.
constexpr std::uintmax_t kLargestFile = 64 * 1024;

// Dropping "\r" as well lets files with Windows line ends read like others. The result is a view
// into `text`, not a copy.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::string> schemeKeyOf(std::string_view name) {
    if (name == "RETURN") return std::string("\r");
    // A raw "\r" is turned away although RETURN yields it: that key is given by its word alone.
    if (name.size() == 1 && name != "\r" && shell::isSchemeKey(name)) return std::string(name);
    return std::nullopt;
}

// At most one user file is added. An XDG_CONFIG_HOME of /x gives /x/digitrans.conf and HOME is not
// looked at; if it is unset or relative, a HOME of /h gives /h/.config/digitrans.conf.
std::vector<std::filesystem::path> settingsFiles(const std::filesystem::path& systemFile,
                                                 const char* xdgConfigHome, const char* home) {
    std::vector<std::filesystem::path> files{systemFile};
    // By the XDG base directory rules a relative XDG_CONFIG_HOME is to be
    // ignored.
    if (xdgConfigHome && std::filesystem::path(xdgConfigHome).is_absolute()) {
        files.push_back(std::filesystem::path(xdgConfigHome) / "digitrans.conf");
    } else if (home && *home) {
        files.push_back(std::filesystem::path(home) / ".config" / "digitrans.conf");
    }
    return files;
}

void readSettingsText(std::string_view text, const std::string& name, StartSettings& settings,
                      const SettingsReport& report) {
    // A file that is no settings file at all would give a message a line;
    // the first few say enough.
    constexpr int kReported = 5;
    int number = 0, ignoredLines = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const std::string where =
            platform::filled(_("%s, line %s"), {name, std::to_string(number)});
        const auto ignored = [&](const std::string& why) {
            if (report && ++ignoredLines <= kReported)
                report(platform::filled(_("%s; the line is ignored"),
                                        {printable(where + ": " + why)}));
        };
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            ignored(platform::filled(_("no setting (key = value): %s"), {platform::quoted(line)}));
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (key == "scheme") {
            if (const auto scheme = schemeKeyOf(value)) {
                settings.schemeKey = *scheme;
            } else {
                ignored(platform::filled(_("scheme needs one of c, f, s, w, b or RETURN, not %s"),
                                         {platform::quoted(value)}));
            }
        } else if (key == "picture-dir") {
            if (value.empty()) {
                ignored(_("picture-dir needs a folder"));
            } else {
                settings.pictureFolder = std::filesystem::path(value);
                settings.pictureFolderSetIn = where;
            }
        } else if (key == "blink") {
            if (value == "on" || value == "off")
                settings.blinking = value == "on";
            else
                ignored(platform::filled(_("blink needs on or off, not %s"),
                                         {platform::quoted(value)}));
        } else {
            ignored(platform::filled(_("unknown setting %s (known: scheme, picture-dir, blink)"),
                                     {platform::quoted(key)}));
        }
    }
    if (report && ignoredLines > kReported)
        report(platform::filled(
            ngettext("%s: %s more line is ignored", "%s: %s more lines are ignored",
                     static_cast<unsigned long>(ignoredLines - kReported)),
            {printable(name), std::to_string(ignoredLines - kReported)}));
}

StartSettings readStartSettings(const std::vector<std::filesystem::path>& files,
                                const SettingsReport& report) {
    StartSettings settings;
    for (const std::filesystem::path& file : files) {
        std::error_code error;
        const auto status = std::filesystem::status(file, error);
        if (!std::filesystem::exists(status)) continue;
        const auto problem = [&](const std::string& why) {
            if (report)
                report(platform::filled(_("%s: %s; the file is ignored"),
                                        {printable(file.string()), why}));
        };
        if (!std::filesystem::is_regular_file(status)) {
            problem(_("not a file"));
            continue;
        }
        if (std::filesystem::file_size(file, error) > kLargestFile) {
            problem(_("larger than 64 KiB"));
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            problem(std::strerror(errno));
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        readSettingsText(text.str(), file.string(), settings, report);
    }
    return settings;
}

}  // namespace program
