// The values the learner changes in lesson 7. Set on every entry.
#pragma once

namespace lesson7 {

struct Settings {
    float sampleSpacing = 12;  // pixels between two sampling pulses, 2..25
    float sampleDelay = 0;     // seconds before each pulse: 0.03 from the first F3 on
    float stepWidth = 10;      // pixels per stair of the staircase, 3..16
};

inline constexpr float kMinSampleSpacing = 2;
inline constexpr float kMaxSampleSpacing = 25;
inline constexpr float kMinStepWidth = 3;
inline constexpr float kMaxStepWidth = 16;
inline constexpr float kDefaultStepWidth = 10;
inline constexpr float kSlowSampleDelay = 0.03f;

}  // namespace lesson7
