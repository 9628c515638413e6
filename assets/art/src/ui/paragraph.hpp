#pragma once

// Words wrapped over several centred lines, for text baked into pictures.

#include <string>
#include <string_view>
#include <vector>

#include "art.hpp"

namespace artgen::ui {

// Greedy wrap on spaces; a word longer than the width gets a line of its own.
std::vector<std::string> wrapWords(const DrawContext& c, const TextStyle& style, std::string_view text,
                                   double maxWidth);

// Draws the wrapped lines centred on `top.x`, the first line's cap top at `top.y`.
// Returns the y just below the last line.
double paragraph(const DrawContext& c, const TextStyle& style, std::string_view text, Point top, double maxWidth,
                 double lineHeight);

}  // namespace artgen::ui
