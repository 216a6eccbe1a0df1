#include "exercises/exercise_menu.h"

#include <algorithm>

#include "exercises/answer_line.h"
#include "exercises/exercise_frame.h"
#include "exercises/exercises.h"
#include "exercises/result_screen.h"
#include "exercises/task_screen.h"
#include "exercises/task_text.h"
#include "gfx/cp437.h"
#include "screens/lesson_ending.h"
#include "screens/lesson_ui.h"

namespace exercises {

namespace {

constexpr int kListY = 44, kListPitch = 16;
constexpr int kSettingsY = 218;
constexpr int kInputY = 330;
constexpr int kNameLength = 30;

void drawSetting(screens::App& app, int row, std::string_view label, const std::string& value,
                 std::string_view hint) {
    gfx::Machine& m = app.m;
    const int y = kSettingsY + 18 * row;
    m.drawText(y, 20, app.c.colWhite, 31, 1, label);
    m.drawText(y, 190, app.c.colYellow, 31, 1, value);
    m.drawText(y + 1, 290, app.c.colLightBlue, 35, 0, hint);
}

void drawSettings(screens::App& app, const ExerciseSettings& s) {
    app.m.line(1, kSettingsY - 2, 638, kSettingsY + 18 * 4, app.c.colBackground,
               gfx::LineKind::FilledBox);
    drawSetting(app, 0, "Stufe:", decimalText(s.level), "Pfeil hoch / runter: Stufe 1, 2 oder 3");
    drawSetting(app, 1, "Aufgaben je Runde:", decimalText(s.count), "a: 5, 10 oder 20");
    drawSetting(app, 2, "Rundennummer:", roundNumberText(s.roundNumber),
                "r: eine Nummer eingeben (von der Tafel)");
    drawSetting(app, 3, "Name:", app.pupilName.empty() ? std::string("-") : app.pupilName,
                "n: Namen eingeben (erscheint im Ergebnis)");
}

void drawKindList(screens::App& app, const ExerciseSettings& s) {
    gfx::Machine& m = app.m;
    m.line(1, kListY - 2, 638, kListY + kListPitch * 10, app.c.colBackground,
           gfx::LineKind::FilledBox);
    int y = kListY;
    for (Kind kind : kKinds) {
        const KindInfo& info = infoOf(kind);
        m.drawText(y, 20, app.c.colYellow, 31, 1, std::string(1, info.key));
        m.drawText(y, 40, app.c.colWhite, 31, 1, info.name);
        m.drawText(y + 1, 330, app.c.colLightBlue, 35, 0,
                   info.levels[static_cast<std::size_t>(s.level - 1)]);
        y += kListPitch;
    }
}

void drawMenuFooter(screens::App& app) {
    drawExerciseFooter(app, {"Art = 0 ... 9", std::string_view("Stufe = \x15\x16", 10),
                             "a = Anzahl", "r = Runde", "n = Name", "<┘ = zum Menü"_cp});
}

void clearInputArea(screens::App& app) {
    app.m.line(1, kInputY - 2, 638, 462, app.c.colBackground, gfx::LineKind::FilledBox);
}

void drawExplanation(screens::App& app) {
    clearInputArea(app);
    app.m.drawText(
        kInputY, 20, app.c.colWhite, 35, 0,
        "Mit der Taste einer Aufgabenart beginnt die Runde. Dieselbe Rundennummer mit derselben"_cp);
    app.m.drawText(
        kInputY + 12, 20, app.c.colWhite, 35, 0,
        "Art und Stufe ergibt auf jedem Rechner dieselben Aufgaben: So rechnet die ganze Klasse"_cp);
    app.m.drawText(
        kInputY + 24, 20, app.c.colWhite, 35, 0,
        "dieselbe Runde. Das Ergebnis am Ende lässt sich mit Strg+S als Bild speichern."_cp);
}

// Asks for a line below the settings; nothing after ESC.
std::optional<std::string> askLine(screens::App& app, std::string_view label, int maxLength) {
    clearInputArea(app);
    return readAnswerLine(app, {.x = 20, .y = kInputY, .right = 630, .label = label},
                          {.text = {}, .maxLength = maxLength});
}

void typeRoundNumber(screens::App& app, ExerciseSettings& s) {
    for (;;) {
        const auto typed = askLine(app, "Rundennummer (0 ... 9999):", 4);
        if (!typed || typed->empty()) return;
        if (const auto number = parseRoundNumber(*typed)) {
            s.roundNumber = *number;
            return;
        }
        app.m.drawText(kInputY + 18, 20, app.c.colRed, 35, 0,
                       "Bitte bis zu vier Ziffern eingeben.");
        app.m.waitKeyPress();
    }
}

void typeName(screens::App& app) {
    const auto typed = askLine(app, "Name:", kNameLength);
    if (typed) app.pupilName = *typed;
}

}  // namespace

MenuAction menuActionOf(std::string_view key) {
    using A = MenuAction::Kind;
    if (key == gfx::key::Return) return {A::Leave};
    if (key == gfx::key::Up) return {A::LevelUp};
    if (key == gfx::key::Down) return {A::LevelDown};
    if (key.size() != 1) return {A::None};
    if (const auto kind = kindOfKey(key[0])) return {A::StartRound, *kind};
    switch (key[0]) {
        case 'a':
        case 'A': return {A::NextCount};
        case 'r':
        case 'R': return {A::TypeRoundNumber};
        case 'n':
        case 'N': return {A::TypeName};
        case '+': return {A::LevelUp};
        case '-': return {A::LevelDown};
        default: return {A::None};
    }
}

void applySetting(ExerciseSettings& s, MenuAction::Kind action) {
    switch (action) {
        case MenuAction::Kind::LevelUp: s.level = std::min(s.level + 1, kLevelCount); break;
        case MenuAction::Kind::LevelDown: s.level = std::max(s.level - 1, 1); break;
        case MenuAction::Kind::NextCount: s.count = nextRoundSize(s.count); break;
        default: break;
    }
}

std::optional<int> parseRoundNumber(std::string_view typed) {
    while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    if (typed.empty() || typed.size() > 4) return std::nullopt;
    int number = 0;
    for (char c : typed) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

int drawRoundNumber(gfx::Machine& m) {
    return 1000 + std::min(8999, static_cast<int>(m.random() * 9000.0f));
}

void drawExerciseMenu(screens::App& app, const ExerciseSettings& settings) {
    drawExerciseFrame(app, ">>>>>          Übungen mit Auswertung          <<<<<"_cp);
    app.m.drawText(24, 20, app.c.colWhite, 31, 1, "Aufgabenart (Taste)");
    app.m.drawText(24, 330, app.c.colWhite, 31, 1, "Aufgaben der gewählten Stufe"_cp);
    drawKindList(app, settings);
    app.m.line(1, kSettingsY - 6, 638, kSettingsY - 6, app.c.colDarkGray);
    drawSettings(app, settings);
    drawExplanation(app);
    drawMenuFooter(app);
}

screens::Screen runExercises(screens::App& app) {
    gfx::Machine& m = app.m;
    screens::resetKeyTraps(m);
    ExerciseSettings settings;
    settings.roundNumber = drawRoundNumber(m);
    drawExerciseMenu(app, settings);
    for (;;) {
        const MenuAction action = menuActionOf(m.waitAndReadKey());
        switch (action.action) {
            case MenuAction::Kind::None: break;
            case MenuAction::Kind::Leave: return screens::leaveLesson(app);
            case MenuAction::Kind::LevelUp:
            case MenuAction::Kind::LevelDown:
            case MenuAction::Kind::NextCount:
                applySetting(settings, action.action);
                drawKindList(app, settings);
                drawSettings(app, settings);
                break;
            case MenuAction::Kind::TypeRoundNumber:
            case MenuAction::Kind::TypeName:
                if (action.action == MenuAction::Kind::TypeName)
                    typeName(app);
                else
                    typeRoundNumber(app, settings);
                drawSettings(app, settings);
                drawExplanation(app);
                break;
            case MenuAction::Kind::StartRound:
                for (;;) {
                    const auto result = runRound(app, action.taskKind, settings);
                    // Every round gets a new number; a typed one holds for one round.
                    settings.roundNumber = drawRoundNumber(m);
                    if (!result || showResult(app, *result) == AfterResult::ExerciseMenu) break;
                }
                drawExerciseMenu(app, settings);
                break;
        }
    }
}

}  // namespace exercises
