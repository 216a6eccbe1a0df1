#include "platform/common/translation.h"

#if !defined(__EMSCRIPTEN__)
#include <clocale>
#include <filesystem>
#include <system_error>
#endif

namespace platform {

void startTranslation() {
#if !defined(__EMSCRIPTEN__)
    constexpr const char* kDomain = "digitrans";
    // Only the messages and the character set follow the locale: whatever
    // reads or writes a number (the trace, the settings, the PDF) keeps the
    // decimal point of the C locale.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // The build puts the compiled catalogue into "messages" beside the
        // programs; an installed program finds it under share/locale.
        std::filesystem::path folder = program.parent_path() / "messages";
        if (!std::filesystem::is_directory(folder, error))
            folder = program.parent_path() / DIGITRANS_LOCALE_FROM_BINDIR;
        bindtextdomain(kDomain, folder.c_str());
    }
    textdomain(kDomain);
#endif
}

std::string translated(std::string_view text) {
    if (text.empty()) return {};
    return _(std::string(text).c_str());
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    const std::string_view* value = values.begin();
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t mark = pattern.find("%s", at);
        text += pattern.substr(at, mark - at);
        if (mark == std::string_view::npos) break;
        if (value != values.end()) text += *value++;
        at = mark + 2;
    }
    return text;
}

}  // namespace platform
