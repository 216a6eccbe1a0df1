/*
 * Handles a start whose first option asks for the class table: it reads the request, gathers the
 * JSON files of a folder, and writes the table as CSV and PDF. Control runs from
 * writeClassResultsIfAsked through requestOf, which throws a Refusal for bad options, to
 * readClassResults, which loads each candidate with handedIn and leaves the judging of its content
 * to classTableOf. A file that fails travels on with its problem text instead of stopping the run.
 * Messages about failures and skipped files go through report to stderr; the closing summary goes
 * to stdout.
 */
#include "app/class_results.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <new>
#include <variant>
#include <vector>

#include "app/console_text.h"
#include "app/result_file.h"
#include "exercises/preset.h"
#include "platform/common/command_line.h"
#include "platform/common/translation.h"
#include "platform/output/file_output.h"
#include "platform/output/pdf_writer.h"

namespace program {

const char* const kClassResultsUsage =
    N_("--class-results DIR puts the result files (*.json) in DIR together in one table:\n"
       "                    a CSV file (UTF-8, semicolons) and a PDF beside it, by default\n"
       "                    DIR/klassenergebnis.csv and .pdf; --round N takes only round N\n"
       "                    (files klassenergebnis-runde-NNNN.*); --output FILE.csv names\n"
       "                    the CSV file, the PDF is FILE.pdf\n");

namespace {

namespace fs = std::filesystem;
using platform::filled;

struct Request {
    fs::path folder;
    std::optional<int> onlyRound;
    fs::path csv;  // empty: in the folder, named after the table
};

// Thrown by requestOf and caught in writeClassResultsIfAsked, which turns it into exit status 2.
struct Refusal {
    std::string message;
};

// The class table's own options, read as every option is (its first
// argument is --class-results).
Request requestOf(int argc, char** argv) {
    Request r;
    // The handlers write into r by reference, so r has to be declared before the table and stay
    // alive until cli::read has finished.
    const cli::Table table = {
        {"class-results", "DIR", "",
         [&r](const std::string& v) -> std::string {
             if (v.empty()) return _("--class-results needs a folder");
             r.folder = v;
             return {};
         }},
        {"round", "N", "",
         [&r](const std::string& v) -> std::string {
             r.onlyRound = exercises::presetRoundNumber(v);
             if (!r.onlyRound) return cli::refusal("round", _("a round number from 0 to 9999"), v);
             return {};
         }},
        {"output", "FILE.csv", "",
         [&r](const std::string& v) -> std::string {
             r.csv = v;
             // The comparison is case-sensitive: "klasse.csv" passes, "klasse.CSV" is refused. The
             // fixed ending also guarantees that the PDF path, made later by swapping the
             // extension, differs from the CSV path.
             if (r.csv.extension() != ".csv" || r.csv.stem().empty())
                 return cli::refusal("output", _("a file name ending in .csv"), v);
             return {};
         }},
    };
    // Skips the program name in argv[0]. The caller has made sure that argc is at least 2, so the
    // range holds at least --class-results itself.
    const cli::Reading reading =
        cli::read(std::vector<std::string>(argv + 1, argv + argc), table, cli::Others::Refused);
    if (!reading.refusal.empty()) throw Refusal{reading.refusal};
    return r;
}

// Ignores the case of the extension, so "A.JSON" counts too. A file named just ".json" does not,
// because std::filesystem treats a leading dot as part of the stem. The lambda takes an unsigned
// char because std::tolower is undefined for negative values.
bool isResultName(const fs::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".json";
}

// A file's bytes, or why they could not be read.
HandedIn handedIn(const fs::path& file) {
    HandedIn in{.name = file.filename().string(), .bytes = {}};
    std::error_code error;
    // The size is asked for before anything is read, so an oversized file is never loaded into
    // memory. A file of exactly kLargestResult bytes (1 << 20 = 1048576) is still accepted.
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        in.problem = "Die Datei lässt sich nicht lesen.";
    } else if (size > kLargestResult) {
        in.problem = "Die Datei ist zu groß für eine Ergebnisdatei.";
    } else {
        std::ifstream stream(file, std::ios::binary);
        in.bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        // A stream that did not open yields no characters, which would otherwise pass for an empty
        // file. The bytes are cleared to keep HandedIn's rule that a problem goes with empty
        // bytes.
        if (!stream.is_open() || stream.bad()) {
            in.bytes.clear();
            in.problem = "Die Datei lässt sich nicht lesen.";
        }
    }
    return in;
}

// Returns 1 so that a failing path can report and return in one statement; callers that go on or
// need another status ignore the value. The precision in %.*s is needed because a string_view need
// not end in a null character.
int report(std::string_view programName, const std::string& line) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programName.size()), programName.data(),
                 printable(line).c_str());
    return 1;
}

}  // namespace

exercises::ClassTable readClassResults(const fs::path& folder, std::optional<int> onlyRound) {
    std::vector<HandedIn> files;
    // Looks only at the folder itself, not at subfolders. The iteration order is unspecified,
    // which does no harm because classTableOf sorts by name.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::error_code error;
        // With the error_code overload, an entry whose type cannot be determined counts as not
        // regular and is passed over instead of throwing. A folder named "x.json" is left out here
        // as well.
        if (isResultName(entry.path()) && entry.is_regular_file(error))
            files.push_back(handedIn(entry.path()));
    }
    return classTableOf(std::move(files), onlyRound);
}

std::optional<int> writeClassResultsIfAsked(int argc, char** argv, std::string_view programName) {
    if (argc < 2) return std::nullopt;
    const std::string_view first = argv[1];
    // 16 is the length of "--class-results=" with its equals sign, so both ways of giving the
    // value match, while a longer option name that merely starts the same does not.
    if (first != "--class-results" && first.substr(0, 16) != "--class-results=")
        return std::nullopt;
    Request request;
    try {
        request = requestOf(argc, argv);
    } catch (const Refusal& r) {
        report(programName, r.message + _(" (--help lists the options)"));
        return 2;
    }
    exercises::ClassTable table;
    try {
        table = readClassResults(request.folder, request.onlyRound);
    } catch (const fs::filesystem_error& e) {
        return report(programName,
                      filled(_("cannot read the folder %s: %s"),
                             {platform::quoted(request.folder.string()), e.code().message()}));
    }
    // Skipped files are reported before the writing starts, so they are named even if the table
    // then cannot be written.
    for (const exercises::SkippedFile& s : table.skipped)
        report(programName, filled(_("skipped %s: %s"), {platform::quoted(s.file), s.reason}));
    const fs::path csv = request.csv.empty()
                             ? request.folder / (exercises::classTableName(table) + ".csv")
                             : request.csv;
    fs::path pdf = csv;
    pdf.replace_extension(".pdf");
    try {
        // The CSV is replaced first, so it is already the new one if the PDF then fails. pdfOf
        // finishes before replaceFile is called, so a PDF that cannot be built leaves the existing
        // PDF file alone.
        output::replaceFile(csv, exercises::classCsv(table));
        output::replaceFile(pdf, output::pdfOf(exercises::classTableDocument(table)));
    } catch (const output::FileError& e) {
        return report(programName, filled(_("cannot write the class table %s: %s"),
                                          {platform::quoted(e.path.string()), e.reason}));
    } catch (const output::PdfError& e) {
        return report(programName, filled(_("cannot write the class table %s: %s"),
                                          {platform::quoted(pdf.string()), e.what()}));
    } catch (const std::bad_alloc&) {
        return report(programName, filled(_("cannot write the class table %s: %s"),
                                          {platform::quoted(csv.string()), _("out of memory")}));
    }
    const std::size_t rows = table.rows.size(), skipped = table.skipped.size();
    // Two numbers decide two plurals, so the sentence is put together from two ngettext calls.
    // With 24 rows and 1 skipped file it reads "class table of 24 results (1 file skipped): ..."
    // followed by both paths.
    const std::string done =
        filled(ngettext("class table of %s result", "class table of %s results", rows),
               {std::to_string(rows)}) +
        filled(ngettext(" (%s file skipped): %s, %s", " (%s files skipped): %s, %s", skipped),
               {std::to_string(skipped), csv.string(), pdf.string()});
    std::printf("%s\n", printable(done).c_str());
    return 0;
}

}  // namespace program
