// Code page 437 text.
//
// Every text the program draws is a string of code page 437 bytes, the
// coding of the screen glyphs and of the bitmap fonts. Source files are
// UTF-8, so literals are converted at compile time with the _cp suffix:
//
//     m.drawText(466, 5, c.colX44, 31, 1, "Verändern:"_cp);
//
// A character without a code page 437 code is a compile-time error.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cp437 {

// Unicode code point of every code page 437 byte. Codes below 32 map to
// U+0000..U+001F (the fonts draw their own symbols there).
inline constexpr std::array<char32_t, 256> kToUnicode = [] {
    std::array<char32_t, 256> t{};
    for (std::size_t i = 0; i < 128; ++i) t[i] = static_cast<char32_t>(i);
    constexpr char32_t upper[128] = {
        0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
        0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
        0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
        0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
        0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
        0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
        0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
        0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
        0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
        0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
        0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
        0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
        0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
        0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
        0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
        0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
    };
    for (std::size_t i = 0; i < 128; ++i) t[128 + i] = upper[i];
    return t;
}();

// The code page 437 byte of a code point, or -1 if it has none. The Greek
// small mu is accepted for the micro sign, as keyboards produce either.
constexpr int fromUnicode(char32_t cp) {
    if (cp < 128) return static_cast<int>(cp);
    if (cp == 0x03BC) return 0xE6;
    for (std::size_t i = 128; i < 256; ++i)
        if (kToUnicode[i] == cp) return static_cast<int>(i);
    return -1;
}

// Decodes one UTF-8 sequence at s[i], advancing i. Returns U+FFFD for a
// malformed sequence.
constexpr char32_t decodeUtf8(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i++);
    if (b0 < 0x80) return b0;
    int extra = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    // An overlong form ("\xC0\xAF" for '/'), a surrogate or a value past
    // Unicode is no character.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0xFFFD;
    return cp;
}

// UTF-8 text to code page 437; characters without a code become '?'.
std::string fromUtf8(std::string_view utf8);

// Code page 437 text to UTF-8 (codes below 32 become U+0000..U+001F).
std::string toUtf8(std::string_view text);

namespace detail {

template <std::size_t N>
struct Utf8Literal {
    char chars[N]{};
    constexpr Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
    }
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

template <std::size_t N>
struct Converted {
    std::array<char, N> bytes{};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {bytes.data(), size}; }
};

template <Utf8Literal S>
constexpr Converted<sizeof(S.chars)> convert() {
    Converted<sizeof(S.chars)> out;
    const std::string_view in = S.view();
    std::size_t i = 0;
    while (i < in.size()) {
        const int code = fromUnicode(decodeUtf8(in, i));
        if (code < 0) throw "character without a code page 437 code";
        out.bytes[out.size++] = static_cast<char>(code);
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto kStored = convert<S>();

}  // namespace detail

inline namespace literals {

// "Übertragung"_cp: the code page 437 bytes of a UTF-8 literal, as a
// string_view into static storage.
template <detail::Utf8Literal S>
constexpr std::string_view operator""_cp() {
    return detail::kStored<S>.view();
}

}  // namespace literals

}  // namespace cp437

using namespace cp437::literals;
