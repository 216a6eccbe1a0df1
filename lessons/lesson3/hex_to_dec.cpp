/*
 * Runs the hexadecimal-to-decimal conversion: it reads two digits, stores them in the shared
 * HexLessonState, and shows the result while the arrow keys step the number. Typing and stepping
 * both go through setNibbles, so the digit values and their texts change together. The drawing
 * functions only read the state and can be called again after each step. A RETURN before the first
 * digit leads to the main menu, while a finished conversion leads back to the prompt loop.
 */
#include "lessons/lesson3/hex_to_dec.h"

#include <optional>
#include <string>

#include "lessons/lesson3/calculation_text.h"
#include "lessons/lesson3/hex_digits.h"
#include "lessons/lesson3/nibble_signals.h"
#include "screens/prompt.h"

namespace lesson3 {

namespace {

constexpr int kNumberRow = 16;
constexpr int kHighDigitCol = 51;
constexpr int kLowDigitCol = 52;
constexpr int kDecimalCol = 68;

void printAt(gfx::Machine& m, int col, std::string_view s) {
    m.locate(kNumberRow, col);
    m.printText(s);
}

// Blinks the entry mark at col until RETURN or a hexadecimal digit is
// typed; every other key is passed over. The mark is left as "¿".
std::string readDigitKey(gfx::Machine& m, int col) {
    // The filter accepts just RETURN or a key that parseHexDigit can read. The callers rely on
    // this when they dereference parseHexDigit without testing it again.
    return screens::readKeyBlinking(
        m, screens::BlinkingPrompt::cellText(col, kNumberRow),
        [](std::string_view key) { return key == gfx::key::Return || parseHexDigit(key); });
}

void showDigits(screens::App& app, const HexLessonState& s) {
    app.m.setColour(app.c.colBlue);
    printAt(app.m, kHighDigitCol, s.highHexDigit);
    printAt(app.m, kLowDigitCol, s.lowHexDigit);
}

// Asks for the two digits until both are typed. False: RETURN as the first
// digit, for the main menu.
bool readHexNumber(screens::App& app, HexLessonState& s) {
    auto& m = app.m;
    const auto& c = app.c;
    for (;;) {
        // Stepping has to stop before the entry, because an arrow key must not change a number
        // that is only half typed. It also runs on each restart of the loop.
        stopStepping(m);
        s.highDigitText.clear();
        s.highHexDigit.clear();
        s.lowDigitText.clear();
        s.lowHexDigit.clear();
        m.drawText(198, 340, c.colYellow, 35, 1,
                   "Geben Sie eine 2-stellige hexadezimale Zahl ein:");
        m.drawText(210, 390, c.colYellow, 35, 1, "zwischen 00 ..... FF (oder ff)");
        m.locate(kNumberRow, 49);
        // Blanks columns 49 to 73 of the number row, which covers both digit columns and the start
        // of the old decimal result at column 68.
        m.printText(std::string(25, ' '));

        m.setColour(c.colYellow);
        const std::string first = readDigitKey(m, kHighDigitCol);
        if (first == gfx::key::Return) return false;
        const HexDigit high = *parseHexDigit(first);
        // Only the texts of the first digit are stored here; the numeric values stay as they were
        // until setNibbles gets both digits.
        s.highDigitText = high.digitText;
        s.highHexDigit = high.hexDigit;
        m.setColour(c.colBlue);
        printAt(m, kHighDigitCol, s.highHexDigit);

        m.setColour(c.colYellow);
        const std::string second = readDigitKey(m, kLowDigitCol);
        if (second == gfx::key::Return) continue;  // RETURN starts the entry again
        const HexDigit low = *parseHexDigit(second);
        // Must come before the second digit is printed: lowHexDigit was cleared above and is
        // filled by this call.
        setNibbles(s, high.value, low.value);
        m.setColour(c.colBlue);
        printAt(m, kLowDigitCol, s.lowHexDigit);
        return true;
    }
}

}  // namespace

void showHexToDecResult(screens::App& app, const HexLessonState& s) {
    auto& m = app.m;
    const auto& c = app.c;
    m.setColour(c.colRed);
    m.locate(kNumberRow, kDecimalCol);
    m.printNumber(float(s.byteValue));
    // The order matters: the calculation wipes the area from y = 270 to 459, which includes the
    // signals, so the binary form has to be drawn after it.
    showHexToDecSteps(app, s);
    showBinaryForm(app, s, 420);
}

ModeEnd convertHexToDecimal(screens::App& app, HexLessonState& s) {
    if (!readHexNumber(app, s)) return ModeEnd::MainMenu;
    // The callbacks hold references to app and s, so both must outlive the stepping. They do, as
    // the state belongs to enterLesson3, which mutes the arrow keys again after each conversion.
    showWhileStepping(
        app, [&app, &s] { showHexToDecResult(app, s); }, [&app, &s] { decrementHexValue(app, s); },
        [&app, &s] { incrementHexValue(app, s); });
    return ModeEnd::PromptLoop;
}

void showHexToDecSteps(screens::App& app, const HexLessonState& s) {
    app.m.line(330, 270, 638, 459, app.c.colBackground, gfx::LineKind::FilledBox);
    text(app, 330, 270, "Berechnungsablauf:");
    app.m.line(329, 282, 440, 282, app.c.colWhite);
    text(app, 330, 295, "Dezimalzahl = 1.Hex.Ziffer * 16  +   2.Hex.Ziffer * 1 =");
    text(app, 400, 310, "= " + s.highHexDigit + " * 16  + " + s.lowHexDigit + " * 1   = ");
    // With two digits up to 9 the hexadecimal row is already a decimal calculation, so the result
    // follows directly: 42 gives 4 * 16 + 2 * 1 = 66. A letter needs a second row with its value:
    // F3 becomes 15 * 16 + 3 * 1 = 243.
    if (s.highNibble <= 9 && s.lowNibble <= 9) {
        text(app, 515, 310, s.decimalText);
    } else {
        text(app, 400, 325,
             "= " + s.highDigitText + " * 16  + " + s.lowDigitText + " * 1   = " + s.decimalText);
    }
    text(app, 330, 355, std::string("Binäre Darstellung der hexadezimalen Zahl:"_cp));
    app.m.line(329, 367, 575, 367, app.c.colWhite);
}

void incrementHexValue(screens::App& app, HexLessonState& s) {
    int high = s.highNibble, low = s.lowNibble + 1;
    // Carries into the high digit while there is room: 2F gives low 16, which becomes 30.
    if (low > 15 && high < 15) {
        low = 0;
        ++high;
    }
    // Reached with low still above 15 only when the high digit is 15 too, so FF stays FF instead
    // of wrapping to 00.
    if (low > 15) high = low = 15;
    setNibbles(s, high, low);
    showDigits(app, s);
}

void decrementHexValue(screens::App& app, HexLessonState& s) {
    int high = s.highNibble, low = s.lowNibble - 1;
    // Borrows from the high digit: 20 gives low -1, which becomes 1F.
    if (low < 0 && high > 0) {
        low = 15;
        --high;
    }
    // With no high digit left to borrow from, 00 stays 00.
    if (low < 0) high = low = 0;
    setNibbles(s, high, low);
    showDigits(app, s);
}

}  // namespace lesson3
