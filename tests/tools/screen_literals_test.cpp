// Every text of the screens is code page 437. A string literal with a
// byte above 127 is UTF-8 in the source and reaches the screen right only
// through the _cp conversion; one without it loses its umlauts ("digital
// bertragen").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Literal {
    int line;
    std::string text;  // the pieces of one concatenation, joined
    bool converted;    // one of its pieces carries _cp
};

// The string literals of a C++ source outside comments and character
// literals; adjacent literals, which the compiler joins, count as one.
std::vector<Literal> literalsOf(const std::string& src) {
    std::vector<Literal> out;
    bool joinable = false;  // only blanks since the last literal
    int line = 1;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '\n') ++line;
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            i = src.find('\n', i) - 1;
            continue;
        }
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            const std::size_t end = src.find("*/", i + 2);
            for (std::size_t k = i; k < end; ++k) line += src[k] == '\n';
            i = end + 1;
            continue;
        }
        if (c == '\'') {
            for (++i; i < src.size() && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
            joinable = false;
            continue;
        }
        if (c == '"') {
            std::string text;
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                if (src[i] == '\\') text += src[i++];
                text += src[i];
            }
            const bool converted = src.compare(i + 1, 3, "_cp") == 0;
            if (joinable && !out.empty()) {
                out.back().text += text;
                out.back().converted = out.back().converted || converted;
            } else {
                out.push_back({line, text, converted});
            }
            joinable = true;
            continue;
        }
        if (c != ' ' && c != '\n' && c != '\t') joinable = false;
    }
    return out;
}

// Files whose non-ASCII literals are meant as UTF-8: they never reach the
// 640 x 480 screen, or only through cp437::fromUtf8 at run time.
const char* const kUtf8Files[] = {
    "exercises/worksheet.cpp",                  // the printed worksheet's texts, written into a PDF
    "exercises/worksheet.h",                    // the answer key's mark, printed
    "exercises/paper_work.cpp",                 // the worksheet's working areas, printed
    "exercises/class_table.cpp",                // the class table, written as CSV and PDF
    "app/class_results.cpp",                    // the class table's notes on the terminal
    "app/result_file.cpp",                      // why a result file was skipped, in the class table
    "app/web_class_table.cpp",                  // the class table handed to the browser page
    "screens/screen_text.cpp",                  // the screen's text version for the browser page
    "lessons/lesson1/lesson1_description.h",    // lesson 1's pictures in words, likewise
    "lessons/lesson11/hamming_verdict.cpp",     // converted once, by cp437::fromUtf8
    "lessons/lesson7/lesson7_description.cpp",  // lesson 7's diagrams in words, for the page
    "lessons/lesson8/path_description.cpp",     // lesson 8's signals in words, for the page
};

TEST(ScreenLiterals, EveryNonAsciiTextIsConvertedToTheCodePage) {
    const fs::path source = DIGITRANS_SOURCE_DIR;
    int files = 0;
    for (const char* folder : {"lessons", "screens", "shell", "exercises", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string name = fs::relative(entry.path(), source).generic_string();
            if (std::find(std::begin(kUtf8Files), std::end(kUtf8Files), name) !=
                std::end(kUtf8Files))
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            ++files;
            for (const Literal& l : literalsOf(text.str())) {
                const bool ascii = std::all_of(l.text.begin(), l.text.end(), [](char ch) {
                    return static_cast<unsigned char>(ch) < 128;
                });
                EXPECT_TRUE(ascii || l.converted)
                    << name << ":" << l.line << ": \"" << l.text << "\" has no _cp";
            }
        }
    }
    EXPECT_GT(files, 100);
}

// The reader itself, on a fixture that has each trap once.
TEST(ScreenLiterals, TheReaderJoinsPiecesAndSkipsComments) {
    const std::string src =
        "// \"über\" in a comment\n"
        "f(\"ä\" \n  \"b\"_cp); g('\"'); /* \"ö\" */ h(\"ü\");\n";
    const std::vector<Literal> found = literalsOf(src);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text,
              "\xC3\xA4"
              "b");
    EXPECT_TRUE(found[0].converted);
    EXPECT_EQ(found[1].text, "\xC3\xBC");
    EXPECT_FALSE(found[1].converted);
    EXPECT_EQ(found[1].line, 3);
}

}  // namespace
