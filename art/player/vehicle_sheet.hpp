#pragma once

// The three vehicle sheets share their sets and frame patterns; only sizes,
// offsets and the sedan's load order differ.

#include <optional>
#include <string>
#include <vector>

#include "engine/sheet.hpp"

namespace rw::art {

struct VehicleSetSizes {
  double xReference = 0;
  double yReference = 0;
  eng::SheetSize source;
  eng::SheetRect unscaled;  // the set's first visible rectangle
};

struct VehicleSheetLayout {
  std::string name;
  std::vector<std::string> loadOrder;
  VehicleSetSizes carStatic, carStop, carStart, fishTailCrash, fishtail, crash;
  std::optional<eng::SheetPoint> staticAt;     // pinned sheet positions
  std::optional<eng::SheetPoint> crashHeldAt;  // the held last spin-out picture
};

// Pictures per set, and the last spin-out picture's visible width.
inline constexpr int kStopImages = 9;
inline constexpr int kStartImages = 9;
inline constexpr int kFishTailCrashImages = 20;
inline constexpr int kFishtailImages = 11;
inline constexpr int kCrashImages = 7;
inline constexpr int kFishTailCrashHeldWidth = 238;

eng::SheetDef vehicleSheet(const VehicleSheetLayout& layout);

}  // namespace rw::art
