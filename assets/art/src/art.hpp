#pragma once

// What the generator draws. A plain picture is a path, a size and a drawing
// function working in the picture's own units; a sheet is painted one stored
// picture at a time, in its source frame's units.

#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sheet.hpp"
#include "lettering.hpp"

namespace artgen {

// Drawn pictures also get "@2x" and "@0_5x" files; natural ones are used at
// their own pixel size, which layout and collisions depend on.
enum class Sizing { Drawn, Natural };

struct DrawContext {
  cairo_t* cr;
  const Lettering& text;
  double width;  // units of the picture (or source frame)
  double height;
};

struct ImageArt {
  std::string path;  // under the resource folder, e.g. "art/obstacles/water.png"
  int width = 0;
  int height = 0;
  Sizing sizing = Sizing::Drawn;
  std::function<void(const DrawContext&)> draw;
};

// One stored picture of a sheet set. Drawing is clipped to `visible`.
struct FramePicture {
  std::string_view set;
  int index = 0;  // 0-based among the set's distinct pictures
  int count = 0;
  eng::SheetRect visible;
};

struct SheetArt {
  std::string sheet;  // dotted name
  std::function<void(const DrawContext&, const FramePicture&)> paint;
};

// Picture groups, one per source file under images/ and sheets/.
std::vector<ImageArt> roadImages();
std::vector<ImageArt> obstacleImages();
std::vector<ImageArt> decoImages();
std::vector<ImageArt> floodImages();
std::vector<ImageArt> hudImages();
std::vector<ImageArt> crashImages();
std::vector<SheetArt> vehicleSheets();
std::vector<SheetArt> effectSheets();
std::vector<SheetArt> obstacleSheets();
std::vector<SheetArt> rainGaugeSheets();

std::vector<ImageArt> allImages();
std::vector<SheetArt> allSheets();

}  // namespace artgen
