// Lesson 8's signals in words: the description follows the parameters and
// names exactly the words that the noise turned into other values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/lesson8/path_description.h"
#include "lessons/lesson8/path_signal.h"
#include "lessons/lesson8/path_signals.h"

namespace {

using lesson8::PathParameters;

TEST(Lesson8Description, FollowsTheParameters) {
    const PathParameters fresh;
    EXPECT_EQ(lesson8::describePath(fresh),
              "Signale A bis F: analoges Eingangssignal, Sampling-Impulse im Abstand von 21 "
              "Pixel, 15 Abtastwerte als PCM-Codewörter mit Synchronsignal, quantisiert von -14 "
              "bis 15 V; kein Wert übersteuert");
    PathParameters wide = fresh;
    wide.sampleInterval = 30;
    EXPECT_NE(lesson8::describePath(wide).find("Abstand von 30 Pixel, 11 Abtastwerte"),
              std::string::npos);
    PathParameters loud = fresh;
    loud.signalAmplitude = 60;
    EXPECT_NE(lesson8::describePath(loud).find("übersteuert"), std::string::npos);
    EXPECT_NE(lesson8::describePath(loud), lesson8::describePath(fresh));
}

TEST(Lesson8Description, NamesTheWrongWordsOnTheLine) {
    const PathParameters p;
    const lesson8::LineDisturbance d{.on = true, .volts = 2.0f};
    const std::vector<float> quiet(lesson8::kLineColumns, 0.0f);
    EXPECT_EQ(lesson8::describeDisturbedLine(d, lesson8::transmit(p, quiet)),
              "Leitung mit Störung bis ±2,0 V: 14 Codewörter, alle richtig empfangen");

    // Noise that lifts every column of the first word's cells above the
    // threshold: its bits all arrive as 1, -1 in place of its value.
    std::vector<float> burst = quiet;
    for (int c = 0; c < 22; ++c) burst[static_cast<std::size_t>(c)] = lesson8::kPulseHeight;
    const lesson8::DisturbedLine line = lesson8::transmit(p, burst);
    ASSERT_NE(line.samples[0].received, line.samples[0].sent);
    EXPECT_EQ(lesson8::describeDisturbedLine(d, line),
              "Leitung mit Störung bis ±2,0 V: 14 Codewörter, falsch empfangen: Abtastwert 1 (" +
                  std::to_string(line.samples[0].received) + " statt " +
                  std::to_string(line.samples[0].sent) + " V)");
}

}  // namespace
