// Lesson 8's signals in words, for the screen's text version: UTF-8, for
// the browser page, never drawn.
#pragma once

#include <string>

#include "lessons/lesson8/disturbed_line.h"
#include "lessons/lesson8/path_state.h"

namespace lesson8 {

// "Signale A bis F: analoges Eingangssignal, Sampling-Impulse im Abstand
// von 21 Pixel, 15 Abtastwerte als PCM-Codewörter mit Synchronsignal,
// quantisiert von -15 bis 15 V; 2 Werte übersteuert"
std::string describePath(const PathParameters& p);

// "Leitung mit Störung bis ±2,0 V: 13 Codewörter, falsch empfangen:
// Abtastwert 3 (5 statt 4 V)"
std::string describeDisturbedLine(const LineDisturbance& d, const DisturbedLine& line);

}  // namespace lesson8
