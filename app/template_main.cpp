// The program on the backend template (platform/template): the main() that a
// new backend starts from, as app/NAME_main.cpp.
#include <cstdio>

#include "app/program.h"
#include "gfx/machine.h"
#include "platform/template/template_platform.h"

int main() {
    backend_template::TemplatePlatform platform;
    gfx::Machine m(platform);
    // The backend ends the program by throwing ProgramEnd from where it
    // waits (its window was closed, it has no keys any more); runProgram
    // returns by itself when the learner leaves.
    int status = 0;
    try {
        status = program::runProgram(m);
    } catch (const gfx::ProgramEnd&) {
        status = 0;
    }
    platform.finishTones();
    std::printf("digitrans-template: frames presented: %d, colours in the last one: %d\n",
                platform.framesPresented(), platform.coloursOfLastFrame());
    return status;
}
