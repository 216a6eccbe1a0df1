// Draws the desktop's icon files from the program's own icon:
//   make-icons OUTPUT-DIR SIZE...
// writes OUTPUT-DIR/SIZExSIZE/apps/digitrans.png for each size, the layout
// of an icon theme.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/common/app_icon.h"
#include "platform/output/file_output.h"
#include "platform/output/png_encoder.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: make-icons OUTPUT-DIR SIZE...\n", stderr);
        return 2;
    }
    try {
        // Sizes are handled one by one, so a bad size ends the run with 2 but leaves the icons
        // before it written: with 48 and then 8, the 48 icon exists.
        for (int i = 2; i < argc; ++i) {
            const int size = std::atoi(argv[i]);
            // atoi gives 0 for text that is no number, so the lower limit rejects that as well.
            if (size < 16 || size > 1024) {
                std::fprintf(stderr, "make-icons: no icon size: '%s'\n", argv[i]);
                return 2;
            }
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            const auto dir = std::filesystem::path(argv[1]) / folder / "apps";
            // Creates missing parent folders too and accepts existing ones, so a repeated run
            // works.
            std::filesystem::create_directories(dir);
            const auto png = output::encodePng({size, size, false, platform::appIcon(size)});
            output::replaceFile(dir / "digitrans.png",
                                {reinterpret_cast<const char*>(png.data()), png.size()});
        }
    } catch (const std::exception& e) {
        // Exceptions from creating, encoding or writing end here with 1; wrong arguments return 2.
        std::fprintf(stderr, "make-icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
