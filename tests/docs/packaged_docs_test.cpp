// The packaged documentation says what the program has: the manual page,
// the changelog and the AppStream description count the lessons and the
// colour schemes of the program's own tables, and the manual page names
// every scheme's key.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/screen_table.h"
#include "shell/colour_schemes.h"

namespace {

namespace fs = std::filesystem;

// Reads documentation sources from the packaging directory and compares them with the tables the
// program itself runs on. One test turns spelled-out counts such as "twelve lessons" into numbers
// and checks each against the size of the matching table. The other cuts single entries out of the
// manual page's roff source, splits them into words and looks up every scheme key there. The files
// are read afresh from the source tree, so a new lesson or scheme makes stale text fail.
const fs::path kPackaging = fs::path(DIGITRANS_SOURCE_DIR) / "packaging";

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty braces are the end-of-stream iterator. A file that can't be opened gives an empty
    // string, which shows up later as a missing count or entry.
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string lower(std::string text) {
    // tolower is undefined for negative values other than EOF, and the UTF-8 bytes of an umlaut
    // are negative where char is signed, hence the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

int lessonCount() {
    int lessons = 0;
    for (const screens::ScreenRow& row : program::screenTable())
        lessons += std::string_view(row.id.name).starts_with("lesson");
    return lessons;
}

// The index is the number the word stands for, so the order matters. A count above twelve has no
// word here and is not recognised.
constexpr std::array<const char*, 13> kEnglish = {"zero", "one",    "two",   "three", "four",
                                                  "five", "six",    "seven", "eight", "nine",
                                                  "ten",  "eleven", "twelve"};
constexpr std::array<const char*, 13> kGerman = {"null", "ein",   "zwei",   "drei", "vier",
                                                 "fünf", "sechs", "sieben", "acht", "neun",
                                                 "zehn", "elf",   "zwölf"};

// Every "<number word> <noun>" of `text` (across line breaks), as numbers.
std::vector<int> countsBefore(const std::string& text, const std::string& noun,
                              const std::array<const char*, 13>& words) {
    // Blank runs shrink to one space and leading ones vanish, so a number and its noun still match
    // across a line break.
    std::string flat;
    for (const char c : lower(text)) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        if (!blank || (!flat.empty() && flat.back() != ' ')) flat += blank ? ' ' : c;
    }
    std::vector<int> counts;
    for (std::size_t at = flat.find(" " + noun); at != std::string::npos;
         at = flat.find(" " + noun, at + 1)) {
        // In "has twelve lessons" the noun's blank is at 10 and start is 3, giving "twelve". If
        // the number opens the text, rfind returns npos and start + 1 wraps to 0, which still cuts
        // the right word.
        const std::size_t start = flat.rfind(' ', at - 1);
        const std::string word = flat.substr(start + 1, at - start - 1);
        for (std::size_t n = 0; n < words.size(); ++n)
            if (word == words[n]) counts.push_back(static_cast<int>(n));
    }
    return counts;
}

TEST(PackagedDocs, CountTheProgramsLessonsAndSchemes) {
    const int schemes = static_cast<int>(shell::schemeKeys().size());
    const int lessons = lessonCount();
    // Nouns are lower case because the text is lowered before the search. A case that isn't
    // required may lack its count, but a count it does give must be right.
    const struct {
        const char* file;
        const char* noun;
        const std::array<const char*, 13>& words;
        int expected;
        bool required;
    } cases[] = {
        {"digitrans.1", "colour schemes", kEnglish, schemes, true},
        {"changelog.in", "colour schemes", kEnglish, schemes, true},
        {"changelog.in", "lessons", kEnglish, lessons, true},
        {"digitrans.metainfo.xml.in", "colour schemes", kEnglish, schemes, true},
        {"digitrans.metainfo.xml.in", "farbschemata", kGerman, schemes, true},
        {"digitrans.1", "lessons", kEnglish, lessons, false},
        {"digitrans.metainfo.xml.in", "lektionen", kGerman, lessons, false},
    };
    for (const auto& c : cases) {
        const std::vector<int> counts = countsBefore(slurp(kPackaging / c.file), c.noun, c.words);
        EXPECT_TRUE(!c.required || !counts.empty()) << c.file << " counts no " << c.noun;
        for (const int n : counts) EXPECT_EQ(n, c.expected) << c.file << ": " << c.noun;
    }
}

// The manual page's entries for --scheme and for the colour selection key
// name every scheme, and no topic of the main menu is left "in
// preparation".
TEST(PackagedDocs, TheManualPageNamesEverySchemeAndNoMissingTopic) {
    const std::string page = slurp(kPackaging / "digitrans.1");
    const auto entry = [&](const std::string& head) {
        const std::size_t start = page.find(head);
        EXPECT_NE(start, std::string::npos) << head;
        if (start == std::string::npos) return std::string();
        // Without a later .TP, the huge length is clamped by substr and the entry runs to the end
        // of the page.
        return page.substr(start, page.find(".TP", start) - start);
    };
    const auto words = [](const std::string& text) {
        std::vector<std::string> found;
        std::string word;
        // The added blank flushes a word that ends the text.
        for (const char c : text + " ") {
            if (std::isalnum(static_cast<unsigned char>(c))) {
                word += c;
            } else if (!word.empty()) {
                found.push_back(word);
                word.clear();
            }
        }
        return found;
    };
    for (const char* head : {".BI \\-\\-scheme \" KEY\"", ".BR f \" or \" F"}) {
        const std::vector<std::string> named = words(entry(head));
        for (const std::string_view key : shell::schemeKeys()) {
            // A carriage return can't come out of the word splitter, so that key is looked up by
            // its written name.
            const std::string word = key == "\r" ? "RETURN" : std::string(key);
            EXPECT_NE(std::find(named.begin(), named.end(), word), named.end())
                << head << " does not name the scheme " << word;
        }
    }
    EXPECT_EQ(lower(page).find("in preparation"), std::string::npos);
}

}  // namespace
