// The program as it stands after start-up, on a platform that shows
// nothing: for benchmarks and checks that draw or measure directly.
#pragma once

#include "gfx/machine.h"
#include "screens/app.h"
#include "shell/startup.h"
#include "tests/support/null_platform.h"

namespace testing_support {

struct StartedApp {
    StartedApp() { shell::startUp(app); }

    NullPlatform platform;
    gfx::Machine m{platform};
    screens::App app{m};
};

}  // namespace testing_support
