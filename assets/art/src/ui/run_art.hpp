#pragma once

// Pieces of the run's own art drawn inside menu pictures, so crash scenes and
// tutorial pages show the very road, car and obstacles the player meets.

#include <string_view>

#include "art.hpp"

namespace artgen::ui {

struct Placement {
  Point centre;
  double scale = 1;
  double angle = 0;  // degrees, clockwise
};

// One of the run's plain pictures, by path, centred on the placement.
void runPicture(const DrawContext& c, std::string_view path, const Placement& at);

// One record (1-based) of a sheet set, its source frame centred on the placement.
void runFrame(const DrawContext& c, std::string_view sheet, std::string_view set, int record, const Placement& at);

}  // namespace artgen::ui
