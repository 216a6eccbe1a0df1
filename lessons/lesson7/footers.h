// The three footers of lesson 7: the overview and the two modes.
#pragma once

#include "screens/app.h"

namespace lesson7 {

// "Ändern: Tastpulsabstand links = F3 | Tastpulsabstand rechts = F4 | <┘ = zum Menü"
void drawOverviewFooter(screens::App& app);

// The mode footers keep "Ändern: " and the version tag and name the
// cursor keys of the mode.
void drawSamplingFooter(screens::App& app);
void drawQuantisationFooter(screens::App& app);

}  // namespace lesson7
