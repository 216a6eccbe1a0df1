#include "lessons/lesson3/dec_to_hex.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "gfx/numbers.h"

#include "lessons/lesson3/calculation_text.h"
#include "lessons/lesson3/hex_digits.h"
#include "lessons/lesson3/nibble_signals.h"

namespace lesson3 {

namespace {

std::string trimmed(const std::string& number) {
    return number.substr(number.find_first_not_of(' '));
}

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

// Below the number line, above the calculation.
constexpr int kHintY = 257;

void eraseRefusalHint(screens::App& app) {
    app.m.line(1, kHintY, 318, kHintY + 12, app.c.colBackground, gfx::LineKind::FilledBox);
}

// Asks until a number the half converts is typed; 0 for the main menu.
// Anything else (no number, negative, with a fraction, above 255) is
// refused with a hint below the number line.
int readDecimalNumber(screens::App& app) {
    auto& m = app.m;
    const auto& c = app.c;
    for (bool refused = false;; refused = true) {
        stopStepping(m);
        m.drawText(198, 60, c.colYellow, 35, 1, "Geben Sie eine dezimale Zahl ein:");
        m.drawText(210, 100, c.colYellow, 35, 1, "zwischen 1 ..... 255  (0 = Menü)"_cp);
        eraseNumberLine(m);
        m.setColour(c.colYellow);
        m.locate(kNumberRow, kDecimalCol);
        const std::optional<int> typed = decimalNumberOf(m.inputLine("?", kLongestInput));
        if (refused) eraseRefusalHint(app);
        if (typed) {
            // The red number covers four cells; a longer input such as
            // "0065" or "65.0" must not leave characters beside it.
            eraseNumberLine(m);
            return *typed;
        }
        m.drawText(kHintY, 10, c.colRed, 35, 0, "Bitte eine ganze Zahl von 1 bis 255 eingeben!");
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

std::optional<int> decimalNumberOf(std::string_view line) {
    const std::optional<float> value = gfx::parseWholeNumber(line);
    if (!value || !isByteNumber(*value)) return std::nullopt;
    return static_cast<int>(*value);
}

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

    // The division with remainder gives both digits: the quotient is the
    // first, the remainder the second.
    text(app, 10, 295,
         "Dezimalzahl : 16 = " + trimmed(s.decimalText) + " : 16 = " + s.highDigitText + " Rest " +
             s.lowDigitText);
    std::string first = "1. Hexadezimalziffer = " + s.highDigitText;
    if (s.highNibble > 9) first += " = " + s.highHexDigit;
    text(app, 10, 313, first);
    std::string second = "2. Hexadezimalziffer = Rest = " + s.decimalText + " - 16*" +
                         s.highDigitText + " = " + s.lowDigitText;
    if (s.lowNibble > 9) second += " = " + s.lowHexDigit;
    text(app, 10, 331, second);

    text(app, 10, 355, std::string("Binäre Darstellung der hexadezimalen Zahl:"_cp));
    m.line(9, 367, 255, 367, c.colWhite);
}

void incrementByteValue(HexLessonState& s) { setByteValue(s, std::min(s.byteValue + 1, 255)); }

void decrementByteValue(HexLessonState& s) { setByteValue(s, std::max(s.byteValue - 1, 0)); }

}  // namespace lesson3
