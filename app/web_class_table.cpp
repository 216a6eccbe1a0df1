// The class table in the browser: the page hands over the result files
// that the teacher dropped on it or picked, one by one, and gets back the
// same table as digitrans-script --class-results makes of a folder (the
// same checks, the same CSV, the same pages for paper, which go to the
// page's print dialog). Nothing leaves the computer.
//
// Called while the program waits for a key; none of these functions waits
// or touches the program's state.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <vector>

#include "app/result_file.h"
#include "platform/web/web_platform.h"

namespace {

std::vector<program::HandedIn> handedIn;
std::string answer;

std::optional<int> roundOf(int round) {
    return round >= 0 ? std::optional<int>(round) : std::nullopt;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void digitransClassFilesClear() { handedIn.clear(); }

// One file: its name (UTF-8) and `length` bytes; a length below 0 for a
// file too large to be a result, which is not read.
EMSCRIPTEN_KEEPALIVE void digitransClassFileAdd(const char* name, const char* bytes, int length) {
    program::HandedIn file{.name = name ? name : "", .bytes = {}};
    if (length < 0 || (length > 0 && !bytes))
        file.problem = "Die Datei ist zu groß für eine Ergebnisdatei.";
    else
        file.bytes.assign(bytes ? bytes : "", static_cast<std::size_t>(length));
    handedIn.push_back(std::move(file));
}

// The table of the files handed over as the CSV file's text (of round
// `round` alone; -1: of all).
EMSCRIPTEN_KEEPALIVE const char* digitransClassTableCsv(int round) {
    answer = exercises::classCsv(program::classTableOf(handedIn, roundOf(round)));
    return answer.c_str();
}

// The files that are no results, a line each: the name, a tab, the reason.
EMSCRIPTEN_KEEPALIVE const char* digitransClassTableSkipped() {
    answer.clear();
    for (const exercises::SkippedFile& s : program::classTableOf(handedIn, std::nullopt).skipped)
        answer += s.file + "\t" + s.reason + "\n";
    return answer.c_str();
}

// The table's pages to the print dialog: 1 when they went there.
EMSCRIPTEN_KEEPALIVE int digitransClassTablePrint(int round) {
    web::WebPlatform* platform = web::WebPlatform::running();
    if (!platform) return 0;
    return platform->printDocument(exercises::classTableDocument(
                                       program::classTableOf(handedIn, roundOf(round))))
                   .done
               ? 1
               : 0;
}

}  // extern "C"
