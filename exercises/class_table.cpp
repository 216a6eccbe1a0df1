/*
 * Sorts a class's rows, marks repeated names and turns the table into CSV text or into laid out
 * pages. Both outputs take the rows in the order they find them and read the marks that putInOrder
 * sets, so it has to run first. For the pages, TablePages keeps a current height that sectionHead
 * and tableRow draw from and then move down, while classTableDocument asks it for room and starts
 * new pages. Headers and footers come last, because they name the total number of pages.
 */
#include "exercises/class_table.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "exercises/round.h"
#include "exercises/task_text.h"
#include "gfx/cp437.h"

namespace exercises {

namespace {

// A name as it is sorted: lower case, the umlauts with their vowels, ß as
// ss. Other letters keep their bytes.
std::string sortKey(std::string_view utf8) {
    static constexpr struct {
        std::string_view from, to;
    } kFolded[] = {{"ä", "a"}, {"Ä", "a"}, {"ö", "o"}, {"Ö", "o"},
                   {"ü", "u"}, {"Ü", "u"}, {"ß", "ss"}};
    std::string key;
    for (std::size_t i = 0; i < utf8.size();) {
        // substr clips at the end of the text, so the comparison never reads past it. A match
        // skips all bytes of the letter: "Größe" becomes "grosse", and "Müller" and "Muller" get
        // the same key.
        const auto folded =
            std::find_if(std::begin(kFolded), std::end(kFolded),
                         [&](const auto& f) { return utf8.substr(i, f.from.size()) == f.from; });
        if (folded != std::end(kFolded)) {
            key += folded->to;
            i += folded->from.size();
            continue;
        }
        const char c = utf8[i++];
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

// Rows of the same round, kind and level are one round of the class.
auto roundOf(const ClassRow& r) { return std::tuple(r.roundNumber, r.kind, r.level); }

std::string utf8(std::string_view cp437Text) { return cp437::toUtf8(cp437Text); }

std::string kindName(Kind kind) { return utf8(infoOf(kind).name); }

// Whole seconds as minutes and seconds: "4:05".
std::string minutesText(double seconds) {
    // Rounding comes before the split, so 59.6 seconds become 60 and then "1:00", never "0:60".
    // Negative times count as 0.
    const long whole = std::lround(std::max(seconds, 0.0));
    return decimalText(whole / 60) + ":" + digitsText(whole % 60, 2);
}

// A CSV field: in quotes where it holds a separator, a quote or a line
// break; with a ' before it where a spreadsheet would start a formula.
std::string csvField(std::string_view text) {
    std::string field(text);
    // The ' goes in before the check for quotes, so it ends up inside them: =1;2 becomes "'=1;2".
    // Only text fields pass through here; classCsv writes its numbers directly.
    if (!field.empty() && std::string_view("=+-@").find(field.front()) != std::string_view::npos)
        field.insert(0, "'");
    if (field.find_first_of(";\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        // A quote inside a quoted field is doubled, otherwise it would end the field.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// The longest round sets the number of task columns in the CSV; without rows it is 0 and only the
// fixed columns remain.
std::size_t mostTasks(const ClassTable& table) {
    std::size_t most = 0;
    for (const ClassRow& r : table.rows) most = std::max(most, r.verdicts.size());
    return most;
}

constexpr std::string_view kSameName = "Name doppelt in dieser Runde";

// The pages, in millimetres on A4.
constexpr double kLeft = 18, kRight = 192;
constexpr double kHeaderBaseline = 19, kHeaderRule = 22.5;
constexpr double kContentTop = 29, kContentBottom = 276, kFooterBaseline = 283;
constexpr double kRowPitch = 6;
// Where each column starts; the verdicts share the room from kVerdicts on.
constexpr double kName = kLeft, kGroup = 74, kScore = 88, kPercent = 108, kTime = 122,
                 kVerdicts = 136;

// The document being built and the current height on its last page. A page must exist before text
// or rule is called, since both write to pages.back(). Neither moves the height; callers do that
// with advance.
class TablePages {
public:
    // The baseline counts from the current height, not from the top of the page; `right` is the
    // edge the text may reach, stored as a width from x.
    void text(double x, double baseline, double size, std::string s, double right,
              bool bold = false) {
        doc_.pages.back().texts.push_back({.x = x,
                                           .y = y_ + baseline,
                                           .size = size,
                                           .bold = bold,
                                           .text = std::move(s),
                                           .maxWidth = right - x});
    }
    void rule(double baseline, double width = 0.2) {
        doc_.pages.back().lines.push_back(
            {.x1 = kLeft, .y1 = y_ + baseline, .x2 = kRight, .y2 = y_ + baseline, .width = width});
    }

    void newPage() {
        doc_.pages.emplace_back();
        y_ = kContentTop;
    }
    // Whether `height` mm fit below the current place.
    bool fits(double height) const { return y_ + height <= kContentBottom; }
    void advance(double mm) { y_ += mm; }

    // Headers and footers, once the pages are known.
    gfx::PrintDocument finish(const std::string& title) {
        // The total is taken after the last page was added, as each page prints it.
        const std::size_t count = doc_.pages.size();
        for (std::size_t k = 0; k < count; ++k) {
            gfx::PrintPage& p = doc_.pages[k];
            const auto put = [&](double x, double y, double size, std::string s, bool bold) {
                p.texts.push_back({.x = x,
                                   .y = y,
                                   .size = size,
                                   .bold = bold,
                                   .text = std::move(s),
                                   .maxWidth = kRight - x});
            };
            put(kLeft, kHeaderBaseline, 10, title, true);
            put(150, kHeaderBaseline, 10,
                join({"Seite ", decimalText(static_cast<long>(k + 1)), " von ",
                      decimalText(static_cast<long>(count))}),
                false);
            p.lines.push_back(
                {.x1 = kLeft, .y1 = kHeaderRule, .x2 = kRight, .y2 = kHeaderRule, .width = 0.4});
            put(kLeft, kFooterBaseline, 8, "Klassenergebnis aus den Ergebnisdateien von digitrans",
                false);
        }
        // Moves the member out instead of copying it, so finish is the last call on this object.
        return std::move(doc_);
    }

private:
    gfx::PrintDocument doc_;
    double y_ = kContentTop;
};

double verdictPitch(std::size_t tasks) {
    // The verdicts share 192 - 136 = 56 mm: up to nine tasks get 6 mm each, ten get 5.6 and twenty
    // 2.8. Counting at least one task avoids a division by zero.
    return std::min(6.0,
                    (kRight - kVerdicts) / static_cast<double>(std::max<std::size_t>(tasks, 1)));
}

// "Runde 0042 · Dezimalzahl in Dualzahl · Stufe 2", and the columns' heads.
void sectionHead(TablePages& pages, const ClassRow& first, std::size_t tasks, bool continued) {
    pages.text(kLeft, 6, 12,
               join({"Runde ", roundNumberText(first.roundNumber), " · ", kindName(first.kind),
                     " · Stufe ", decimalText(first.level), continued ? " (Fortsetzung)" : ""}),
               kRight, true);
    pages.advance(9);
    pages.text(kName, 4, 8, "Name", kGroup - 1, true);
    pages.text(kGroup, 4, 8, "Gruppe", kScore - 1, true);
    pages.text(kScore, 4, 8, "Richtig", kPercent - 1, true);
    pages.text(kPercent, 4, 8, "Prozent", kTime - 1, true);
    pages.text(kTime, 4, 8, "Zeit", kVerdicts - 1, true);
    const double pitch = verdictPitch(tasks);
    for (std::size_t t = 0; t < tasks; ++t) {
        const double x = kVerdicts + pitch * static_cast<double>(t);
        // From ten tasks on the columns are narrower than 6 mm and the numbers have two digits,
        // hence the smaller type.
        pages.text(x, 4, tasks > 9 ? 6 : 8, decimalText(static_cast<long>(t + 1)), x + pitch);
    }
    pages.rule(5.5, 0.3);
    // With the 9 mm above, the head takes 15 mm, the height classTableDocument reserves for it.
    pages.advance(6);
}

void tableRow(TablePages& pages, const ClassRow& r, std::size_t tasks) {
    const std::string name = r.name.empty() ? "(ohne Namen)" : r.name;
    pages.text(kName, 4.2, 9, r.sameNameTwice ? name + " *" : name, kGroup - 1, r.sameNameTwice);
    pages.text(kGroup, 4.2, 9, r.group.empty() ? "–" : r.group, kScore - 1);
    pages.text(
        kScore, 4.2, 9,
        join({decimalText(r.right), " von ", decimalText(static_cast<long>(r.verdicts.size()))}),
        kPercent - 1);
    pages.text(kPercent, 4.2, 9, decimalText(percentOf(r)) + " %", kTime - 1);
    pages.text(kTime, 4.2, 9, minutesText(r.seconds), kVerdicts - 1);
    // The pitch comes from the section's longest round, not from this row, so that the marks stand
    // under the numbers of sectionHead even where a row has fewer verdicts.
    const double pitch = verdictPitch(tasks);
    for (std::size_t t = 0; t < r.verdicts.size(); ++t) {
        const double x = kVerdicts + pitch * static_cast<double>(t);
        pages.text(x, 4.2, 9, r.verdicts[t] ? "✓" : "✗", x + pitch);
    }
    pages.rule(kRowPitch - 0.5, 0.1);
    pages.advance(kRowPitch);
}

}  // namespace

void putInOrder(ClassTable& table) {
    std::vector<ClassRow>& rows = table.rows;
    // The raw name after the key separates names that fold alike, such as "Muller" and "Müller".
    // The file name as the last criterion keeps the order independent of the order in which files
    // were read, as long as those names differ.
    std::stable_sort(rows.begin(), rows.end(), [](const ClassRow& a, const ClassRow& b) {
        return std::tuple(a.roundNumber, sortKey(a.name), a.name, a.kind, a.level, a.group,
                          a.file) <
               std::tuple(b.roundNumber, sortKey(b.name), b.name, b.kind, b.level, b.group, b.file);
    });
    // Old marks are cleared first, so the function can run again after rows were added or removed.
    for (ClassRow& r : rows) r.sameNameTwice = false;
    // Sorting has put rows of one round number together, so the inner loop stops at the first
    // other number. Kind and level may still differ within it, which roundOf checks. Names are
    // compared by key, so case and umlauts make no difference here.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size() && rows[j].roundNumber == rows[i].roundNumber;
             ++j)
            if (roundOf(rows[i]) == roundOf(rows[j]) &&
                sortKey(rows[i].name) == sortKey(rows[j].name))
                rows[i].sameNameTwice = rows[j].sameNameTwice = true;
}

int percentOf(const ClassRow& r) {
    if (r.verdicts.empty()) return 0;
    // Adding half the divisor before the integer division rounds half up: 1 of 8 gives (200 + 8) /
    // 16 = 13, and 2 of 3 gives (400 + 3) / 6 = 67. An empty round has returned 0 before the
    // division.
    return static_cast<int>((200L * r.right + static_cast<long>(r.verdicts.size())) /
                            (2L * static_cast<long>(r.verdicts.size())));
}

std::string classCsv(const ClassTable& table) {
    const std::size_t tasks = mostTasks(table);
    std::string csv = "\xEF\xBB\xBF";
    csv += "Name;Aufgabenart;Stufe;Runde;Gruppe;Richtig;Aufgaben;Prozent;Zeit (s);Hinweis";
    for (std::size_t t = 0; t < tasks; ++t)
        csv += ";Aufgabe " + decimalText(static_cast<long>(t + 1));
    csv += "\r\n";
    for (const ClassRow& r : table.rows) {
        csv += join({csvField(r.name), ";", csvField(kindName(r.kind)), ";", decimalText(r.level),
                     ";", roundNumberText(r.roundNumber), ";", csvField(r.group), ";",
                     decimalText(r.right), ";", decimalText(static_cast<long>(r.verdicts.size())),
                     ";", decimalText(percentOf(r)), ";",
                     decimalText(std::lround(std::max(r.seconds, 0.0))), ";",
                     r.sameNameTwice ? kSameName : ""});
        // Shorter rounds are filled up with empty fields, so that every line has as many columns
        // as the head line.
        for (std::size_t t = 0; t < tasks; ++t)
            csv += t < r.verdicts.size() ? (r.verdicts[t] ? ";richtig" : ";falsch") : ";";
        csv += "\r\n";
    }
    return csv;
}

gfx::PrintDocument classTableDocument(const ClassTable& table) {
    // onlyRound changes the wording and the file name only; the rows are printed as the table
    // holds them, without filtering.
    const std::string title = table.onlyRound
                                  ? "Klassenergebnis, Runde " + roundNumberText(*table.onlyRound)
                                  : std::string("Klassenergebnis");
    TablePages pages;
    pages.newPage();
    pages.text(kLeft, 6, 16, title, kRight, true);
    const long count = static_cast<long>(table.rows.size());
    pages.text(
        kLeft, 13, 9,
        join({decimalText(count), count == 1 ? " Ergebnis" : " Ergebnisse",
              ", nach Runde und Name geordnet. ✓ richtig, ✗ falsch; Zeit in Minuten:Sekunden."}),
        kRight);
    pages.advance(19);
    if (table.rows.empty()) {
        pages.text(kLeft, 5, 10,
                   table.onlyRound ? "Keine Ergebnisdatei dieser Runde gefunden."
                                   : "Keine Ergebnisdatei gefunden.",
                   kRight);
        pages.advance(8);
    }
    for (std::size_t i = 0; i < table.rows.size();) {
        // Row i equals itself, so `end` moves at least one row on and the outer loop cannot stall.
        std::size_t end = i;
        while (end < table.rows.size() && roundOf(table.rows[end]) == roundOf(table.rows[i])) ++end;
        // Both values are needed before drawing: the task count fixes the column pitch of the
        // whole section, the flag decides on the footnote below it.
        std::size_t tasks = 0;
        bool sameName = false;
        for (std::size_t k = i; k < end; ++k) {
            tasks = std::max(tasks, table.rows[k].verdicts.size());
            sameName = sameName || table.rows[k].sameNameTwice;
        }
        // A section starts where its head and first row fit.
        if (!pages.fits(15 + kRowPitch)) pages.newPage();
        sectionHead(pages, table.rows[i], tasks, false);
        for (std::size_t k = i; k < end; ++k) {
            if (!pages.fits(kRowPitch)) {
                // The repeated head gets the same task count, so the columns keep their places
                // across pages. A fresh page has 276 - 29 = 247 mm, enough for the head and 38
                // rows.
                pages.newPage();
                sectionHead(pages, table.rows[i], tasks, true);
            }
            tableRow(pages, table.rows[k], tasks);
        }
        if (sameName) {
            if (!pages.fits(6)) pages.newPage();
            pages.text(kLeft, 4.5, 8,
                       "* Dieser Name steht in der Runde mehrmals: bitte prüfen, wer welches "
                       "Ergebnis abgegeben hat.",
                       kRight);
            pages.advance(6);
        }
        pages.advance(6);
        i = end;
    }
    if (!table.skipped.empty()) {
        // The heading takes 9 mm and the first entry 6, so 16 mm keep the two on one page.
        if (!pages.fits(16)) pages.newPage();
        pages.text(kLeft, 6, 12, "Nicht aufgenommene Dateien", kRight, true);
        pages.advance(9);
        for (const SkippedFile& s : table.skipped) {
            if (!pages.fits(kRowPitch)) pages.newPage();
            pages.text(kLeft, 4.2, 9, s.file + ": " + s.reason, kRight);
            pages.advance(kRowPitch);
        }
    }
    // An empty table gets this far too: its first page exists already and carries the message, so
    // it still has a header and footer.
    gfx::PrintDocument doc = pages.finish(title);
    doc.title = title;
    doc.name = classTableName(table);
    return doc;
}

std::string classTableName(const ClassTable& table) {
    return table.onlyRound ? "klassenergebnis-runde-" + roundNumberText(*table.onlyRound)
                           : std::string("klassenergebnis");
}

}  // namespace exercises
