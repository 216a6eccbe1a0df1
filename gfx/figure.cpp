// Figure strings: the interpreter arrives with its own change.
#include "gfx/machine.h"

namespace gfx {

void Machine::draw(std::string_view) {}

}  // namespace gfx
