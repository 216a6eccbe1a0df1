// The frames that lessons 8 and 9 keep from one key to the next: a redraw
// that puts them back gives the very pixels and state of a redraw
// that draws them anew. Two programs take the same keys; one keeps its
// lesson state (and with it the frames), the other starts it afresh for
// every redraw.
#include <gtest/gtest.h>

#include "lessons/lesson8/disturbed_path.h"
#include "lessons/lesson8/path_signals.h"
#include "lessons/lesson9/pcm_diagrams.h"
#include "tests/support/started_app.h"

namespace {

struct TwoPrograms {
    // Both redraws, and what they left, compared.
    template <class Redraw>
    void redrawAndCompare(Redraw&& redraw, const char* what) {
        redraw(keeping.app, fresh.app);
        EXPECT_EQ(keeping.m.surface().pixels, fresh.m.surface().pixels) << what;
        EXPECT_EQ(keeping.m.drawingState(), fresh.m.drawingState()) << what;
    }
    testing_support::StartedApp keeping, fresh;
};

TEST(KeptFrames, Lesson9RedrawsAsIfDrawnAnew) {
    const struct {
        float amplitude, frequency;
        int bits;
        bool resolution;
    } keys[] = {
        {25, 2.2f, 5, false}, {26, 2.2f, 5, false}, {26, 2.5f, 5, false}, {26, 2.5f, 6, true},
        {30, 9.0f, 8, true},  {0, 0.5f, 2, true},   {26, 2.5f, 6, true},  {30, 9.0f, 8, true},
        {12, 4.0f, 5, true},  {12, 4.0f, 5, true},
    };
    TwoPrograms programs;
    lesson9::PcmLesson kept;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& k : keys) {
            programs.redrawAndCompare(
                [&](screens::App& keeping, screens::App& fresh) {
                    lesson9::PcmLesson anew;
                    for (lesson9::PcmLesson* s : {&kept, &anew}) {
                        s->amplitude = k.amplitude;
                        s->frequency = k.frequency;
                        s->bits = k.bits;
                        s->showsResolution = k.resolution;
                    }
                    lesson9::drawPcmDiagrams(keeping, kept);
                    lesson9::drawPcmDiagrams(fresh, anew);
                },
                "lesson 9");
            EXPECT_TRUE(kept.frame.holds({programs.keeping.app.c, k.bits})) << k.bits;
        }
}

TEST(KeptFrames, Lesson8RedrawsAsIfDrawnAnew) {
    const struct {
        int interval;
        float amplitude, frequency, noise;  // noise in volts, 0: the undisturbed path
    } keys[] = {
        {21, 55, 0.75f, 0}, {22, 55, 0.75f, 0}, {22, 60, 1.6f, 0}, {30, 0, 0.05f, 0},
        {21, 55, 0.75f, 3}, {21, 55, 0.75f, 6}, {25, 40, 1.0f, 6}, {25, 40, 1.0f, 0},
    };
    TwoPrograms programs;
    lesson8::Lesson8 kept(programs.keeping.app);
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& k : keys) {
            programs.redrawAndCompare(
                [&](screens::App&, screens::App& fresh) {
                    lesson8::Lesson8 anew(fresh);
                    for (lesson8::Lesson8* l : {&kept, &anew}) {
                        l->p = {k.interval, k.amplitude, k.frequency};
                        if (k.noise > 0)
                            lesson8::drawDisturbedPath(*l, {.on = true, .volts = k.noise});
                        else
                            lesson8::drawPathSignals(*l);
                    }
                },
                "lesson 8");
            EXPECT_TRUE(
                kept.pathFrame.holds({kept.c, k.noise > 0 ? lesson8::kDisturbedLineFrame : 0}));
        }
}

}  // namespace
