// Lesson 3: where our fonts meet the fixed positions of the screen. Texts
// must not run into the next text, a separator, a fraction bar or the other
// half of the screen, for every number the lesson can show.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lessons/lesson3/dec_to_hex.h"
#include "lessons/lesson3/hex_digits.h"
#include "lessons/lesson3/hex_explanation.h"
#include "lessons/lesson3/hex_footer.h"
#include "lessons/lesson3/hex_lesson_screen.h"
#include "lessons/lesson3/hex_to_dec.h"
#include "platform/headless/script.h"
#include "shell/startup.h"

namespace lesson3 {
namespace {

// Runs `body` on a started-up headless machine, tracing what it draws.
void withLesson(const std::function<void(screens::App&)>& body) {
    headless::runScript({}, {}, [&](gfx::Machine& m) {
        screens::App app(m);
        if (!shell::startUp(app)) return 1;
        m.enableTrace(true);
        m.trace().clear();
        body(app);
        return 0;
    });
}

// The last pixel column of a text's visible part (trailing blanks show
// nothing).
int rightEnd(screens::App& app, const gfx::TraceRecord& r) {
    const std::string visible = r.text.substr(0, r.text.find_last_not_of(' ') + 1);
    return r.x + app.m.kit().textWidth(r.font, r.spacing, visible) - r.spacing - 1;
}

// The right end of the text last drawn at (x, y); -1 if there is none.
int rightEndAt(screens::App& app, int x, int y) {
    int end = -1;
    for (const auto& r : app.m.trace().records())
        if (r.op == "drawText" && r.x == x && r.y == y) end = rightEnd(app, r);
    return end;
}

TEST(HexLessonLayout, CalculationsFitTheirHalfForEveryByte) {
    withLesson([](screens::App& app) {
        for (int v = 0; v <= 255; ++v) {
            SCOPED_TRACE(v);
            HexLessonState s;
            setByteValue(s, v);
            app.m.trace().clear();
            showDecToHexSteps(app, s);
            for (const auto& r : app.m.trace().records())
                if (r.op == "drawText") {
                    EXPECT_LE(rightEnd(app, r), 318) << r.text;
                }

            app.m.trace().clear();
            showHexToDecSteps(app, s);
            for (const auto& r : app.m.trace().records()) {
                if (r.op == "drawText") {
                    EXPECT_LE(rightEnd(app, r), 638) << r.text;
                }
            }
            if (s.highNibble <= 9 && s.lowNibble <= 9) {
                EXPECT_LT(rightEndAt(app, 400, 310), 515) << "into the value";
            }
        }
    });
}

TEST(HexLessonLayout, FooterTextsStayBetweenTheirSeparators) {
    withLesson([](screens::App& app) {
        drawHexLessonFooter(app);
        EXPECT_LT(rightEndAt(app, 5, 466), 108);
        EXPECT_LT(rightEndAt(app, 116, 466), 255);
        EXPECT_LT(rightEndAt(app, 255, 466), 351);
        EXPECT_LT(rightEndAt(app, 356, 466), 456) << "into the key caps";
        EXPECT_LT(rightEndAt(app, 491, 466), 551);
        drawContinueHint(app);
        EXPECT_LT(rightEndAt(app, 132, 466), 351);
    });
}

TEST(HexLessonLayout, ExplanationAndHeadingsFitTheScreenAndTheirHalf) {
    withLesson([](screens::App& app) {
        drawHexLessonScreen(app);
        for (const auto& r : app.m.trace().records()) {
            if (r.op == "drawText") {
                EXPECT_LE(rightEnd(app, r), 638) << r.text;
            }
        }
        EXPECT_LT(rightEndAt(app, 30, 185), 320);
        EXPECT_LT(rightEndAt(app, 30, 225), 130);
        EXPECT_LT(rightEndAt(app, 170, 225), 320);
        EXPECT_LT(rightEndAt(app, 360, 225), 490);
        // The hexadecimal example of the explanation starts right of the
        // decimal one.
        EXPECT_LT(rightEndAt(app, 5, 105), 325);
        EXPECT_LT(rightEndAt(app, 5, 93), 325);
    });
}

}  // namespace
}  // namespace lesson3
