/*
 * Builds one shared font kit on the first call; a failed registration is reported in the test
 * running then.
 */
#include "tests/support/program_fonts.h"

#include "gfx/fonts/fonts.h"

namespace testing_support {

const gfx::FontKit& programFonts() {
    static const gfx::FontKit kit = [] {
        gfx::FontKit k;
        if (!gfx::fonts::registerProgramFonts(k)) ADD_FAILURE() << "the program's fonts are broken";
        return k;
    }();
    return kit;
}

}  // namespace testing_support
