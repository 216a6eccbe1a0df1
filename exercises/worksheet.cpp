#include "exercises/worksheet.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "exercises/ascii_key.h"
#include "exercises/paper_figure.h"
#include "exercises/paper_work.h"
#include "exercises/preset.h"
#include "exercises/round.h"
#include "exercises/solution_drawing.h"
#include "exercises/task_picture.h"
#include "exercises/task_text.h"
#include "exercises/worked_solution.h"
#include "gfx/cp437.h"

namespace exercises {

namespace {

// The sheet's layout, in millimetres.
constexpr double kLeft = 18, kRight = 192;  // the text column
constexpr double kIndent = kLeft + 8;       // prompts, pictures and answer lines
constexpr double kHeaderBaseline = 19;      // the name line, round and page number
constexpr double kHeaderRule = 22.5;
constexpr double kContentTop = 29;
constexpr double kContentBottom = 276;
constexpr double kFooterBaseline = 283;
constexpr double kTaskGap = 4;
constexpr double kWritingLinePitch = 9;

// The screen rows of a task's picture (under the prompt, above the input
// line) and where a worked solution is drawn from.
constexpr int kPictureTop = 62, kPictureBottom = 210;
constexpr int kSolutionTop = 4;

// About how wide a text is in DejaVu Sans: used only to start a line after
// its label; the writers measure for themselves.
double roughWidth(std::string_view utf8, double size) {
    std::size_t characters = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return static_cast<double>(characters) * 0.52 * size * gfx::kMmPerPoint;
}

std::string utf8(std::string_view cp437Text) { return cp437::toUtf8(cp437Text); }

// A screen pixel on the sheet: as large as kLargestPicturePixel, smaller
// where the picture would not fit into the column.
double pictureScale(const gfx::PrintImage& p) {
    return std::min(kLargestPicturePixel, (kRight - kIndent) / p.pixelsWide);
}

// Tasks whose picture has the empty places the answer goes into.
bool answersInPlaces(Variant v) {
    return v == Variant::DecimalToDual || v == Variant::DecimalToHex || v == Variant::ValueToWord ||
           v == Variant::CodeWord || v == Variant::ParityBit || v == Variant::SampleToWord;
}

// The pages as they fill, from the top down.
class SheetLayout {
public:
    explicit SheetLayout(const WorksheetRequest& r)
        : kind_(utf8(infoOf(r.kind).name)),
          level_(decimalText(r.level)),
          round_(roundNumberText(r.roundNumber)) {}

    // The answer key's first page; every later page is one of it too.
    void startAnswerKey() {
        newPage();
        firstKeyPage_ = doc_.pages.size() - 1;
    }

    void newPage() {
        doc_.pages.emplace_back();
        y_ = kContentTop;
    }

    // Room for a block of `height` mm below the current place, on a new
    // page of the same part where this one is too full.
    void makeRoom(double height) {
        if (y_ + height <= kContentBottom) return;
        newPage();
        if (firstKeyPage_ < doc_.pages.size()) {
            text(kLeft, y_ + 5, 11, "Lösungen (Fortsetzung): " + kind_, true);
            y_ += 10;
        } else if (!pageNote_.empty()) {
            pageNoteHere();
        }
    }

    // A hint that holds for every task: once at the top of every task page.
    void setPageNote(std::string note) { pageNote_ = std::move(note); }
    bool hasPageNote() const { return !pageNote_.empty(); }
    void pageNoteHere() {
        text(kLeft, y_ + 4.5, 9, "Hinweis zu allen Aufgaben: " + pageNote_, true);
        y_ += 9;
    }

    double y() const { return y_; }
    void advance(double mm) { y_ += mm; }
    void moveTo(double y) { y_ = y; }
    gfx::PrintPage& page() { return doc_.pages.back(); }

    // A labelled line to write on, its label's baseline at (x, baseline).
    void writingLineAt(double x, double baseline, std::string label, double lineEnd) {
        const double lineStart = x + roughWidth(label, 10) + 2;
        text(x, baseline, 10, std::move(label));
        line(doc_.pages.back(), lineStart, baseline + 0.8, lineEnd);
    }

    void text(double x, double baseline, double size, std::string s, bool bold = false,
              bool mono = false) {
        text(doc_.pages.back(), x, baseline, size, std::move(s), bold, mono);
    }

    // A labelled line to write on, at the current place, and below it.
    void writingLine(std::string label, double lineEnd) {
        writingLineAt(kIndent, y_ + 7, std::move(label), lineEnd);
        y_ += kWritingLinePitch;
    }

    // The picture at the current place, and below it.
    // At `scale` mm a pixel, or as large as pictureScale allows.
    void picture(std::optional<gfx::PrintImage> p, double scale = 0) {
        if (!p) return;
        if (scale <= 0) scale = pictureScale(*p);
        p->x = kIndent;
        p->y = y_;
        p->width = p->pixelsWide * scale;
        p->height = p->pixelsHigh * scale;
        y_ += p->height;
        doc_.pages.back().images.push_back(std::move(*p));
    }

    // The header and footer of every page, once all pages are known: on a
    // task page the name line, on a key page the mark that it is not for
    // the pupils; the round number; the page's number within its part.
    gfx::PrintDocument finish() {
        const std::size_t count = doc_.pages.size();
        const std::size_t keyStart = std::min(firstKeyPage_, count);
        for (std::size_t k = 0; k < count; ++k) {
            gfx::PrintPage& p = doc_.pages[k];
            const bool key = k >= keyStart;
            if (key) {
                text(p, kLeft, kHeaderBaseline, 10, std::string(kKeyPageMark), true);
            } else {
                text(p, kLeft, kHeaderBaseline, 10, "Name:");
                line(p, kLeft + 13, kHeaderBaseline + 0.8, 104);
            }
            const std::size_t first = key ? keyStart : 0, pages = key ? count - keyStart : keyStart;
            text(p, 112, kHeaderBaseline, 10, "Runde " + round_, true);
            text(p, 150, kHeaderBaseline, 10,
                 join({"Seite ", decimalText(static_cast<long>(k - first + 1)), " von ",
                       decimalText(static_cast<long>(pages))}));
            line(p, kLeft, kHeaderRule, kRight, 0.4);
            text(p, kLeft, kFooterBaseline, 8,
                 join({key ? "Lösungen zum " : "", "Arbeitsblatt ", roundTitle()}));
        }
        return std::move(doc_);
    }

    // "Dezimalzahl in Dualzahl, Stufe 2, Runde 4711"
    std::string roundTitle() const { return join({kind_, ", Stufe ", level_, ", Runde ", round_}); }
    const std::string& kind() const { return kind_; }
    const std::string& round() const { return round_; }

private:
    static void text(gfx::PrintPage& p, double x, double baseline, double size, std::string s,
                     bool bold = false, bool mono = false) {
        p.texts.push_back({.x = x,
                           .y = baseline,
                           .size = size,
                           .bold = bold,
                           .mono = mono,
                           .text = std::move(s),
                           .maxWidth = kRight - x});
    }
    static void line(gfx::PrintPage& p, double x1, double y, double x2, double width = 0.3) {
        p.lines.push_back({.x1 = x1, .y1 = y, .x2 = x2, .y2 = y, .width = width});
    }

    std::string kind_, level_, round_, pageNote_;
    gfx::PrintDocument doc_;
    std::size_t firstKeyPage_ = SIZE_MAX;
    double y_ = kContentTop;
};

struct WritingLine {
    std::string label;
    double end;                   // where the line ends, mm
    bool besidePrevious = false;  // on the row of the line before, right of it
};

// The lines to write a task's answer on, as its answer form asks for it;
// none where the picture has the places for it.
std::vector<WritingLine> answerLines(const Task& task) {
    switch (task.answer.form) {
        case AnswerForm::QuotientRemainder:
            return {{"Quotient (dual):", 110}, {"Rest (dual):", 110}};
        case AnswerForm::YesNoCharacter:
            return {{"Fehler erkannt (ja oder nein):", 104}, {"Zeichen jetzt:", 160, true}};
        case AnswerForm::YesNo: return {{"Antwort (ja oder nein):", 130}};
        case AnswerForm::ErrorsAndPosition:
            return {{"Zahl der Fehler (1 oder 2):", 104},
                    {"bei einem Fehler seine Stelle:", 180, true}};
        default:
            if (answersInPlaces(task.data.variant)) return {};
            return {{"Antwort:", 140}};
    }
}

double heightOf(const std::optional<gfx::PrintImage>& p) {
    return p ? p->pixelsHigh * pictureScale(*p) : 0;
}

// The task's number and prompt at the current place.
void numberedPrompt(SheetLayout& sheet, int number, const Task& task, double size) {
    const double baseline = sheet.y() + 5;
    sheet.text(kLeft, baseline, size, decimalText(number) + ".", true);
    sheet.text(kIndent, baseline, size, utf8(task.prompt));
}

// The working squares start no further left than this, so that they stand
// in one column down the page.
constexpr double kSquaresLeft = 112;
constexpr int kFewestSquareColumns = 8;

// A task: its prompt; its picture (or its sum in columns); the lines for
// its answer, one beside the picture where it fits; its hint, unless the
// page has it once for all; and squares for the working beside all that,
// or under it where the picture leaves no room.
// What a task shows above its answer lines: the screen's picture, cut to
// what it shows; or, drawn for paper, its sum in columns, or the PCM frame
// of its code word under the picture's places.
struct TaskFigure {
    std::optional<gfx::PrintImage> picture{};
    std::optional<ColumnSum> sum{};
    std::vector<Span> frameBoxes{};  // the places' boxes on the sheet, mm
    double width = 0, height = 0;
    double scale = 0;  // mm a picture pixel
};

constexpr double kSumHeight = 28;
constexpr double kFrameCaptionWidth = 32;  // right of the frame's last box

TaskFigure figureOf(PaperCanvas& canvas, const Task& task) {
    TaskFigure f;
    f.sum = columnSumOf(task);
    if (f.sum) {
        f.width = columnSumWidth(*f.sum) + 22;
        f.height = kSumHeight;
        return f;
    }
    if (!pictureOnPaper(task)) return f;
    canvas.clear();
    drawTaskPicture(canvas.app(), task, false, false);
    const std::vector<PlaceBox> framed = codeWordPlaces(task);
    const int bottom = !framed.empty()          ? kPlacesBottom
                       : taskNote(task).empty() ? kPictureBottom
                                                : kNoteY;
    f.picture = canvas.cut(kPictureTop, bottom);
    if (!f.picture) return f;
    const double scale = pictureScale(*f.picture);
    f.scale = scale;
    f.width = f.picture->pixelsWide * scale;
    f.height = f.picture->pixelsHigh * scale;
    const auto onSheet = [&](int screenX) { return kIndent + (screenX - f.picture->x) * scale; };
    for (const PlaceBox& b : framed)
        f.frameBoxes.push_back({.left = onSheet(b.left), .right = onSheet(b.right + 1)});
    if (!f.frameBoxes.empty()) {
        f.width = std::max(f.width, f.frameBoxes.back().right + kFrameCaptionWidth - kIndent);
        f.height += kPcmFrameHeight;
    }
    return f;
}

void drawFigure(SheetLayout& sheet, TaskFigure figure, const Task& task, double top) {
    if (figure.sum) drawColumnSum(sheet.page(), kIndent, top, *figure.sum);
    const double pictureBottom = top + heightOf(figure.picture);
    sheet.picture(std::move(figure.picture), figure.scale);
    if (!figure.frameBoxes.empty())
        drawPcmFrame(sheet.page(), figure.frameBoxes, pictureBottom + 1,
                     dualText(static_cast<unsigned long>(task.data.a) & 0x1Fu, 5));
}

// A task: its prompt; its figure; the lines for its answer, one beside the
// figure where it fits; its hint, unless the page has it once for all; and
// squares for the working beside all that, or under it where the figure
// leaves no room.
void layTask(SheetLayout& sheet, PaperCanvas& canvas, const Task& task, int number) {
    const std::string note = sheet.hasPageNote() ? std::string() : utf8(taskNote(task));
    TaskFigure figure = figureOf(canvas, task);
    const std::vector<WritingLine> lines =
        figure.sum ? std::vector<WritingLine>{} : answerLines(task);

    const int rows = workingRows(task);
    double squaresX = std::max(kSquaresLeft, kIndent + figure.width + 8);
    int columns = static_cast<int>((kRight - squaresX) / kSquareMm);
    const bool squaresBeside = rows > 0 && columns >= kFewestSquareColumns;
    if (rows > 0 && !squaresBeside) {
        squaresX = kIndent;
        columns = static_cast<int>((kRight - kIndent) / kSquareMm);
    }
    // A picture a little too wide for its one answer line beside it is
    // set smaller, by a quarter at most, so that the line fits.
    constexpr double kBesideLine = 70;
    const double roomForPicture = kRight - kIndent - 6 - kBesideLine;
    if (lines.size() == 1 && figure.picture && figure.frameBoxes.empty() && rows == 0 &&
        figure.width > roomForPicture && roomForPicture >= 0.75 * figure.width) {
        const double shrink = roomForPicture / figure.width;
        figure.scale *= shrink;
        figure.width *= shrink;
        figure.height *= shrink;
    }
    const double lineBesideX = kIndent + figure.width + 6;
    const bool lineBeside =
        lines.size() == 1 && figure.picture && rows == 0 && kRight - lineBesideX >= kBesideLine;
    const auto lineRows = std::count_if(lines.begin(), lines.end(),
                                        [](const WritingLine& l) { return !l.besidePrevious; });
    const double leftHeight = figure.height +
                              (lineBeside ? 0 : kWritingLinePitch * static_cast<double>(lineRows)) +
                              (note.empty() ? 0 : 6);
    const double squaresHeight = kSquareMm * rows;
    const double bodyHeight = squaresBeside ? std::max(leftHeight, squaresHeight)
                                            : leftHeight + (rows > 0 ? squaresHeight + 3 : 0);

    sheet.makeRoom(7 + bodyHeight);
    numberedPrompt(sheet, number, task, 11);
    sheet.advance(7);
    const double top = sheet.y();
    if (rows > 0)
        drawSquares(sheet.page(), squaresX, squaresBeside ? top : top + leftHeight + 3, columns,
                    rows);
    const double figureHeight = figure.height;
    drawFigure(sheet, std::move(figure), task, top);
    sheet.moveTo(top + figureHeight);
    if (!note.empty()) {
        sheet.text(kIndent, sheet.y() + 4.5, 9, note);
        sheet.advance(6);
    }
    const double lineEnd = squaresBeside ? squaresX - 4 : kRight;
    if (lineBeside) {
        sheet.writingLineAt(lineBesideX, top + figureHeight - 1.5, lines.front().label,
                            std::min(lineBesideX + kBesideLine, lineEnd));
    } else {
        double previousEnd = kIndent;
        for (const WritingLine& l : lines) {
            const double end = std::min(l.end, lineEnd);
            if (l.besidePrevious)
                sheet.writingLineAt(previousEnd + 8, sheet.y() - kWritingLinePitch + 7, l.label,
                                    end);
            else
                sheet.writingLine(l.label, end);
            previousEnd = end;
        }
    }
    sheet.moveTo(top + bodyHeight);
    sheet.advance(kTaskGap);
}

void laySolution(SheetLayout& sheet, PaperCanvas& canvas, const Task& task, int number) {
    canvas.clear();
    const int bottom = drawWorkedSolution(canvas.app(), 20, kSolutionTop, workedSolution(task));
    auto picture = canvas.cut(0, bottom + 2);
    sheet.makeRoom(13 + heightOf(picture));
    numberedPrompt(sheet, number, task, 10);
    const double baseline = sheet.y() + 11;
    sheet.text(kIndent, baseline, 10, "Richtige Antwort:");
    sheet.text(kLeft + 42, baseline, 10, utf8(task.rightText), true, true);
    sheet.advance(13);
    sheet.picture(std::move(picture));
    sheet.advance(kTaskGap - 1);
}

}  // namespace

namespace {

struct SheetIntro {
    const std::vector<Task>& tasks;
    const WorksheetRequest& request;
    std::string levelLine;
};

// "5 Aufgaben", "1 Aufgabe"
std::string taskCount(std::size_t count) {
    return decimalText(static_cast<long>(count)) + (count == 1 ? " Aufgabe" : " Aufgaben");
}

// The ASCII key that the screen shows beside each received frame, once
// after the tasks for all that ask for a character.
void layAsciiKey(SheetLayout& sheet, PaperCanvas& canvas, const std::vector<Task>& tasks) {
    if (std::none_of(tasks.begin(), tasks.end(), needsAsciiKey)) return;
    canvas.clear();
    drawAsciiKey(canvas.app(), 20, kPictureTop);
    auto picture = canvas.cut(kPictureTop, kPictureTop + kAsciiKeyHeight + 4);
    if (!picture) return;
    sheet.makeRoom(8 + heightOf(picture));
    sheet.text(kLeft, sheet.y() + 4, 10,
               "Zum Nachschlagen, die druckbaren ASCII-Zeichen: Zeile D6 D5 D4, Spalte D3 … D0 "
               "als Hexziffer.");
    sheet.advance(8);
    sheet.picture(std::move(picture));
}

void layTasks(SheetLayout& sheet, PaperCanvas& canvas, const SheetIntro& intro) {
    sheet.newPage();
    const double top = sheet.y();
    const WorksheetRequest& r = intro.request;
    sheet.text(kLeft, top + 6, 16, "Arbeitsblatt: " + sheet.kind(), true);
    sheet.text(kLeft, top + 13, 11, intro.levelLine);
    sheet.text(kLeft, top + 19, 9,
               join({"Runde ", sheet.round(), " mit ", taskCount(intro.tasks.size()),
                     ". Schreiben Sie jede Antwort in die Kästchen oder auf die Linie."}));
    sheet.text(kLeft, top + 24, 9,
               join({"Dieselben Aufgaben im Programm: „Übungen mit Auswertung“, Taste ",
                     std::string_view(&infoOf(r.kind).key, 1), ", Stufe ", decimalText(r.level),
                     ", Rundennummer ", sheet.round(), ", ", taskCount(intro.tasks.size()),
                     " je Runde."}));
    sheet.advance(30);
    // A hint that every task has is said once a page, not under each.
    const std::string_view note =
        intro.tasks.empty() ? std::string_view() : taskNote(intro.tasks.front());
    const bool sameNote =
        !note.empty() && std::all_of(intro.tasks.begin(), intro.tasks.end(),
                                     [&](const Task& t) { return taskNote(t) == note; });
    if (sameNote) {
        sheet.setPageNote(utf8(note));
        sheet.pageNoteHere();
    }
    for (std::size_t i = 0; i < intro.tasks.size(); ++i)
        layTask(sheet, canvas, intro.tasks[i], static_cast<int>(i) + 1);
    layAsciiKey(sheet, canvas, intro.tasks);
}

void layKey(SheetLayout& sheet, PaperCanvas& canvas, const SheetIntro& intro) {
    sheet.startAnswerKey();
    const double top = sheet.y();
    sheet.text(kLeft, top + 6, 16, "Lösungen: " + sheet.kind(), true);
    sheet.text(kLeft, top + 13, 11, intro.levelLine);
    sheet.text(kLeft, top + 19, 9,
               join({"Die richtigen Antworten und die Rechenwege der Runde ", sheet.round(),
                     " mit ", taskCount(intro.tasks.size()), "."}));
    sheet.advance(25);
    for (std::size_t i = 0; i < intro.tasks.size(); ++i)
        laySolution(sheet, canvas, intro.tasks[i], static_cast<int>(i) + 1);
}

}  // namespace

gfx::PrintDocument makeWorksheet(const WorksheetRequest& r) {
    const std::vector<Task> tasks = generateRound(r.kind, r.level, r.roundNumber, r.count);
    const std::string level = decimalText(r.level);
    const SheetIntro intro{
        .tasks = tasks,
        .request = r,
        .levelLine = join({"Stufe ", level, ": ",
                           utf8(infoOf(r.kind).levels[static_cast<std::size_t>(r.level - 1)])})};
    PaperCanvas canvas;
    SheetLayout sheet(r);
    if (r.parts != SheetParts::Key) layTasks(sheet, canvas, intro);
    if (r.parts != SheetParts::Tasks) layKey(sheet, canvas, intro);

    const bool keyOnly = r.parts == SheetParts::Key;
    const std::string title =
        (keyOnly ? "Lösungen zum Arbeitsblatt " : "Arbeitsblatt ") + sheet.roundTitle();
    gfx::PrintDocument doc = sheet.finish();
    doc.title = title;
    doc.name = join({keyOnly ? "loesungen-" : "arbeitsblatt-", linkNameOf(r.kind), "-stufe-", level,
                     "-runde-", sheet.round()});
    return doc;
}

}  // namespace exercises
