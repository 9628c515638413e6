#pragma once

#include <string_view>

#include "art.hpp"

namespace artgen {

// Big display lettering in the black condensed face, scaled to fit the box,
// with a dark outline and a drop shadow so it reads over any scene.
void caption(const DrawContext& c, std::string_view text, double maxWidth, double maxHeight, Point centre, Colour fill,
             Colour outline);

}  // namespace artgen
