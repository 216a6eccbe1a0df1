/*
 * Checks the notes that F1 and F2 lay over the menu, the colour selection and the exit question,
 * both how they close and what they say. A table of contexts supplies the keys that reach each
 * screen, a test for its prompt and a follow-up key, and one loop runs each note over each of
 * them. The remaining tests read the note texts from the trace and pick out lines by their y
 * position.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "tests/shell/shell_trace.h"
#include "tests/support/program_fonts.h"
#include "tests/support/screen_run.h"
#include "version.h"

namespace {

using shell_test::afterKey;
using shell_test::countOp;
using shell_test::findText;
using Tokens = std::vector<std::string>;

const std::string_view kGeneralNotesStart =
    "* Das Programm stellt Analogtechnik und Digitaltechnik gegenüber."_cp;
const std::string_view kFooterHint = "-> Weiter mit beliebiger Taste !";

// substr stops at the end of s, so a text shorter than the prefix compares unequal instead of
// reading past its end.
bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The screens over which F1 and F2 can be pressed, in full colours (panel
// background index 7, footer bar index 1), with a key that must still work
// once the notes are closed.
struct Context {
    const char* name;
    Tokens tokens;
    // Recognises a record of this screen's blinking prompt by operation and position alone, so
    // that either sign passes, drawn or being erased.
    bool (*isPrompt)(const gfx::TraceRecord&);
    std::string followUp;
    // Gets the whole run and the records after the follow-up key, since some effects show in the
    // final state and others only in the trace.
    bool (*followUpWorked)(const headless::ScriptResult&, const shell_test::Records&);
};

const Context kContexts[] = {
    {"menu",
     {"f", "RET"},
     [](const gfx::TraceRecord& r) { return r.op == "printText" && r.row == 9 && r.col == 70; },
     "f",
     [](const headless::ScriptResult&, const shell_test::Records& after) {
         return findText(after, "* Farbdarstellung in vollen Farben                        "_cp) !=
                nullptr;
     }},
    {"colour selection",
     {"f", "RET", "f"},
     [](const gfx::TraceRecord& r) { return r.op == "drawText" && r.y == 390 && r.x == 560; },
     "w",
     [](const headless::ScriptResult& result, const shell_test::Records&) {
         // Full colours put 7 in register 0, so a 0 there shows that "w" was taken.
         return result.surface.palette.reg[0] == 0;
     }},
    {"exit question",
     {"f", "RET", "RET"},
     [](const gfx::TraceRecord& r) { return r.op == "drawText" && r.y == 440 && r.x == 560; },
     "n",
     [](const headless::ScriptResult& result, const shell_test::Records& after) {
         return !result.programEnded && countOp(after, "clearScreen") == 1;
     }},
};

TEST(Notes, OverEveryShellScreenTheyClearThePanelAndThePromptGoesOn) {
    const struct {
        const char* key;
        std::string_view firstLine;
    } notes[] = {
        {"F1", kGeneralNotesStart},
        {"F2", "Die Auflösung der Programme ist VGA (640*480Pixel)."_cp},
    };
    for (const Context& c : kContexts) {
        for (const auto& n : notes) {
            const std::string name = std::string(c.name) + " " + n.key;
            Tokens tokens = c.tokens;
            tokens.push_back(n.key);
            tokens.push_back("x");  // ends the notes, and nothing else
            // Index of the notes key, counted from 0: {"f", "RET", "F1", "x"} has four tokens, so
            // F1 is 2, the closing "x" is 3 and the follow-up key added later is 4.
            const int notesKey = int(tokens.size()) - 2;

            const auto result = testing_support::runProgram(tokens);
            const auto shown = afterKey(result.trace, notesKey);
            ASSERT_FALSE(shown.empty()) << name;
            EXPECT_TRUE(startsWith(shown[0].text, n.firstLine)) << name;
            EXPECT_NE(findText(shown, kFooterHint), nullptr) << name;

            const auto afterwards = afterKey(result.trace, notesKey + 1);
            // These checks show that the notes swallow the "x". Passed on, it would end the
            // program at the exit question, clear the screen from the colour selection, or open
            // the exit question with its tones from the menu.
            EXPECT_FALSE(result.programEnded) << name;
            EXPECT_EQ(countOp(afterwards, "clearScreen"), 0) << name;
            EXPECT_EQ(countOp(afterwards, "tone"), 0) << name;
            ASSERT_FALSE(afterwards.empty()) << name;
            for (const auto& r : afterwards) EXPECT_TRUE(c.isPrompt(r)) << name << ": " << r.text;
            // The panel inside its frame must be plain background, so the texts that stood there
            // before the notes are not drawn again. The prompts at y 390 and 440 lie in this area
            // too, so the run has to finish with them erased.
            for (int y = 342; y <= 462; ++y)
                for (int x = 1; x <= 638; ++x)
                    ASSERT_EQ(result.surface.at(x, y), 7) << name << " at " << x << "," << y;
            // The check stops at x 200 because the menu's footer has texts further right, such as
            // the version tag at 555.
            for (int y = 464; y <= 478; ++y)
                for (int x = 1; x <= 200; ++x)
                    ASSERT_EQ(result.surface.at(x, y), 1) << name << " at " << x << "," << y;

            tokens.push_back(c.followUp);
            // The keys are run again from the start with one more at the end, because the checks
            // above need a run that stops right after the notes close.
            const auto followed = testing_support::runProgram(tokens);
            EXPECT_TRUE(c.followUpWorked(followed, afterKey(followed.trace, notesKey + 2))) << name;
        }
    }
}

// Texts in the panel must end before the right frame line.
TEST(Notes, TextsFitTheirRoom) {
    const gfx::FontKit& kit = testing_support::programFonts();
    for (const char* key : {"F1", "F2", "6"}) {
        const auto shown = afterKey(testing_support::runProgram({key}).trace, 0);
        int texts = 0;
        for (const auto& r : shown) {
            if (r.op != "drawText" || r.y < 342 || r.y > 462) continue;
            ++texts;
            // The width is compared with its trailing spacing included, which is slightly stricter
            // than where the last glyph ends.
            EXPECT_LE(r.x + kit.textWidth(r.font, r.spacing, r.text), 638)
                << key << ": " << cp437::toUtf8(r.text);
        }
        // Without a minimum the test would pass even if the filter above matched no text.
        EXPECT_GE(texts, 2) << key;
    }
}

TEST(Notes, PrintingNotesSayHowPicturesAreMadeAndPrintedHere) {
    // They used to send pupils to download a screen grabber for Windows XP.
    const auto shown = afterKey(testing_support::runProgram({"F2"}).trace, 0);
    std::string notes;
    // Texts are converted because the words searched for contain characters such as » that CP437
    // codes differently. The line break keeps a match from spanning two texts.
    for (const auto& r : shown)
        if (r.op == "drawText" && r.y >= 342 && r.y <= 462) notes += cp437::toUtf8(r.text) + "\n";
    for (const char* named :
         {"Strg+S", "Druck", "»Bild speichern«", "Bilderordner", "Bildbetrachter", "drucken"})
        EXPECT_NE(notes.find(named), std::string::npos) << named << "\n" << notes;
    for (const char* gone : {"pcxgrab", "Windows XP", "PCX", ".bat", "'"})
        EXPECT_EQ(notes.find(gone), std::string::npos) << gone << "\n" << notes;
}

TEST(Notes, GeneralNotesSayWhatTheProgramIsAndWhereItsDocumentationIs) {
    const auto shown = afterKey(testing_support::runProgram({"F1"}).trace, 0);
    std::string contact;
    // No conversion is needed for the names searched for here, as ASCII characters have the same
    // codes in CP437.
    for (const auto& r : shown)
        if (r.op == "drawText" && r.y >= 419 && r.y <= 441) contact += r.text + "\n";
    EXPECT_NE(contact.find(DIGITRANS_VERSION), std::string::npos) << contact;
    EXPECT_NE(contact.find("MIT-Lizenz"), std::string::npos) << contact;
    EXPECT_NE(contact.find("README.md"), std::string::npos) << contact;
    EXPECT_NE(contact.find("docs/BEDIENUNG.md"), std::string::npos) << contact;
}

}  // namespace
