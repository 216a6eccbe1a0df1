/*
 * Writes a screen id to a stream as its plain name.
 */
#include "screens/screen.h"

#include <ostream>

namespace screens {

std::ostream& operator<<(std::ostream& out, Screen screen) { return out << screen.name; }

}  // namespace screens
