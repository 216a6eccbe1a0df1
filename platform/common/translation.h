// Messages for the terminal in the reader's language. The English text is
// the source and the key of the catalogue (po/de.po); gettext looks up its
// translation for the locale's LC_MESSAGES. The browser page has no
// terminal and no gettext: there the text stays as it is.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#if defined(__EMSCRIPTEN__)
#define _(text) (text)
inline const char* ngettext(const char* one, const char* many, unsigned long n) {
    return n == 1 ? one : many;
}
#else
#include <libintl.h>
#define _(text) gettext(text)
#endif
// A text for the catalogue that is translated later, where it is used
// (the help in the option tables).
#define N_(text) text

namespace platform {

// Takes the locale's language and character set from the environment and
// finds the catalogue: beside the program in the build folder, else where
// it is installed. The numbers stay the C locale's, as everywhere else.
void startTranslation();

// The translated text of a marked text kept for later (N_); empty stays empty.
std::string translated(std::string_view text);

// `pattern` with each "%s" replaced by the next of `values`, in order:
// filled("--%s needs %s", {"round", "a number"}).
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace platform
