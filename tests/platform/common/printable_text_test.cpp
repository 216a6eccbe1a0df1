// What a message quotes of the user's input stays one short line that
// cannot steer the terminal or break a window title.
#include "platform/common/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintableText, ControlsAndBrokenUtf8AreEscapedAndLongTextsCut) {
    const struct {
        std::string text, printable;
    } escapes[] = {
        {"Bilder\nneu", "Bilder\\nneu"}, {"\x1b[2J", "\\x1b[2J"},
        {"Gr\xff\xfe", "Gr\\xff\\xfe"},  {"Übungsblätter", "Übungsblätter"},
        {"\xc2\x9b", "\\xc2\\x9b"},  // a C1 control
    };
    for (const auto& c : escapes) EXPECT_EQ(platform::printable(c.text), c.printable);

    EXPECT_EQ(platform::quoted("kurz"), "'kurz'");
    EXPECT_EQ(platform::quoted(std::string(80, 'x')), "'" + std::string(80, 'x') + "'");
    EXPECT_EQ(platform::quoted(std::string(60000, 'x')), "'" + std::string(80, 'x') + "…'");
    // Cut after 80 characters, not in the middle of one.
    std::string umlauts;
    for (int i = 0; i < 81; ++i) umlauts += "ä";
    EXPECT_EQ(platform::quoted(umlauts), "'" + umlauts.substr(0, 160) + "…'");
    // A broken sequence counts byte by byte, as it is shown: 80 escapes at
    // most, not 80 sequences of three.
    std::string surrogates;
    for (int i = 0; i < 100; ++i) surrogates += "\xED\xBF\xBD";
    EXPECT_EQ(platform::quoted(surrogates), "'" + surrogates.substr(0, 80) + "…'");
    EXPECT_LE(platform::printable(platform::quoted(surrogates)).size(), 80u * 4 + 5);
}

}  // namespace
