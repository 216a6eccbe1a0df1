// The error mode of lesson 6: a character's code, parity bit and frame,
// disturbed bits and what the receiver makes of them, and the keys.
#include <gtest/gtest.h>

#include <string>

#include "gfx/machine.h"
#include "lessons/lesson6/codes.h"
#include "lessons/lesson6/error_panel.h"
#include "lessons/lesson6/lesson6_keys.h"
#include "lessons/lesson6/transmission.h"
#include "tests/lessons/lesson6_run.h"

namespace lesson6 {
namespace {

// Joins the levels of a whole frame into digits, the first one sent at the left, so that it can be
// compared with a literal. The parity bit comes in through transmittedBits(), the start and stop
// bits through frameBits().
std::string frameText(unsigned char code) {
    std::string out;
    for (int bit : frameBits(transmittedBits(code))) out += char('0' + bit);
    return out;
}

// In the frame the data bits run the other way round than in the ASCII text, lowest bit first. For
// 'a', 110 0001 becomes 0, then 1000011, then P = 1, then 1: "0100001111".
TEST(Lesson6Transmission, CodeParityAndFrameOfACharacter) {
    struct Case {
        char ch;
        const char* ascii;
        unsigned parity;
        const char* frame;  // in the order sent: start, D0 ... D6, P, stop
    };
    for (const Case& c : {
             Case{'a', "110 0001", 1, "0100001111"},
             Case{'A', "100 0001", 0, "0100000101"},
             Case{'0', "011 0000", 0, "0000011001"},
             Case{'9', "011 1001", 0, "0100111001"},
             Case{' ', "010 0000", 1, "0000001011"},
             Case{'~', "111 1110", 0, "0011111101"},
         }) {
        const auto code = static_cast<unsigned char>(c.ch);
        EXPECT_EQ(asciiBitsText(code), c.ascii) << c.ch;
        EXPECT_EQ(parityBit(code), c.parity) << c.ch;
        EXPECT_EQ(frameText(code), c.frame) << c.ch;
        // Checked apart from the parity column, so that a wrong entry there cannot hide an odd
        // sum: 'a' has three ones and P = 1, which makes four; 'A' has two and P = 0.
        EXPECT_EQ(onesIn(transmittedBits(code)) % 2, 0) << "parity must be even for " << c.ch;
    }
}

// One transmission is carried through the steps in sequence: the mark and the flipped bits stay as
// the step before left them, so the order of the calls matters.
TEST(Lesson6Transmission, OneFlippedBitIsDetectedTwoAreNot) {
    Transmission t;
    send(t, 'a');
    EXPECT_FALSE(errorDetected(t));
    EXPECT_EQ(characterName(receivedBits(t)), "»a«"_cp);

    // Three steps lead to D3 because send() leaves the mark on D0. D3 has the weight 8, which
    // turns 97 ('a') into 105 ('i').
    markLaterBit(t), markLaterBit(t), markLaterBit(t);  // D3
    flipMarkedBit(t);
    EXPECT_EQ(flippedCount(t), 1);
    EXPECT_TRUE(errorDetected(t));
    EXPECT_EQ(characterName(receivedBits(t)), "»i«"_cp);  // 110 1001
    // The received 110 1001 has four ones and P is still 1, so the sum is 5. The verdict counts
    // what arrived, not what was sent.
    EXPECT_EQ(parityVerdict(t)[0], "Einsen mit P: 5, ungerade: Fehler erkannt!");

    // Flipping did not move the mark, so one step back from D3 is D2. Its weight 4 makes 105 into
    // 109 ('m'); five ones and P = 1 give 6, which is even again.
    markEarlierBit(t);  // D2
    flipMarkedBit(t);
    EXPECT_EQ(flippedCount(t), 2);
    EXPECT_FALSE(errorDetected(t));
    EXPECT_EQ(characterName(receivedBits(t)), "»m«"_cp);  // 110 1101: wrong and unnoticed
    EXPECT_EQ(parityVerdict(t).back(), "falsch an, und der Fehler bleibt unbemerkt.");

    flipMarkedBit(t);  // flipping D2 back leaves one disturbed bit
    EXPECT_TRUE(errorDetected(t));

    // The marker stops at D0 and at P; P alone disturbed is detected too.
    Transmission p;
    send(p, '0');
    // P lies seven steps from D0, so twelve steps run well past the end. A mark that wrapped round
    // the eight places would stand on D4 instead of P, and on the way back on D3 instead of D0.
    for (int i = 0; i < 12; ++i) markLaterBit(p);
    EXPECT_EQ(p.marked, kParityBit);
    flipMarkedBit(p);
    EXPECT_TRUE(errorDetected(p));
    // The disturbed P makes the sum odd (two ones and P = 1), but it is no part of the character,
    // which still reads as sent.
    EXPECT_EQ(characterName(receivedBits(p)), "»0«"_cp);
    for (int i = 0; i < 12; ++i) markEarlierBit(p);
    EXPECT_EQ(p.marked, 0);
    // A control character is named as such.
    EXPECT_EQ(characterName(0x7f), "Steuerzeichen, nicht druckbar");
    EXPECT_EQ(characterName(' '), "Leerzeichen");
}

// The same key can mean different things before and after the first frame: Left has nothing to
// mark without a frame, and the blank changes from a character to the key that flips.
TEST(Lesson6Transmission, WhatAKeyDoesInTheErrorMode) {
    struct Case {
        std::string key;
        bool frameShown;
        ErrorKey action;
    };
    for (const Case& c : {
             Case{"\r", false, ErrorKey::Leave},
             Case{"\x1b", true, ErrorKey::Leave},
             Case{"a", false, ErrorKey::Send},
             Case{"a", true, ErrorKey::Send},
             Case{" ", false, ErrorKey::Send},  // the blank is a character too
             Case{" ", true, ErrorKey::Flip},
             Case{gfx::key::Left, true, ErrorKey::MarkEarlier},
             Case{gfx::key::Right, true, ErrorKey::MarkLater},
             Case{gfx::key::Left, false, ErrorKey::NoCharacter},
             Case{gfx::key::Up, true, ErrorKey::NoCharacter},
             Case{gfx::key::function(4), true, ErrorKey::NoCharacter},
             Case{std::string("ä"_cp), false, ErrorKey::NotAscii},
             Case{std::string("ß"_cp), true, ErrorKey::NotAscii},
             Case{"\t", false, ErrorKey::NotPrintable},
             Case{"\b", true, ErrorKey::NotPrintable},
         })
        EXPECT_EQ(errorKeyOf(c.key, c.frameShown), c.action)
            << cp437::toUtf8(c.key) << " frame " << c.frameShown;
}

// The whole way through the screen: F5 opens the error mode, "a" is sent, three steps mark D3 and
// SPACE flips it. The texts and both drawn frames must agree on the result.
TEST(Lesson6ErrorScreen, AKeySendsItsCharacterAndTheReceiverChecksIt) {
    const auto run = runLesson6({"F5", "a", "RIGHT", "RIGHT", "RIGHT", "SPACE"});
    const auto& trace = run.trace();
    EXPECT_EQ(textAt(trace, 5, 280), "Zeichen: »a«, ASCII 97 = 110 0001"_cp);
    EXPECT_EQ(textAt(trace, 322, 280), "empfangen: 110 1001, P = 1");
    EXPECT_EQ(textAt(trace, 322, 292), "Zeichen: »i«"_cp);
    EXPECT_EQ(textAt(trace, 322, 366), "Einsen mit P: 5, ungerade: Fehler erkannt!");
    // The frames on the surface: the sender's as sent, the receiver's with D3 flipped.
    EXPECT_EQ(frameLevels(run.surface(), kSenderFrameX), "101000011111");
    // The first cell is the resting line and the second the start bit, so D3 is the sixth. It is
    // the one place where the two strings differ.
    EXPECT_EQ(frameLevels(run.surface(), kReceiverFrameX), "101001011111");
}

TEST(Lesson6ErrorScreen, KeysWithoutACharacterGetAHintAndAnotherKeyIsAwaited) {
    for (const char* key : {"ä", "F7", "UP", "TAB"}) {
        const auto hinted = runLesson6({"F5", key});
        // A missing hint fails here as well, since textAt() then gives "<nothing>", which has no
        // exclamation mark.
        EXPECT_NE(textAt(hinted.trace(), 5, 266).find('!'), std::string::npos) << key;
        EXPECT_EQ(textAt(hinted.trace(), 5, 280), "<nothing>") << key;
        // The same refused key followed by a letter shows that the mode is still waiting and takes
        // the next character normally.
        const auto sent = runLesson6({"F5", key, "x"});
        EXPECT_EQ(textAt(sent.trace(), 5, 280), "Zeichen: »x«, ASCII 120 = 111 1000"_cp) << key;
    }
    const auto hinted = runLesson6({"F5", "ß"});
    EXPECT_EQ(textAt(hinted.trace(), 5, 266),
              std::string("Dieses Zeichen gehört nicht zum 7-Bit-ASCII!"_cp));
}

TEST(Lesson6ErrorScreen, TheFooterOffersToDisturbOnlyOnceACharacterIsSent) {
    // Before the first character SPACE sends a blank, so the footer must
    // not call it the key that disturbs a bit.
    const auto waiting = runLesson6({"F5"});
    EXPECT_EQ(textAt(waiting.trace(), 4, 466), "Zeichen senden = beliebige Taste");
    EXPECT_EQ(textAt(waiting.trace(), 280, 466), "<nothing>");
    // With no frame yet, SPACE is sent as the character 32. The footer changes with that first
    // frame, because from then on the same key flips the marked bit.
    const auto sent = runLesson6({"F5", "SPACE"});
    EXPECT_EQ(textAt(sent.trace(), 5, 280), "Zeichen: Leerzeichen, ASCII 32 = 010 0000");
    EXPECT_EQ(textAt(sent.trace(), 280, 466), std::string("stören = Leertaste"_cp));
    EXPECT_EQ(textAt(sent.trace(), 4, 466), "neues Zeichen = Taste");
}

// Both keys go back one level: the footer of the table is drawn again, and an empty next shows
// that the lesson itself goes on.
TEST(Lesson6ErrorScreen, EscAndReturnGoBackToTheTable) {
    for (const char* key : {"ESC", "RET"}) {
        const auto run = runLesson6({"F5", "a", key});
        EXPECT_EQ(textAt(run.trace(), 4, 466), std::string("Zeile wählen"_cp)) << key;
        EXPECT_FALSE(run.next) << key;
    }
}

}  // namespace
}  // namespace lesson6
