#include "app/worksheet_file.h"

#include <cstdio>
#include <new>

#include "app/console_text.h"

#include "exercises/worksheet.h"
#include "platform/common/translation.h"
#include "platform/output/file_output.h"
#include "platform/output/pdf_writer.h"

namespace program {

std::string writeWorksheetFile(const exercises::Preset& p, const std::string& file) {
    const std::string failed =
        platform::filled(_("cannot write the worksheet %s: "), {platform::quoted(file)});
    try {
        output::replaceFile(
            file, output::pdfOf(exercises::makeWorksheet({.kind = p.kind,
                                                          .level = p.level,
                                                          .roundNumber = p.roundNumber.value_or(0),
                                                          .count = p.count})));
        return {};
    } catch (const output::FileError& e) {
        return failed + e.reason;
    } catch (const output::PdfError& e) {
        return failed + e.what();
    } catch (const std::bad_alloc&) {
        return failed + _("out of memory");
    }
}

std::optional<int> writeWorksheetIfAsked(const PresetArguments& arguments,
                                         std::string_view programName) {
    if (arguments.worksheetFile.empty()) return std::nullopt;
    const std::string failure = writeWorksheetFile(*arguments.preset, arguments.worksheetFile);
    if (failure.empty()) return 0;
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programName.size()), programName.data(),
                 printable(failure).c_str());
    return 1;
}

}  // namespace program
