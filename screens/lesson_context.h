// What the code of every lesson reaches for: the app, its machine and the
// colour slots of the current scheme. A lesson's state derives from it.
#pragma once

#include "screens/app.h"

namespace screens {

struct LessonContext {
    explicit LessonContext(App& a) : app(a), m(a.m), c(a.c) {}

    App& app;
    gfx::Machine& m;
    const ColourScheme& c;
};

}  // namespace screens
