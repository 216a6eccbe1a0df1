#include "app/worksheet_file.h"

#include <cstdio>
#include <new>

#include "app/console_text.h"

#include "exercises/worksheet.h"
#include "platform/common/translation.h"
#include "platform/output/file_output.h"
#include "platform/output/pdf_writer.h"

namespace program {

std::string writeWorksheetFile(const exercises::Preset& p, exercises::SheetParts parts,
                               const std::string& file) {
    const std::string failed =
        platform::filled(parts == exercises::SheetParts::Key ? _("cannot write the answer key %s: ")
                                                             : _("cannot write the worksheet %s: "),
                         {platform::quoted(file)});
    try {
        output::replaceFile(
            file, output::pdfOf(exercises::makeWorksheet({.kind = p.kind,
                                                          .level = p.level,
                                                          .roundNumber = p.roundNumber.value_or(0),
                                                          .count = p.count,
                                                          .parts = parts})));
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
    using exercises::SheetParts;
    if (!arguments.writesPaper()) return std::nullopt;
    const bool keyApart = !arguments.answerKeyFile.empty();
    std::string failure;
    if (!arguments.worksheetFile.empty())
        failure = writeWorksheetFile(*arguments.preset,
                                     keyApart ? SheetParts::Tasks : SheetParts::TasksAndKey,
                                     arguments.worksheetFile);
    if (failure.empty() && keyApart)
        failure = writeWorksheetFile(*arguments.preset, SheetParts::Key, arguments.answerKeyFile);
    if (failure.empty()) return 0;
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programName.size()), programName.data(),
                 printable(failure).c_str());
    return 1;
}

}  // namespace program
