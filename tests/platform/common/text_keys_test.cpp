// Typed text as every backend hands it to the keyboard.
#include "platform/common/text_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(TextKeys, TypedTextArrivesInCodePage437) {
    struct Case {
        const char* utf8;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"a", {'a'}},  {"Z9 ", {'Z', '9', ' '}},
        {"ä", {0x84}}, {"ÖÜß", {0x99, 0x9A, 0xE1}},
        {"µ", {0xE6}}, {"€x", {'x'}},  // no code page 437 code: left out
        {"\xff", {}},                  // malformed
    };
    for (const Case& c : cases) {
        std::vector<int> codes;
        for (const gfx::KeyPress& k : platform::keysOfText(c.utf8)) {
            EXPECT_FALSE(k.extended);
            codes.push_back(k.code);
        }
        EXPECT_EQ(codes, c.codes) << c.utf8;
    }
}

}  // namespace
