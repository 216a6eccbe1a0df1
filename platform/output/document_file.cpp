/*
 * The whole PDF is built in memory before the folder is touched, then stored under the first free
 * name. File, PDF and memory failures come back as a German message in the outcome instead of an
 * exception.
 */
#include "platform/output/document_file.h"

#include <new>
#include <string>

#include "platform/output/file_output.h"
#include "platform/output/folder_problem.h"
#include "platform/output/pdf_writer.h"

namespace output {

gfx::PrintOutcome saveDocumentIn(const gfx::PrintDocument& document,
                                 const std::filesystem::path& folder) {
    const std::string stem = document.name.empty() ? "digitrans" : document.name;
    try {
        const std::string pdf = pdfOf(document);
        const std::filesystem::path file = writeNewFile(
            folder,
            [&](int number) {
                // writeNewFile calls this with 1, 2, 3 and so on until a name is free, so each
                // number must give a different name.
                return stem + (number > 1 ? "-" + std::to_string(number) : "") + ".pdf";
            },
            pdf);
        // Shows the path writeNewFile really took, which may carry a number.
        return {.done = true, .message = "Arbeitsblatt gespeichert: " + file.string()};
    } catch (const FileError& e) {
        return {.message = "Arbeitsblatt nicht gespeichert: " + folderProblemText(e.error, folder)};
    } catch (const PdfError& e) {
        return {.message =
                    std::string("Arbeitsblatt nicht gespeichert: PDF-Fehler (") + e.what() + ")."};
    } catch (const std::bad_alloc&) {
        return {.message = "Arbeitsblatt nicht gespeichert: Der Arbeitsspeicher reicht nicht aus."};
    }
}

}  // namespace output
