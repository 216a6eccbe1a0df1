// What lesson 4 keeps while it is open.
#pragma once

#include "shell/app.h"

namespace lesson4 {

struct Lesson4 {
    explicit Lesson4(shell::App& a) : app(a), m(a.m), c(a.c) {}

    shell::App& app;
    gfx::Machine& m;
    const shell::ColourScheme& c;

    int additionStep = 1;
    int subtractionStep = 1;
    int negativeValue = -1;
    int originX = 0, originY = 0;
};

}  // namespace lesson4
