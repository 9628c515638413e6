/*
 * Draws existing run art inside another picture, moved, turned and scaled by a Placement. Both
 * entry points search lists built once on first use, throw std::invalid_argument when nothing
 * matches, and change the transform only under a Saved.
 */
#include "ui/run_art.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "render.hpp"

namespace artgen::ui {
namespace {

const std::vector<ImageArt>& runPictures() {
  static const std::vector<ImageArt> all = [] {
    std::vector<ImageArt> out;
    // Elements of an initializer list are const, so each group is copied out before its pictures
    // can be moved.
    for (std::vector<ImageArt> group : {roadImages(), obstacleImages(), decoImages(), floodImages(), hudImages()}) {
      out.insert(out.end(), std::make_move_iterator(group.begin()), std::make_move_iterator(group.end()));
    }
    return out;
  }();
  return all;
}

const std::vector<SheetArt>& runSheets() {
  static const std::vector<SheetArt> all = allSheets();
  return all;
}

// Cairo applies the last call to the points first: centre to origin, scale, turn, then move. A 100
// x 60 picture at scale 2, unturned, on (300, 200) has its corner at (200, 140).
void place(cairo_t* cr, const Placement& at, double w, double h) {
  cairo_translate(cr, at.centre.x, at.centre.y);
  cairo_rotate(cr, at.angle * kPi / 180);
  cairo_scale(cr, at.scale, at.scale);
  cairo_translate(cr, -w / 2, -h / 2);
}

}  // namespace

void runPicture(const DrawContext& c, std::string_view path, const Placement& at) {
  const auto& pictures = runPictures();
  const auto found = std::find_if(pictures.begin(), pictures.end(), [&](const ImageArt& a) { return a.path == path; });
  if (found == pictures.end()) throw std::invalid_argument("no run picture " + std::string(path));
  Saved s(c.cr);
  place(c.cr, at, found->width, found->height);
  // Keeps strokes that overshoot the picture's edge from spilling into the scene.
  cairo_rectangle(c.cr, 0, 0, found->width, found->height);
  cairo_clip(c.cr);
  drawImage(c.cr, *found, c.text);
}

void runFrame(const DrawContext& c, std::string_view sheet, std::string_view set, int record, const Placement& at) {
  const eng::SheetDef* def = rw::art::sheetCatalogue().find(sheet);
  const eng::SheetSet* frames = def ? def->findSet(set) : nullptr;
  const auto& painters = runSheets();
  const auto painter =
      std::find_if(painters.begin(), painters.end(), [&](const SheetArt& a) { return a.sheet == sheet; });
  // Records count from 1, so 0 is refused here, before the index below subtracts one.
  if (!frames || record < 1 || record > static_cast<int>(frames->frames.size()) || painter == painters.end()) {
    throw std::invalid_argument("no frame " + std::string(set) + "-" + std::to_string(record));
  }
  const eng::FrameRecord& r = frames->frames[static_cast<std::size_t>(record - 1)];
  const std::vector<eng::SheetRect> pictures = distinctPictures(*frames);
  const auto index = std::find(pictures.begin(), pictures.end(), r.textureRect) - pictures.begin();
  Saved s(c.cr);
  place(c.cr, at, frames->spriteSourceSize.width, frames->spriteSourceSize.height);
  drawFrame(c.cr, *frames, r, static_cast<int>(index), static_cast<int>(pictures.size()), *painter, c.text);
}

}  // namespace artgen::ui
