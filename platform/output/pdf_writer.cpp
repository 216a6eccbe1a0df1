/*
 * Renders a print document into a PDF held in memory. pdfOf opens a cairo surface that streams
 * into a string, scales its context so that all drawing is in millimetres, and passes each page to
 * drawPage with one Pango layout shared by all texts. cairo keeps an error in its context and
 * surface, so the drawing calls go unchecked and the status is read after the last page and again
 * after finishing. A process-wide flag tells the destructor of PdfLibraries whether there are
 * caches to release.
 */
#include "platform/output/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string_view>

namespace output {

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

// Without this flag the destructor of PdfLibraries would create Pango's default font map just to
// drop it.
bool librariesUsed = false;

// A deleter with the release function as template argument, so the smart pointers carry no
// function pointer of their own.
template <class T, void (*release)(T*)>
struct Releaser {
    void operator()(T* p) const { release(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Releaser<cairo_t, cairo_destroy>>;
using FontDescription =
    std::unique_ptr<PangoFontDescription,
                    Releaser<PangoFontDescription, pango_font_description_free>>;

// g_object_unref takes an untyped pointer and so does not fit Releaser's parameter; this gives it
// the layout's type.
void releaseObject(PangoLayout* layout) { g_object_unref(layout); }
using Layout = std::unique_ptr<PangoLayout, Releaser<PangoLayout, releaseObject>>;

// cairo delivers the PDF in pieces; the closure is the string `bytes` of pdfOf, which must outlive
// the surface.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) throw PdfError(cairo_status_to_string(status));
}

void drawImage(cairo_t* cr, const gfx::PrintImage& image) {
    // A picture without pixels, or whose grey values do not number width times height, is left out
    // without an error; the loops below index by these sizes.
    if (image.pixelsWide <= 0 || image.pixelsHigh <= 0 ||
        image.grey.size() != static_cast<std::size_t>(image.pixelsWide * image.pixelsHigh))
        return;
    Surface pixels(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.pixelsWide, image.pixelsHigh));
    check(cairo_surface_status(pixels.get()));
    // cairo wants a flush before its pixels are touched directly and mark_dirty afterwards, or it
    // may draw from stale data.
    cairo_surface_flush(pixels.get());
    unsigned char* data = cairo_image_surface_get_data(pixels.get());
    const int stride = cairo_image_surface_get_stride(pixels.get());
    for (int y = 0; y < image.pixelsHigh; ++y) {
        // Rows are found by cairo's stride, which counts bytes, not pixels.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.pixelsWide; ++x) {
            const uint32_t g = image.grey[static_cast<std::size_t>(y * image.pixelsWide + x)];
            // Grey 0x80 becomes 0x808080; RGB24 leaves the top byte unused.
            row[x] = g << 16 | g << 8 | g;
        }
    }
    cairo_surface_mark_dirty(pixels.get());
    cairo_save(cr);
    cairo_translate(cr, image.x, image.y);
    // One unit is now one pixel: 200 pixels across 40 mm give a factor of 0.2. The save and
    // restore around it keep this scale from the drawing that follows.
    cairo_scale(cr, image.width / image.pixelsWide, image.height / image.pixelsHigh);
    cairo_set_source_surface(cr, pixels.get(), 0, 0);
    // Nearest keeps the pixel edges hard; cairo's default filter would blur them when enlarging.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

void drawText(cairo_t* cr, PangoLayout* layout, const gfx::PrintText& text) {
    FontDescription font(pango_font_description_new());
    pango_font_description_set_family(font.get(), text.mono ? "DejaVu Sans Mono" : "DejaVu Sans");
    pango_font_description_set_weight(font.get(),
                                      text.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_text(layout, text.text.data(), static_cast<int>(text.text.size()));
    // Sizes in millimetres: the context draws in them.
    double size = text.size / kPointsPerMm;
    // Shrinks a text wider than maxWidth, measuring at most four times; a maxWidth of zero or less
    // means no limit. Width 50 at size 4 with a limit of 40 gives 4 * 0.8 * 0.995 = 3.184. The
    // half percent taken off allows for widths that do not shrink exactly with the size.
    for (int attempt = 0; attempt < 4; ++attempt) {
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font.get());
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        const double width = static_cast<double>(logical.width) / PANGO_SCALE;
        if (text.maxWidth <= 0 || width <= text.maxWidth) break;
        size *= text.maxWidth / width * 0.995;
    }
    const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    // Pango draws from the layout's top left corner, whereas text.y is the baseline: y 100 with a
    // baseline 3.5 below the top starts at 96.5.
    cairo_move_to(cr, text.x, text.y - baseline);
    pango_cairo_show_layout(cr, layout);
}

// Pictures go first so that frames, lines and texts lie on top of them. The black set after them
// holds for everything else on the page.
void drawPage(cairo_t* cr, PangoLayout* layout, const gfx::PrintPage& page) {
    for (const gfx::PrintImage& image : page.images) drawImage(cr, image);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (const gfx::PrintRect& r : page.rects) {
        cairo_set_line_width(cr, r.strokeWidth);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_stroke(cr);
    }
    for (const gfx::PrintLine& l : page.lines) {
        cairo_set_line_width(cr, l.width);
        cairo_move_to(cr, l.x1, l.y1);
        cairo_line_to(cr, l.x2, l.y2);
        cairo_stroke(cr);
    }
    for (const gfx::PrintText& text : page.texts) drawText(cr, layout, text);
}

}  // namespace

std::string pdfOf(const gfx::PrintDocument& document) {
    librariesUsed = true;
    std::string bytes;
    {
        // The string is declared outside this block because the surface writes to it until it is
        // finished.
        Surface pdf(cairo_pdf_surface_create_for_stream(
            appendTo, &bytes, gfx::kPageWidthMm * kPointsPerMm, gfx::kPageHeightMm * kPointsPerMm));
        check(cairo_surface_status(pdf.get()));
        cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_TITLE, document.title.c_str());
        cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_CREATOR, "digitrans");
        Context cr(cairo_create(pdf.get()));
        cairo_scale(cr.get(), kPointsPerMm, kPointsPerMm);
        // Glyphs placed by their outlines, not fitted to a screen's pixels:
        // the same widths at every size and on every printer.
        Layout layout(pango_cairo_create_layout(cr.get()));
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        PangoContext* context = pango_layout_get_context(layout.get());
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        // Positions in millimetres are not rounded to whole ones.
        pango_context_set_round_glyph_positions(context, FALSE);
        // A layout does not notice changes to its context by itself; without this call it could
        // keep measurements made under the old options.
        pango_layout_context_changed(layout.get());
        for (const gfx::PrintPage& page : document.pages) {
            drawPage(cr.get(), layout.get(), page);
            cairo_show_page(cr.get());
        }
        check(cairo_status(cr.get()));
        // The layout and context are released before the surface is finished. Finishing writes the
        // rest of the PDF, so `bytes` is complete only then, and the second check catches errors
        // from that last step.
        layout.reset();
        cr.reset();
        cairo_surface_finish(pdf.get());
        check(cairo_surface_status(pdf.get()));
    }
    return bytes;
}

PdfLibraries::~PdfLibraries() {
    if (!librariesUsed) return;
    // Pango's font map may still be held by the thread in which it set up
    // fontconfig; then the caches stay as they are.
    gpointer fontMap = pango_cairo_font_map_get_default();
    // GObject sets this pointer to null when the font map dies, so the test below shows whether
    // dropping the default released the last reference.
    g_object_add_weak_pointer(G_OBJECT(fontMap), &fontMap);
    pango_cairo_font_map_set_default(nullptr);
    if (fontMap) {
        g_object_remove_weak_pointer(G_OBJECT(fontMap), &fontMap);
        return;
    }
    // cairo goes before fontconfig, since its cached fonts can hold fontconfig patterns.
    cairo_debug_reset_static_data();
    FcFini();
    librariesUsed = false;
}

}  // namespace output
