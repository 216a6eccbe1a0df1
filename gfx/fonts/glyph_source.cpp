/*
 * Parses a glyph source line by line into a FontDesign. The one piece of state that steers it is
 * the open glyph: while there is one, lines of '#' and '.' are its rows; otherwise a line is a
 * comment or starts with a keyword. Completeness is checked after the last line, while whether the
 * glyphs fit the stated length is left to encodeFontBlock.
 */
#include "gfx/fonts/glyph_source.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace gfx::fonts {

namespace {

bool isRow(const std::string& line) {
    return !line.empty() && line.find_first_not_of("#.") == std::string::npos;
}

// A lone "#" passes both this test and isRow, so the caller's order decides: in an open glyph it
// is a row one pixel wide.
bool isComment(const std::string& line) {
    return line.empty() || (line[0] == '#' && (line.size() == 1 || line[1] == ' '));
}

}  // namespace

FontDesign parseGlyphSource(std::string_view source) {
    FontDesign design;
    std::istringstream in{std::string(source)};
    std::string line;
    int lineNumber = 0;
    // Points into design.glyphs; a std::map keeps its elements in place, so adding further glyphs
    // doesn't invalidate it.
    Glyph* current = nullptr;
    bool haveHeader = false;
    const auto fail = [&](const std::string& why) {
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + why);
    };

    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A row of a glyph may start with '#', so rows are taken before
        // comments while a glyph is open.
        if (current && isRow(line)) {
            if (!current->rows.empty() && line.size() != current->rows.front().size())
                fail("row of a different width");
            current->rows.push_back(line);
            continue;
        }
        if (isComment(line)) {
            // Only an empty line closes the glyph; after a "# " comment its rows may go on.
            if (line.empty()) current = nullptr;
            continue;
        }
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "font") {
            if (!(words >> design.id)) fail("font needs an id");
        } else if (keyword == "header") {
            for (uint16_t& word : design.header)
                if (!(words >> word)) fail("header needs 17 values");
            haveHeader = true;
        } else if (keyword == "length") {
            if (!(words >> design.blockLength)) fail("length needs a number");
        } else if (keyword == "glyph") {
            int code = -1;
            if (!(words >> code) || code < 0 || code > 255) fail("glyph needs a code 0 to 255");
            if (design.glyphs.count(code)) fail("glyph " + std::to_string(code) + " twice");
            // Creates the glyph without rows and closes the previous one, with or without an empty
            // line between them.
            current = &design.glyphs[code];
        } else {
            fail("unknown line \"" + line + "\"");
        }
    }
    // Id 0 and length 0 count as missing, since they are also the defaults.
    if (design.id == 0 || !haveHeader || design.blockLength == 0)
        throw std::runtime_error("the source needs font, header and length lines");
    for (const auto& [code, glyph] : design.glyphs)
        if (glyph.rows.empty())
            throw std::runtime_error("glyph " + std::to_string(code) + " has no rows");
    return design;
}

}  // namespace gfx::fonts
