// A refused link's note inside the screen, whatever the address held: in
// lines of the menu's width, two at most, nothing of the note lost.
#include "exercises/wrapped_text.h"

#include <gtest/gtest.h>

#include <string>

#include "exercises/preset.h"
#include "tests/support/started_app.h"

namespace {

TEST(WrappedText, ARefusedLinksNoteFitsTwoLinesOfTheMenu) {
    testing_support::StartedApp s;
    const std::string longName(200000, 'a');
    const std::string fragments[] = {
        longName,
        "uebung=<script>alert(1)</script>" + std::string(5000, 'a'),
        "uebung=pcm&stufe=" + std::string(5000, '9'),
        "uebung=pcm&" + longName + "=1",
        "uebung=\x84hnlich",  // decoded from %C3%A4 by the page, as code page 437
    };
    for (const std::string& fragment : fragments) {
        const std::string note = exercises::readPresetLink(fragment).refusal;
        ASSERT_FALSE(note.empty()) << fragment.substr(0, 40);
        const auto lines = exercises::wrappedLines(s.m.kit(), 35, 1, note, 610);
        EXPECT_LE(lines.size(), 2u) << note;
        std::string joined;
        for (std::string_view line : lines) {
            EXPECT_LE(s.m.kit().textWidth(35, 1, line), 610) << line;
            joined += std::string(line) + " ";
        }
        EXPECT_EQ(joined, note + " ");
    }
    EXPECT_NE(exercises::readPresetLink("uebung=\x84hnlich").refusal.find("\x84hnlich"),
              std::string::npos);
    // A word wider than the line is broken inside it.
    const std::string word(80, 'm');
    const auto lines = exercises::wrappedLines(s.m.kit(), 35, 1, word, 100);
    EXPECT_GT(lines.size(), 1u);
    for (std::string_view line : lines) EXPECT_LE(s.m.kit().textWidth(35, 1, line), 100);
}

}  // namespace
