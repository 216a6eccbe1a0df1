// The desktop platform's tests run on SDL's dummy video and sound drivers,
// whatever display or sound device the machine has.
#include <cstdlib>

namespace {

const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

}  // namespace
