// digitrans in the browser: the program on the page's canvas. When the
// learner has left it, the page offers to start again.
#include "app/program.h"
#include "gfx/machine.h"
#include "platform/web/web_host.h"
#include "platform/web/web_platform.h"

int main() {
    web::WebPlatform platform;
    gfx::Machine m(platform);
    const int status = program::runProgram(m);
    web::host::programEnded(status);
    return status;
}
