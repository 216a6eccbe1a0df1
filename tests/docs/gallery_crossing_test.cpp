// No line or curve of a gallery state runs through a text: each shot is
// run again from its keys, and on its last screen no drawing inks a pixel
// between a text's glyphs or over them. Axes and frames beside the texts
// that label them touch their boxes from outside and are no crossing.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "gfx/cp437.h"
#include "gfx/machine.h"
#include "tests/support/gallery_shots.h"
#include "tests/support/null_platform.h"
#include "tests/support/program_fonts.h"
#include "tests/support/screen_run.h"
#include "tests/support/text_ink.h"

namespace {

// The texts a drawing crosses on purpose, by the shot and how the text
// begins (UTF-8), and why.
struct DeliberateCrossing {
    std::string_view shot, text;
    const char* reason;
};
const DeliberateCrossing kDeliberateCrossings[] = {
    {"lesson1", "- wertdiskret und zeitdiskret -",
     "the dotted lines of the sampling instants run through the whole PCM figure"},
    {"lesson7", "Nutzsignal", "the noise sketch's labels stand on its dotted grid"},
    {"lesson7", "Rausch-(Stör-)", "the noise sketch's labels stand on its dotted grid"},
    {"lesson7", "in dB", "the noise sketch's labels stand on its dotted grid"},
    {"lesson7", "uSB", "the sidebands' names stand on the spectrum's dotted grid"},
    {"lesson7", "oSB", "the sidebands' names stand on the spectrum's dotted grid"},
    {"lesson7", "44,1kHz", "the sampling frequency's marker ends in the frequency it names"},
};

bool deliberate(const std::string& shot, const testing_support::InkedText& t) {
    const std::string text = cp437::toUtf8(t.record.text);
    return std::any_of(std::begin(kDeliberateCrossings), std::end(kDeliberateCrossings),
                       [&](const DeliberateCrossing& d) {
                           return !d.shot.empty() && shot.starts_with(d.shot) &&
                                  text.starts_with(d.text);
                       });
}

// A curve through a text is found; an axis under it and a frame around it
// are not.
TEST(GalleryCrossing, ALineThroughATextIsACrossingALineBesideItIsNot) {
    struct Case {
        int x1, y1, x2, y2;
        gfx::LineKind kind;
        bool drawnLast;  // the line drawn over the text, not the text over it
        bool crossing;
    };
    const Case cases[] = {
        {90, 96, 200, 110, gfx::LineKind::Plain, false, true},   // a curve through the letters
        {90, 96, 200, 110, gfx::LineKind::Plain, true, true},    // ... drawn over them
        {99, 104, 200, 104, gfx::LineKind::Plain, false, true},  // a line along the middle row
        {99, 110, 200, 110, gfx::LineKind::Plain, true, false},  // an axis right below the ink
        {98, 99, 180, 110, gfx::LineKind::Box, true, false},     // a frame around the text
        {150, 20, 150, 60, gfx::LineKind::Plain, true, false},   // a line elsewhere
    };
    const gfx::TraceRecord record{
        .op = "drawText", .y = 100, .x = 100, .colour = 15, .font = 32, .text = "Abtastwerte"};
    for (const Case& c : cases) {
        testing_support::NullPlatform platform;
        gfx::Machine m(platform);
        const auto line = [&] { m.line(c.x1, c.y1, c.x2, c.y2, 14, c.kind); };
        if (!c.drawnLast) line();
        testing_support::programFonts().drawText(m.surface(), record.y, record.x, 15, record.font,
                                                 0, record.text);
        if (c.drawnLast) line();
        const auto crossed =
            testing_support::textsCrossedByDrawings({testing_support::inkOf(record)}, m.surface());
        EXPECT_EQ(!crossed.empty(), c.crossing)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(GalleryCrossing, NoDrawingRunsThroughATextOfAShot) {
    for (const testing_support::GalleryShot& shot : testing_support::galleryShots()) {
        const auto run = testing_support::runProgram(shot.tokens);
        const auto texts = testing_support::textsOnShow(run.trace, run.surface);
        for (const auto& c : testing_support::textsCrossedByDrawings(texts, run.surface))
            if (!deliberate(shot.name, c.text))
                ADD_FAILURE() << shot.name << ": " << testing_support::describe(c.text)
                              << " crossed by " << c.pixels << " pixels, one at " << c.x << ","
                              << c.y;
    }
}

}  // namespace
