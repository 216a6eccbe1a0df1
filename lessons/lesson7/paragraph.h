// The explanatory paragraphs of both halves: font 35, colWhite, one line
// every 12 pixels.
#pragma once

#include <span>
#include <string_view>

#include "screens/app.h"
#include "screens/text_block.h"

namespace lesson7 {

inline void drawParagraph(screens::App& app, int x, int y,
                          std::span<const std::string_view> lines) {
    screens::drawTextBlock(app.m, {.x = x, .y = y, .lineStep = 12, .font = 35, .lines = lines},
                           app.c.colWhite);
}

}  // namespace lesson7
