// The states of the gallery, as tools/make-gallery.sh lists them: each
// shot's name and the runner's tokens that reach it.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct GalleryShot {
    std::string name;
    std::vector<std::string> tokens;
};

std::vector<GalleryShot> galleryShots();

}  // namespace testing_support
