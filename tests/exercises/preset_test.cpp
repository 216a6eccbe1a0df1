// Presets of a round: the page's address fragment with its German names and
// notes, the link the exercise menu shows, and the programs' start options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/preset_options.h"
#include "exercises/preset.h"
#include "gfx/cp437.h"

namespace {

using exercises::Kind;
using exercises::Preset;
using exercises::readPresetLink;

// Checks how the preset of a round is read and written in two notations, the address fragment and
// the command-line options. Each reader hands back either a preset or a refusal text, and neither
// of them when the input asks for no preset. The writers presetLink and presetOptions are held
// against the readers, so a change to a name or a default has to be made on both sides. The
// command-line tests go through take, which builds the argument array a program would receive.
TEST(PresetLink, DocumentedLinksGiveTheirRounds) {
    const auto a = readPresetLink("#uebung=dual-dezimal&stufe=2&runde=4711&aufgaben=10");
    // ASSERT stops here if there is no preset, since the lines below dereference the optional. The
    // refusal is printed to show why.
    ASSERT_TRUE(a.preset) << a.refusal;
    EXPECT_EQ(a.preset->kind, Kind::DualToDecimal);
    EXPECT_EQ(a.preset->level, 2);
    EXPECT_EQ(a.preset->roundNumber, 4711);
    EXPECT_EQ(a.preset->count, 10);
    EXPECT_FALSE(a.preset->testMode);
    EXPECT_FALSE(a.preset->lessonsHidden);

    // Covers what the reader tolerates: no leading "#", a name in capitals, a trailing "&" and
    // leading zeros, with 0042 read as decimal 42.
    const auto b = readPresetLink("uebung=PCM&pruefung=1&lektionen=0&runde=0042&");
    ASSERT_TRUE(b.preset) << b.refusal;
    EXPECT_EQ(b.preset->kind, Kind::PcmWord);
    EXPECT_EQ(b.preset->level, 1);  // the defaults where the link says nothing
    EXPECT_EQ(b.preset->count, 10);
    EXPECT_EQ(b.preset->roundNumber, 42);
    EXPECT_TRUE(b.preset->testMode);
    // The link says whether lessons are shown and the field whether they are hidden, so
    // lektionen=0 becomes true.
    EXPECT_TRUE(b.preset->lessonsHidden);

    const auto c = readPresetLink("uebung=codes");
    ASSERT_TRUE(c.preset);
    EXPECT_FALSE(c.preset->roundNumber);  // drawn as on the menu

    // An empty fragment is no error: with both parts empty, the caller can tell "nothing asked
    // for" from "refused".
    const auto none = readPresetLink("");
    EXPECT_FALSE(none.preset);
    EXPECT_TRUE(none.refusal.empty());
}

TEST(PresetLink, EveryKindsLinkReadsBackAsItsRound) {
    for (Kind kind : exercises::kKinds) {
        // Level, count and test mode all differ from the defaults 1, 10 and false, so a field lost
        // on the way out or back would be noticed. Lessons are hidden for one kind only, which
        // sends both states through the link.
        const Preset p{.kind = kind,
                       .level = 3,
                       .roundNumber = 9999,
                       .count = 20,
                       .testMode = true,
                       .lessonsHidden = kind == Kind::Parity};
        const auto read = readPresetLink(exercises::presetLink(p));
        ASSERT_TRUE(read.preset) << exercises::presetLink(p);
        EXPECT_EQ(read.preset->kind, kind);
        EXPECT_EQ(read.preset->level, 3);
        EXPECT_EQ(read.preset->roundNumber, 9999);
        EXPECT_EQ(read.preset->count, 20);
        EXPECT_TRUE(read.preset->testMode);
        EXPECT_EQ(read.preset->lessonsHidden, kind == Kind::Parity);
    }
    // The writer spells out aufgaben=10 although the reader would assume it, but leaves out
    // pruefung and lektionen when they have their default values.
    EXPECT_EQ(exercises::presetLink({.kind = Kind::DualToDecimal, .level = 2, .roundNumber = 4711}),
              "#uebung=dual-dezimal&stufe=2&runde=4711&aufgaben=10");
}

TEST(PresetLink, RefusedLinksSayWhy) {
    struct Case {
        const char* fragment;
        std::string_view note;
    };
    // The numbers lie just outside the limits: 10000 and -1 for the round, 0 and 21 for the tasks.
    // A key without a value has a note of its own, as have a repeated key and an unknown one. In
    // the last case the percent signs are quoted undecoded, the control character turns into "?"
    // and the long rest is cut to "...".
    const Case cases[] = {
        {"uebung=dual",
         "Die Übung »dual« gibt es nicht, erlaubt sind die Namen der Liste in der "
         "Anleitung, z. B. dual-dezimal."_cp},
        {"uebung=pcm&stufe=4", "Die Stufe »4« gibt es nicht, erlaubt sind 1, 2 und 3."_cp},
        {"uebung=pcm&stufe=", "Im Link fehlt der Wert für stufe."_cp},
        {"uebung=pcm&runde=10000",
         "Die Rundennummer »10000« gibt es nicht, erlaubt sind 0 bis 9999."_cp},
        {"uebung=pcm&runde=-1", "Die Rundennummer »-1« gibt es nicht, erlaubt sind 0 bis 9999."_cp},
        {"uebung=pcm&aufgaben=0", "Die Aufgabenzahl »0« gibt es nicht, erlaubt sind 1 bis 20."_cp},
        {"uebung=pcm&aufgaben=21",
         "Die Aufgabenzahl »21« gibt es nicht, erlaubt sind 1 bis 20."_cp},
        {"uebung=pcm&pruefung=ja", "Für pruefung ist »ja« nicht erlaubt, nur 0 oder 1."_cp},
        {"uebung=pcm&farbe=2",
         "Der Link enthält »farbe«, erlaubt sind uebung, stufe, runde, "
         "aufgaben, pruefung und lektionen."_cp},
        {"uebung=pcm&stufe=1&stufe=2", "»stufe« steht zweimal im Link."_cp},
        {"stufe=2&runde=4711", "Der Link nennt keine Übung (uebung=...)."_cp},
        // Whatever the address holds, the note quotes it short and printable.
        {"uebung=%C3%BC\x01xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
         "Die Übung »%C3%BC?xxxxxxxxxxxxxxxxx...« gibt es nicht, erlaubt sind die Namen der "
         "Liste in der Anleitung, z. B. dual-dezimal."_cp},
    };
    for (const Case& c : cases) {
        const auto read = readPresetLink(c.fragment);
        EXPECT_FALSE(read.preset) << c.fragment;
        EXPECT_EQ(read.refusal, c.note) << c.fragment;
    }
}

program::PresetArguments take(std::vector<std::string> args) {
    // The program name takes the place of argv[0], so the real options start at index 1 as in
    // main.
    args.insert(args.begin(), "digitrans-script");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so the vector must not be changed from here on.
    // It is taken by value and lives until the call has returned.
    for (std::string& a : args) argv.push_back(a.data());
    return program::takePresetArguments(static_cast<int>(argv.size()), argv.data());
}

TEST(PresetOptions, TakenOutOfTheOtherArguments) {
    // "--level" occurs twice on purpose: the first sets the preset's level to 3, the second
    // follows "--" and has to come through untouched, as does "--png" with its value.
    const auto a = take({"--png", "x.png", "--exercise", "hexadezimal", "--level", "3", "--round",
                         "17", "--tasks", "5", "--test-mode", "--", "--level", "u"});
    ASSERT_TRUE(a.preset) << a.refusal;
    EXPECT_EQ(a.preset->kind, Kind::Hexadecimal);
    EXPECT_EQ(a.preset->level, 3);
    EXPECT_EQ(a.preset->roundNumber, 17);
    EXPECT_EQ(a.preset->count, 5);
    EXPECT_TRUE(a.preset->testMode);
    EXPECT_FALSE(a.preset->lessonsHidden);
    // After "--" everything is the program's own, even a preset's name.
    EXPECT_EQ(a.rest, (std::vector<std::string>{"digitrans-script", "--png", "x.png", "--",
                                                "--level", "u"}));
    // Writing the preset back gives the options in a fixed order, and without --no-lessons because
    // lessonsHidden is false.
    EXPECT_EQ(exercises::presetOptions(*a.preset),
              "--exercise hexadezimal --level 3 --round 17 --tasks 5 --test-mode");

    const auto none = take({"u", "1"});
    EXPECT_FALSE(none.preset);
    EXPECT_TRUE(none.refusal.empty());
}

TEST(PresetOptions, RefusedInOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* refusal;
    };
    // Some cases fix which refusal comes first. "--worksheet" alone lacks both the exercise and
    // the round number, yet the exercise is named. With the exercise given, the round number is
    // asked for, and with both present the empty file name is refused.
    const Case cases[] = {
        {{"--exercise", "dual"},
         "--exercise needs one of dezimal-dual, dual-dezimal, hexadezimal, addieren-subtrahieren, "
         "zweierkomplement, multiplizieren-dividieren, codes, paritaet, abtastung, pcm, "
         "leitungscodes, hamming: 'dual'"},
        {{"--exercise", "pcm", "--level", "0"}, "--level needs a level from 1 to 3: '0'"},
        {{"--exercise", "pcm", "--round", "12345"},
         "--round needs a round number from 0 to 9999: '12345'"},
        {{"--exercise", "pcm", "--tasks", "x"},
         "--tasks needs a number of tasks from 1 to 20: 'x'"},
        {{"--exercise", "pcm", "--tasks"}, "--tasks needs a value"},
        {{"--exercise", "pcm", "--exercise", "codes"}, "--exercise is given twice"},
        {{"--test-mode"}, "--test-mode needs --exercise KIND"},
        {{"--worksheet", "x.pdf"}, "--worksheet needs --exercise KIND"},
        {{"--exercise", "pcm", "--worksheet", "x.pdf"},
         "--worksheet needs --round N, the round number printed on the sheet"},
        {{"--exercise", "pcm", "--round", "1", "--worksheet", ""}, "--worksheet needs a file name"},
        {{"--exercise", "pcm", "--round", "1", "--no-lessons", "--worksheet", "x.pdf"},
         "--no-lessons does not go with --worksheet, which runs no round"},
    };
    for (const Case& c : cases) {
        const auto taken = take(c.args);
        // A refusal must leave no preset behind, even where "--exercise pcm" alone would have been
        // valid.
        EXPECT_FALSE(taken.preset) << c.refusal;
        EXPECT_EQ(taken.refusal, c.refusal);
    }
}

}  // namespace
