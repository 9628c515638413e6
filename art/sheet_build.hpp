#pragma once

// Builds sheet definitions from a compact description: each set lists its
// distinct pictures (where each sits in the source frame) and which picture
// every frame shows. Texture rectangles are packed here, so a held picture is
// one rectangle shared by consecutive records.

#include <optional>
#include <string>
#include <vector>

#include "engine/sheet.hpp"

namespace rw::art {

struct StoredImage {
  eng::SheetRect inSource;                // the visible part of the source frame
  std::optional<eng::SheetPoint> pinned;  // a fixed place in the sheet image
};

struct SetSpec {
  std::string name;
  int frameRate = 30;
  eng::SheetLoop loop = eng::SheetLoop::Repeat;
  double xReference = 0;
  double yReference = 0;
  eng::SheetSize source;
  eng::SheetRect unscaled;
  std::vector<StoredImage> images;
  std::vector<int> sequence;    // picture index of each frame, in order
  bool playsWholeList = false;  // a tap set: plays the whole sheet list once
};

struct SheetSpec {
  std::string name;
  std::vector<std::string> loadOrder;
  std::vector<SetSpec> sets;  // definition order
  bool allTrimmed = false;    // mark every record trimmed whatever its size
};

eng::SheetDef buildSheet(const SheetSpec& layout);

// Picture index sequences.
std::vector<int> eachOnce(int images);
std::vector<int> holdEach(int images, int framesEach);

// The same visible rectangle for n pictures.
std::vector<StoredImage> sameRect(eng::SheetRect inSource, int n);

}  // namespace rw::art
