#include "exercises/worksheet.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "exercises/paper_figure.h"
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
constexpr double kTaskGap = 5;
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
        }
    }

    double y() const { return y_; }
    void advance(double mm) { y_ += mm; }

    void text(double x, double baseline, double size, std::string s, bool bold = false,
              bool mono = false) {
        text(doc_.pages.back(), x, baseline, size, std::move(s), bold, mono);
    }

    // A labelled line to write on, at the current place, and below it.
    void writingLine(std::string label, double lineEnd) {
        constexpr double x = kLeft + 8;
        const double baseline = y_ + 7;
        const double lineStart = x + roughWidth(label, 10) + 2;
        text(x, baseline, 10, std::move(label));
        line(doc_.pages.back(), lineStart, baseline + 0.8, lineEnd);
        y_ += kWritingLinePitch;
    }

    // The picture at the current place, and below it.
    void picture(std::optional<gfx::PrintImage> p) {
        if (!p) return;
        const double scale = pictureScale(*p);
        p->x = kIndent;
        p->y = y_;
        p->width = p->pixelsWide * scale;
        p->height = p->pixelsHigh * scale;
        y_ += p->height;
        doc_.pages.back().images.push_back(std::move(*p));
    }

    // The name line, the round number and the page numbers on every page,
    // and the footer; once all pages are known.
    gfx::PrintDocument finish() {
        const std::size_t count = doc_.pages.size();
        for (std::size_t k = 0; k < count; ++k) {
            gfx::PrintPage& p = doc_.pages[k];
            text(p, kLeft, kHeaderBaseline, 10, "Name:");
            line(p, kLeft + 13, kHeaderBaseline + 0.8, 104);
            text(p, 112, kHeaderBaseline, 10, "Runde " + round_, true);
            text(p, 150, kHeaderBaseline, 10,
                 join({"Seite ", decimalText(static_cast<long>(k + 1)), " von ",
                       decimalText(static_cast<long>(count))}));
            line(p, kLeft, kHeaderRule, kRight, 0.4);
            text(p, kLeft, kFooterBaseline, 8,
                 join({k >= firstKeyPage_ ? "Lösungen zum " : "", "Arbeitsblatt ", roundTitle()}));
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

    std::string kind_, level_, round_;
    gfx::PrintDocument doc_;
    std::size_t firstKeyPage_ = SIZE_MAX;
    double y_ = kContentTop;
};

// The places to write a task's answer, as its answer form asks for it.
void answerSpace(SheetLayout& sheet, const Task& task) {
    switch (task.answer.form) {
        case AnswerForm::QuotientRemainder:
            sheet.writingLine("Quotient (dual):", 110);
            sheet.writingLine("Rest (dual):", 110);
            break;
        case AnswerForm::YesNoCharacter:
            sheet.writingLine("Fehler erkannt (ja oder nein):", 130);
            sheet.writingLine("Zeichen, für das der Rahmen jetzt steht:", 150);
            break;
        case AnswerForm::YesNo: sheet.writingLine("Antwort (ja oder nein):", 130); break;
        default:
            if (!answersInPlaces(task.data.variant)) sheet.writingLine("Antwort:", 140);
            break;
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

void layTask(SheetLayout& sheet, PaperCanvas& canvas, const Task& task, int number) {
    canvas.clear();
    drawTaskPicture(canvas.app(), task);
    auto picture = canvas.cut(kPictureTop, kPictureBottom);
    // The answer space is at most two lines.
    sheet.makeRoom(7 + heightOf(picture) + 2 * kWritingLinePitch);
    numberedPrompt(sheet, number, task, 11);
    sheet.advance(7);
    sheet.picture(std::move(picture));
    answerSpace(sheet, task);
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

gfx::PrintDocument makeWorksheet(const WorksheetRequest& r) {
    const std::vector<Task> tasks = generateRound(r.kind, r.level, r.roundNumber, r.count);
    const std::string level = decimalText(r.level);
    const std::string levelLine =
        join({"Stufe ", level, ": ",
              utf8(infoOf(r.kind).levels[static_cast<std::size_t>(r.level - 1)])});
    PaperCanvas canvas;
    SheetLayout sheet(r);

    sheet.newPage();
    double top = sheet.y();
    sheet.text(kLeft, top + 6, 16, "Arbeitsblatt: " + sheet.kind(), true);
    sheet.text(kLeft, top + 13, 11, levelLine);
    sheet.text(kLeft, top + 19, 9,
               join({"Runde ", sheet.round(), " mit ", decimalText(static_cast<long>(tasks.size())),
                     tasks.size() == 1 ? " Aufgabe" : " Aufgaben",
                     ". Schreiben Sie jede Antwort in die Kästchen oder auf die Linie."}));
    sheet.text(kLeft, top + 24, 9,
               join({"Dieselben Aufgaben im Programm: „Übungen mit Auswertung“, Taste ",
                     std::string_view(&infoOf(r.kind).key, 1), ", Stufe ", level, ", Rundennummer ",
                     sheet.round(), "."}));
    sheet.advance(30);
    for (std::size_t i = 0; i < tasks.size(); ++i)
        layTask(sheet, canvas, tasks[i], static_cast<int>(i) + 1);

    sheet.startAnswerKey();
    top = sheet.y();
    sheet.text(kLeft, top + 6, 16, "Lösungen: " + sheet.kind(), true);
    sheet.text(kLeft, top + 13, 11, levelLine);
    sheet.text(kLeft, top + 19, 9,
               join({"Die richtigen Antworten und die Rechenwege der Runde ", sheet.round(),
                     " mit ", decimalText(static_cast<long>(tasks.size())),
                     tasks.size() == 1 ? " Aufgabe." : " Aufgaben."}));
    sheet.advance(25);
    for (std::size_t i = 0; i < tasks.size(); ++i)
        laySolution(sheet, canvas, tasks[i], static_cast<int>(i) + 1);

    const std::string title = "Arbeitsblatt " + sheet.roundTitle();
    gfx::PrintDocument doc = sheet.finish();
    doc.title = title;
    doc.name =
        join({"arbeitsblatt-", linkNameOf(r.kind), "-stufe-", level, "-runde-", sheet.round()});
    return doc;
}

}  // namespace exercises
