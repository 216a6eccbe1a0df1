// A paragraph of explanatory text: font 35, colWhite, 12 pixels per line.
#pragma once

#include <span>
#include <string_view>

#include "shell/app.h"

namespace lesson7 {

inline constexpr int kParagraphLineHeight = 12;

void drawParagraph(shell::App& app, int x, int y, std::span<const std::string_view> lines);

}  // namespace lesson7
