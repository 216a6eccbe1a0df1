#include "exercises/exercise_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "exercises/answer_line.h"
#include "exercises/exercise_frame.h"
#include "exercises/exercises.h"
#include "exercises/result_screen.h"
#include "exercises/task_screen.h"
#include "exercises/task_text.h"
#include "exercises/worksheet.h"
#include "exercises/wrapped_text.h"
#include "gfx/cp437.h"
#include "screens/key_areas.h"
#include "screens/lesson_ending.h"
#include "screens/lesson_ui.h"

namespace exercises {

namespace {

// Room for twelve kinds above the settings, one row each.
constexpr int kListY = 44, kListPitch = 14, kListRows = 12;
static_assert(kKinds.size() <= kListRows);
constexpr int kSettingsY = 218;
constexpr int kInputY = 330;
constexpr int kNameLength = 30;

// A setting's row; the key its hint names (none: 0) makes the whole row a
// place to tap.
void drawSetting(screens::App& app, int row, std::string_view label, const std::string& value,
                 std::string_view hint, char key = 0) {
    gfx::Machine& m = app.m;
    const int y = kSettingsY + 18 * row;
    m.drawText(y, 20, app.c.colWhite, 31, 1, label);
    // A long name is cut before the hint; the result shows it whole.
    m.drawText(y, 190, app.c.colYellow, 31, 1, shortenedToWidth(m.kit(), 31, 1, value, 92));
    m.drawText(y + 1, 290, app.c.colLightBlue, 35, 0, hint);
    if (key) m.addPointerArea(18, y - 2, 630, y + 14, std::string(1, key));
}

void drawSettings(screens::App& app, const ExerciseSettings& s) {
    app.m.line(1, kSettingsY - 2, 638, kSettingsY + 18 * 5, app.c.colBackground,
               gfx::LineKind::FilledBox);
    drawSetting(app, 0, "Stufe:", decimalText(s.level), "Pfeil hoch / runter: Stufe 1, 2 oder 3");
    drawSetting(app, 1, "Aufgaben je Runde:", decimalText(s.count), "a: 5, 10 oder 20", 'a');
    drawSetting(app, 2, "Rundennummer:", roundNumberText(s.roundNumber),
                "r: eine Nummer eingeben (von der Tafel)", 'r');
    drawSetting(app, 3, "Name:", app.pupilName.empty() ? std::string("-") : app.pupilName,
                "n: Namen eingeben (erscheint im Ergebnis)", 'n');
    drawSetting(app, 4, "Prüfung:"_cp, s.testMode ? join({"ein, ", groupText(s.group)}) : "aus",
                app.testsOnly ? "für diesen Start fest eingestellt"_cp
                              : "p: ein/aus, g: Gruppe A ... D (Ergebnis erst am Ende)"_cp,
                app.testsOnly ? 0 : 'p');
}

void drawKindList(screens::App& app, const ExerciseSettings& s) {
    gfx::Machine& m = app.m;
    m.line(1, kListY - 2, 638, kListY + kListPitch * kListRows - 3, app.c.colBackground,
           gfx::LineKind::FilledBox);
    int y = kListY;
    for (Kind kind : kKinds) {
        const KindInfo& info = infoOf(kind);
        m.drawText(y, 20, app.c.colYellow, 31, 1, std::string(1, info.key));
        m.drawText(y, 40, app.c.colWhite, 31, 1, info.name);
        const std::string_view range = info.levels[static_cast<std::size_t>(s.level - 1)];
        // A level with fewer tasks than the round asks for says so: its
        // round is shorter, and its link says that count.
        const auto fewer = fewerTasksThanLongestRound(kind, s.level);
        m.drawText(y + 1, 330, app.c.colLightBlue, 35, 0,
                   fewer && *fewer < s.count
                       ? join({range, ": nur ", decimalText(*fewer), " verschiedene Aufgaben"})
                       : std::string(range));
        // The whole line starts a round of its kind, like the main menu's entries.
        m.addPointerArea(18, y - 1, 630, y + kListPitch - 2, std::string(1, info.key));
        y += kListPitch;
    }
}

void drawMenuFooter(screens::App& app) {
    drawExerciseFooter(
        app, {"Art = 0 ... 9, l, h", std::string_view("Stufe = \x15\x16", 10), "a = Anzahl",
              "r = Runde", "n = Name", app.lessonsHidden ? "<┘ = beenden"_cp : "<┘ = zum Menü"_cp});
}

void clearInputArea(screens::App& app) {
    // This box also holds the link and the note (from 382 and 436), so whoever clears it has to
    // draw them again if they are to stay visible.
    app.m.line(1, kInputY - 2, 638, 462, app.c.colBackground, gfx::LineKind::FilledBox);
}

// The note has the two lines above the footer.
constexpr int kLinkY = 382, kNoteY = 436, kNoteLineStep = 12, kNoteLines = 2;

// The link and the start options of the round chosen last, for the teacher
// to copy; before any, what this place will show.
void drawLink(screens::App& app, const ExerciseSettings& s) {
    gfx::Machine& m = app.m;
    // `chosen` is empty until a first round has been started from these settings.
    if (!s.chosen) {
        m.drawText(kLinkY, 20, app.c.colDarkGray, 35, 0,
                   "Hier erscheint der Link der Runde, sobald eine Aufgabenart gewählt wurde."_cp);
        return;
    }
    m.drawText(kLinkY, 20, app.c.colWhite, 35, 0,
               "Link zu dieser Runde (hinten an die Adresse der Seite anhängen):"_cp);
    // Font 31 is used while the link fits into 610 pixels, otherwise the smaller 35.
    drawFittedText(app, 20, kLinkY + 13, 610, app.c.colYellow, {31, 35}, presetLink(*s.chosen));
    drawFittedText(app, 20, kLinkY + 31, 610, app.c.colWhite, {35, 32},
                   join({"Startoptionen der Programme: "_cp, presetOptions(*s.chosen)}));
}

// A line under the link: why a preset or a worksheet was refused (red), or
// where a worksheet went.
struct MenuNote {
    std::string text{};  // code page 437
    bool refusal = true;
};

void drawNote(screens::App& app, const MenuNote& note) {
    if (!note.text.empty())
        drawWrappedText(app, 20, kNoteY, 610, kNoteLineStep, kNoteLines,
                        note.refusal ? app.c.colRed : app.c.colLightGreen, {35, 32}, note.text);
}

// A run that a teacher's preset locked (a test, the lessons closed) hands
// out no worksheet: its answer key would show every solution.
bool worksheetsLocked(const screens::App& app) { return app.testsOnly || app.lessonsHidden; }

constexpr std::string_view kWorksheetsLocked =
    "Arbeitsblätter (Taste w) sind für diesen Start gesperrt: Sie enthalten die Lösungen."_cp;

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
    app.m.drawText(
        kInputY + 36, 20, app.c.colWhite, 35, 0,
        worksheetsLocked(app)
            ? kWorksheetsLocked
            : "Die Taste w gibt dieselbe Runde als Arbeitsblatt mit Lösungen zum Ausdrucken aus."_cp);
    if (!worksheetsLocked(app)) app.m.addPointerArea(18, kInputY + 35, 630, kInputY + 48, "w");
}

// Asks for a line below the settings; nothing after ESC.
std::optional<std::string> askLine(screens::App& app, std::string_view label, int maxLength,
                                   std::string_view keys = {}) {
    clearInputArea(app);
    return readAnswerLine(app, {.x = 20, .y = kInputY, .right = 630, .label = label},
                          {.text = {}, .maxLength = maxLength, .keys = keys});
}

void typeRoundNumber(screens::App& app, ExerciseSettings& s) {
    for (;;) {
        const auto typed = askLine(app, "Rundennummer (0 ... 9999):", 4, "0123456789");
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

// A question below the settings, answered with j or n (or ESC).
bool confirmOnMenu(screens::App& app, std::string_view question,
                   std::initializer_list<std::string_view> lines, std::string_view yes) {
    gfx::Machine& m = app.m;
    clearInputArea(app);
    m.drawText(kInputY, 20, app.c.colRed, 31, 1, question);
    int y = kInputY + 18;
    for (std::string_view line : lines) {
        m.drawText(y, 20, app.c.colWhite, 35, 0, line);
        y += 12;
    }
    y += 6;
    drawYesOrNoKeys(app, 20, y, yes, "abbrechen");
    return waitForYesOrNo(m);
}

// Test mode is switched on only after a j: from then on a round shows
// nothing of its verdicts until it ends.
bool confirmTestMode(screens::App& app) {
    return confirmOnMenu(
        app, "Prüfung einschalten?"_cp,
        {"In einer Prüfung zeigt das Programm bis zum Ende der Runde weder, ob eine Antwort"_cp,
         "richtig ist, noch die richtige Antwort oder den Rechenweg. Wer die Runde vorzeitig"_cp,
         "beendet, bekommt die offenen Aufgaben als falsch gewertet."_cp},
        "einschalten");
}

// A test is switched off only after a j too: a pupil must not turn a
// teacher's test into practice with one key.
bool confirmTestOff(screens::App& app) {
    return confirmOnMenu(
        app, "Prüfung ausschalten?"_cp,
        {"Danach zeigen die Runden wieder nach jeder Antwort, ob sie richtig ist."_cp},
        "ausschalten");
}

// Which parts of the worksheet go on paper: the tasks with the key behind
// them, or either part alone (a key of its own stays on the teacher's
// desk). Nothing after ESC.
std::optional<SheetParts> askSheetParts(screens::App& app, Kind kind) {
    gfx::Machine& m = app.m;
    clearInputArea(app);
    m.drawText(kInputY, 20, app.c.colWhite, 31, 1, join({"Arbeitsblatt: "_cp, infoOf(kind).name}));
    m.drawText(
        kInputY + 18, 20, app.c.colWhite, 35, 0,
        "Sollen die Lösungen mit ins Arbeitsblatt? Sie stehen auf eigens nummerierten Seiten"_cp);
    m.drawText(
        kInputY + 30, 20, app.c.colWhite, 35, 0,
        "mit dem Vermerk: nicht austeilen. Die Lösungen als eigene Datei: 2, dann w und 3."_cp);
    constexpr struct {
        int x;
        std::string_view key, label;
    } kChoices[] = {{.x = 20, .key = "1", .label = "1 = Aufgaben und Lösungen"_cp},
                    {.x = 250, .key = "2", .label = "2 = nur Aufgaben"},
                    {.x = 420, .key = "3", .label = "3 = nur Lösungen"_cp}};
    for (const auto& choice : kChoices) {
        m.drawText(kInputY + 48, choice.x, app.c.colYellow, 31, 1, choice.label);
        m.addPointerArea(choice.x - 2, kInputY + 46,
                         choice.x + m.kit().textWidth(31, 1, choice.label) + 2, kInputY + 62,
                         choice.key);
    }
    m.drawText(kInputY + 66, 20, app.c.colWhite, 35, 0, "ESC = abbrechen");
    for (;;) {
        const std::string key = m.waitAndReadKey();
        if (key == gfx::key::Escape) return std::nullopt;
        if (key == "1") return SheetParts::TasksAndKey;
        if (key == "2") return SheetParts::Tasks;
        if (key == "3") return SheetParts::Key;
    }
}

// The worksheet of the round the settings give, for the kind whose key
// follows, in the parts asked for: handed to the host, which says where it
// went.
MenuNote handOutWorksheet(screens::App& app, const ExerciseSettings& s) {
    gfx::Machine& m = app.m;
    clearInputArea(app);
    m.drawText(kInputY, 20, app.c.colWhite, 31, 1, "Arbeitsblatt"_cp);
    m.drawText(
        kInputY + 18, 20, app.c.colWhite, 35, 0,
        join({"Stufe ", decimalText(s.level), ", Rundennummer ", roundNumberText(s.roundNumber),
              ", ", decimalText(s.count), " Aufgaben: dieselben Aufgaben wie am Bildschirm."}));
    const std::string_view ask = "Taste der Aufgabenart (0 ... 9) drücken, ESC = abbrechen"_cp;
    m.drawText(kInputY + 36, 20, app.c.colYellow, 31, 1, ask);
    screens::addKeyAreas(m, 20, kInputY + 34, kInputY + 50, 31, 1, ask);
    for (;;) {
        const std::string key = m.waitAndReadKey();
        if (key == gfx::key::Escape) return {};
        if (key.size() != 1) continue;
        if (const auto kind = kindOfKey(key[0])) {
            const auto parts = askSheetParts(app, *kind);
            if (!parts) return {};
            const gfx::PrintOutcome outcome =
                m.printDocument(makeWorksheet({.kind = *kind,
                                               .level = s.level,
                                               .roundNumber = s.roundNumber,
                                               .count = s.count,
                                               .parts = *parts}));
            return {.text = cp437::fromUtf8(outcome.message), .refusal = !outcome.done};
        }
    }
}

// Inside a school's learning platform the pupil is known by name: that name
// stands on the screens and the results, unless the pupil typed one.
void takeHostName(screens::App& app) {
    // A name that is already there wins, whether typed or taken over earlier.
    if (!app.pupilName.empty()) return;
    std::string name = cp437::fromUtf8(app.m.hostLearnerName());
    // Cut only after the conversion: in code page 437 one byte is one character, while cutting
    // UTF-8 could split a letter such as ä.
    if (name.size() > static_cast<std::size_t>(kNameLength)) name.resize(kNameLength);
    app.pupilName = name;
}

void typeName(screens::App& app) {
    const auto typed = askLine(app, "Name:", kNameLength);
    // ESC keeps the old name, but RETURN on an empty line deletes it, and the menu then shows a
    // dash.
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
        case 'p':
        case 'P': return {A::ToggleTest};
        case 'w':
        case 'W': return {A::Worksheet};
        case 'g':
        case 'G': return {A::NextGroup};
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
        case MenuAction::Kind::NextGroup: s.group = (s.group + 1) % kGroupCount; break;
        default: break;
    }
}

std::optional<int> parseRoundNumber(std::string_view typed) {
    while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    // Checked after the blanks are gone, so " 42 " is accepted. At most four digits keep the
    // number within 0 ... 9999, and the sum below cannot overflow.
    if (typed.empty() || typed.size() > 4) return std::nullopt;
    int number = 0;
    for (char c : typed) {
        if (c < '0' || c > '9') return std::nullopt;
        // Shifts the digits read so far by one place: "307" gives 3, then 30, then 307. Leading
        // zeros do no harm, "0042" is 42.
        number = number * 10 + (c - '0');
    }
    return number;
}

int drawRoundNumber(gfx::Machine& m) {
    // Gives 1000 ... 9999, four digits like the longest number that can be typed: a random value
    // of 0.5 gives 1000 + 4500 = 5500. The min keeps the result at 9999 even if the random value
    // were 1.
    return 1000 + std::min(8999, static_cast<int>(m.random() * 9000.0f));
}

int clockRoundNumber(gfx::Machine& m) {
    // The date, the minute and the milliseconds since the start mixed, so
    // that pupils starting in the same minute still differ.
    const gfx::CalendarTime t = m.calendarTime();
    const auto ms = static_cast<uint32_t>(std::fmod(m.now() * 1000.0, 4294967296.0));
    uint32_t h = 2166136261u;
    for (uint32_t part : {static_cast<uint32_t>(t.year), static_cast<uint32_t>(t.month),
                          static_cast<uint32_t>(t.day), static_cast<uint32_t>(t.hour),
                          static_cast<uint32_t>(t.minute), ms})
        for (int byte = 0; byte < 4; ++byte) {
            h ^= (part >> (8 * byte)) & 0xFFu;
            h *= 16777619u;
        }
    return 1000 + static_cast<int>(h % 9000u);
}

// The order counts: the frame clears the whole screen first, and drawExplanation clears the area
// in which drawLink then writes. A note is not drawn here; the caller adds it afterwards.
void drawExerciseMenu(screens::App& app, const ExerciseSettings& settings) {
    drawExerciseFrame(app, ">>>>>          Übungen mit Auswertung          <<<<<"_cp);
    app.m.drawText(24, 20, app.c.colWhite, 31, 1, "Aufgabenart (Taste)");
    app.m.drawText(24, 330, app.c.colWhite, 31, 1, "Aufgaben der gewählten Stufe"_cp);
    drawKindList(app, settings);
    app.m.line(1, kSettingsY - 6, 638, kSettingsY - 6, app.c.colDarkGray);
    drawSettings(app, settings);
    drawExplanation(app);
    drawLink(app, settings);
    drawMenuFooter(app);
}

Preset presetOf(Kind kind, const ExerciseSettings& s, bool lessonsHidden) {
    return {.kind = kind,
            .level = s.level,
            .roundNumber = s.roundNumber,
            .count = tasksOfRound(kind, s.level, s.count),
            .testMode = s.testMode,
            .group = s.group,
            .lessonsHidden = lessonsHidden};
}

Sequence sequenceOf(const ExerciseSettings& s) {
    return s.testMode ? testSequence(s.group) : Sequence::Practice;
}

namespace {

// Rounds of `kind` one after another until the pupil goes back to the menu.
void playRounds(screens::App& app, ExerciseSettings& settings, Kind kind) {
    settings.chosen = presetOf(kind, settings, app.lessonsHidden);
    for (;;) {
        const auto result = runRound(app, kind, settings);
        // Every round gets a new number; a typed one holds for one round.
        // A test's is the clock's, which no pupil can foresee.
        settings.roundNumber = settings.testMode ? clockRoundNumber(app.m) : drawRoundNumber(app.m);
        // After a test the result leads back to the menu: a new test is
        // the teacher's to start.
        if (!result || showResult(app, *result) == AfterResult::ExerciseMenu || result->test) break;
        settings.chosen = presetOf(kind, settings, app.lessonsHidden);
    }
}

screens::Screen runMenu(screens::App& app, ExerciseSettings& settings, std::string refusal) {
    MenuNote note{.text = std::move(refusal)};
    gfx::Machine& m = app.m;
    drawExerciseMenu(app, settings);
    drawNote(app, note);
    const auto redrawLower = [&] {
        drawSettings(app, settings);
        drawExplanation(app);
        drawLink(app, settings);
        drawNote(app, note);
    };
    for (;;) {
        const MenuAction action = menuActionOf(m.waitAndReadKey());
        switch (action.action) {
            case MenuAction::Kind::None: break;
            case MenuAction::Kind::Leave:
                // With the lessons closed there is no main menu to go back to.
                if (app.lessonsHidden) return screens::Screen::ExitConfirmation;
                return screens::leaveLesson(app);
            case MenuAction::Kind::NextGroup:
                // The group belongs to a test, and a teacher's fixed test keeps its own.
                if (!settings.testMode || app.testsOnly) break;
                [[fallthrough]];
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
                redrawLower();
                break;
            case MenuAction::Kind::ToggleTest:
                if (app.testsOnly)
                    note = {.text = std::string(
                                "Die Prüfung ist für diesen Start fest eingestellt."_cp)};
                else if (settings.testMode)
                    settings.testMode = !confirmTestOff(app);
                else if (confirmTestMode(app)) {
                    settings.testMode = true;
                    settings.roundNumber = clockRoundNumber(m);
                }
                redrawLower();
                break;
            case MenuAction::Kind::Worksheet:
                // A sheet holds a practice round; a test's tasks are others.
                note = worksheetsLocked(app) ? MenuNote{.text = std::string(kWorksheetsLocked)}
                       : settings.testMode
                           ? MenuNote{.text = std::string(
                                          "Eine Prüfung hat kein Arbeitsblatt: Sie stellt andere "
                                          "Aufgaben als die Übung derselben Nummer."_cp)}
                           : handOutWorksheet(app, settings);
                redrawLower();
                break;
            case MenuAction::Kind::StartRound:
                playRounds(app, settings, action.taskKind);
                note = {};
                drawExerciseMenu(app, settings);
                break;
        }
    }
}

// A test opened by a preset asks for the name first, so that its result
// carries it: the round begins at once after RETURN with a name. False
// after ESC: the pupil goes to the exercise menu, no test begun.
bool askNameForTest(screens::App& app, const Preset& p) {
    drawExerciseFrame(app, "Prüfung"_cp);
    gfx::Machine& m = app.m;
    m.drawText(60, 20, app.c.colWhite, 31, 1,
               join({infoOf(p.kind).name, " - Stufe ", decimalText(p.level)}));
    m.drawText(84, 20, app.c.colWhite, 35, 0,
               "Bitte zuerst den eigenen Namen eingeben; er steht dann auf dem Ergebnis."_cp);
    m.drawText(96, 20, app.c.colWhite, 35, 0,
               "Mit RETURN beginnt die Prüfung. Bis zum Ende der Runde zeigt das Programm"_cp);
    m.drawText(108, 20, app.c.colWhite, 35, 0, "nicht, ob eine Antwort richtig ist."_cp);
    drawExerciseFooter(app,
                       {"<┘ = Prüfung beginnen"_cp, "BS = löschen"_cp, "ESC = Übungsauswahl"_cp});
    for (;;) {
        const auto typed = readAnswerLine(app, {.x = 20, .y = 140, .right = 630, .label = "Name:"},
                                          {.text = {}, .maxLength = kNameLength});
        if (!typed) return false;
        if (typed->find_first_not_of(' ') != std::string::npos) {
            app.pupilName = *typed;
            return true;
        }
        m.line(1, 160, 638, 176, app.c.colBackground, gfx::LineKind::FilledBox);
        m.drawText(162, 20, app.c.colRed, 35, 0,
                   "Ohne Namen beginnt die Prüfung nicht: Bitte geben Sie Ihren Namen ein."_cp);
    }
}

ExerciseSettings freshSettings(screens::App& app) {
    ExerciseSettings settings;
    // Each opening starts with a new random number, so two visits normally give different tasks
    // unless a number is typed or preset.
    settings.roundNumber = drawRoundNumber(app.m);
    // testsOnly lives in the app and outlasts this object, so a locked run is in test mode again
    // when the exercises are opened anew.
    settings.testMode = app.testsOnly;
    return settings;
}

}  // namespace

// The way in without a preset: default level and count, no note and no round before the menu.
screens::Screen runExercises(screens::App& app) {
    screens::resetKeyTraps(app.m);
    takeHostName(app);
    ExerciseSettings settings = freshSettings(app);
    return runMenu(app, settings, {});
}

screens::Screen openExercises(screens::App& app, const Opening& opening) {
    screens::resetKeyTraps(app.m);
    takeHostName(app);
    if (opening.preset) {
        const Preset& p = *opening.preset;
        app.lessonsHidden = p.lessonsHidden;
        app.testsOnly = p.testMode && p.lessonsHidden;
    }
    ExerciseSettings settings = freshSettings(app);
    if (opening.preset) {
        const Preset& p = *opening.preset;
        settings.level = p.level;
        settings.count = p.count;
        settings.testMode = p.testMode;
        settings.group = p.group;
        if (p.roundNumber)
            settings.roundNumber = *p.roundNumber;
        else if (p.testMode)
            settings.roundNumber = clockRoundNumber(app.m);
        if (!p.testMode || !app.pupilName.empty() || askNameForTest(app, p))
            playRounds(app, settings, p.kind);
    }
    return runMenu(app, settings, opening.note);
}

}  // namespace exercises
