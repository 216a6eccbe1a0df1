#include "lessons/lesson3/dec_to_hex.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/lesson3/calculation_text.h"
#include "lessons/lesson3/hex_digits.h"
#include "lessons/lesson3/nibble_signals.h"

namespace lesson3 {

namespace {

constexpr int kNumberRow = 16;
constexpr int kDecimalCol = 7;
constexpr int kHighHexCol = 27;
constexpr int kLowHexCol = 28;
// The left half's number line: columns 7 ... 34. The typed line is kept
// inside it, after the prompt "?".
constexpr int kNumberLineCells = 28;
constexpr int kLongestInput = kNumberLineCells - 1;

void eraseNumberLine(gfx::Machine& m) {
    m.locate(kNumberRow, kDecimalCol);
    m.printText(std::string(kNumberLineCells, ' '));
}

// Asks until a number the half converts is typed; 0 for the main menu.
int readDecimalNumber(screens::App& app) {
    auto& m = app.m;
    const auto& c = app.c;
    for (;;) {
        stopStepping(m);
        m.drawText(198, 60, c.colYellow, 35, 1, "Geben Sie eine dezimale Zahl ein:");
        m.drawText(210, 100, c.colYellow, 35, 1, "zwischen 0 ..... 255");
        eraseNumberLine(m);
        m.setColour(c.colYellow);
        m.locate(kNumberRow, kDecimalCol);
        const float typed = m.inputNumber("?", kLongestInput);
        if (typed == 0) return 0;
        if (isByteNumber(typed)) {
            // The red number covers four cells; a longer input such as
            // "0065" or "65.0" must not leave characters beside it.
            eraseNumberLine(m);
            return int(typed);
        }
    }
}

void showNumberLine(screens::App& app, const HexLessonState& s) {
    auto& m = app.m;
    m.setColour(app.c.colRed);
    m.locate(kNumberRow, kDecimalCol);
    m.printFormatted(" ###", float(s.byteValue));
    m.setColour(app.c.colBlue);
    m.locate(kNumberRow, kHighHexCol);
    m.printText(s.highHexDigit);
    m.locate(kNumberRow, kLowHexCol);
    m.printText(s.lowHexDigit);
}

}  // namespace

void showDecToHexResult(screens::App& app, const HexLessonState& s) {
    showNumberLine(app, s);
    showDecToHexSteps(app, s);
    showBinaryForm(app, s, 120);
}

bool isByteNumber(float typed) { return typed >= 0 && typed <= 255 && typed == std::floor(typed); }

ModeEnd convertDecimalToHex(screens::App& app, HexLessonState& s) {
    const int typed = readDecimalNumber(app);
    if (typed == 0) return ModeEnd::MainMenu;
    setByteValue(s, typed);
    showWhileStepping(
        app, [&app, &s] { showDecToHexResult(app, s); }, [&s] { decrementByteValue(s); },
        [&s] { incrementByteValue(s); });
    return ModeEnd::PromptLoop;
}

void showDecToHexSteps(screens::App& app, const HexLessonState& s) {
    auto& m = app.m;
    const auto& c = app.c;
    m.line(1, 270, 318, 459, c.colBackground, gfx::LineKind::FilledBox);
    text(app, 10, 270, "Berechnungsablauf:");
    m.line(9, 282, 120, 282, c.colWhite);

    text(app, 10, 295, "1. Hexadezimalzahl =");
    text(app, 135, 288, "Dezimalzahl");
    text(app, 162, 304, "16");
    m.line(130, 301, 205, 301, c.colWhite);
    text(app, 215, 295, "=");
    text(app, 229, 288, s.decimalText);
    text(app, 237, 304, "16");
    m.line(227, 301, 257, 301, c.colWhite);
    std::string quotient = "= " + s.highDigitText;
    if (s.highNibble > 9) quotient += " = " + s.highHexDigit;
    text(app, 265, 295, quotient);

    std::string remainder = "2. Hexadezimalzahl = Restwert = " + s.decimalText + " - 16*" +
                            s.highDigitText + " = " + s.lowDigitText;
    if (s.lowNibble > 9) remainder += " = " + s.lowHexDigit;
    text(app, 10, 320, remainder);

    text(app, 10, 355, std::string("Binäre Darstellung der hexadezimalen Zahl:"_cp));
    m.line(9, 367, 255, 367, c.colWhite);
}

void incrementByteValue(HexLessonState& s) { setByteValue(s, std::min(s.byteValue + 1, 255)); }

void decrementByteValue(HexLessonState& s) { setByteValue(s, std::max(s.byteValue - 1, 0)); }

}  // namespace lesson3
