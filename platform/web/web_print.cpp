// A document for paper goes to the page item by item; the page's script
// (platform/web/page/print_page.js) writes the sheets and opens the print
// dialog. The numbers cross as they are, so the program formats nothing.
#include "platform/web/web_platform.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, webPrintItem, (int kind, double a, double b, double c, double d, double e, int f, int g,
                           const char* text, const uint8_t* grey), {
    Module.digitransHost.printItem(kind, a, b, c, d, e, f, g, text ? UTF8ToString(text) : "",
                                   grey ? HEAPU8.subarray(grey, grey + f * g) : null);
});

EM_JS(void, webPrintDone, (), {
    Module.digitransHost.printDone();
});
// clang-format on

namespace web {

namespace {

// The kinds of item print_page.js takes.
enum PrintItem { kStart, kPage, kText, kLine, kRect, kImage };

void item(PrintItem kind, double a = 0, double b = 0, double c = 0, double d = 0, double e = 0,
          int f = 0, int g = 0, const char* text = nullptr, const uint8_t* grey = nullptr) {
    webPrintItem(kind, a, b, c, d, e, f, g, text, grey);
}

}  // namespace

gfx::PrintOutcome WebPlatform::printDocument(const gfx::PrintDocument& document) {
    // The file's name is the sheets' title: the print dialog offers it as
    // the name of the PDF.
    item(kStart, 0, 0, 0, 0, 0, 0, 0, document.name.c_str());
    for (const gfx::PrintPage& page : document.pages) {
        item(kPage);
        for (const gfx::PrintImage& i : page.images)
            item(kImage, i.x, i.y, i.width, i.height, 0, i.pixelsWide, i.pixelsHigh, nullptr,
                 i.grey.data());
        for (const gfx::PrintRect& r : page.rects)
            item(kRect, r.x, r.y, r.width, r.height, r.strokeWidth);
        for (const gfx::PrintLine& l : page.lines) item(kLine, l.x1, l.y1, l.x2, l.y2, l.width);
        for (const gfx::PrintText& t : page.texts)
            item(kText, t.x, t.y, t.size, t.maxWidth, 0, (t.bold ? 1 : 0) | (t.mono ? 2 : 0), 0,
                 t.text.c_str());
    }
    webPrintDone();
    return {.done = true,
            .message =
                "Arbeitsblatt zum Drucken geöffnet: im Druckfenster einen Drucker oder "
                "»Als PDF speichern« wählen."};
}

}  // namespace web
