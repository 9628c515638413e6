#pragma once

// Places a sheet's pictures so its image is as small as a quick search finds:
// pinned pictures stay put and the rest fill the space around them.

#include <optional>
#include <vector>

#include "engine/sheet.hpp"

namespace rw::art {

inline constexpr int kSheetGap = 2;         // keeps filtered neighbours from bleeding into a frame
inline constexpr int kMaxSheetSide = 2048;  // the largest texture phone GPUs are sure to take

struct PackItem {
  eng::SheetSize size;
  std::optional<eng::SheetPoint> pinned;
};

// One rectangle per item, in item order. Throws std::invalid_argument when the
// pictures cannot fit an image of kMaxSheetSide a side.
std::vector<eng::SheetRect> packPictures(const std::vector<PackItem>& items);

}  // namespace rw::art
