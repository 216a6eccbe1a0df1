// Placeholder until the code words land.
#include "lessons/common/code_word.h"

namespace lessons {

std::string_view codeWordFigure(int) { return {}; }
void drawCodeWord(gfx::Machine&, int) {}

}  // namespace lessons
