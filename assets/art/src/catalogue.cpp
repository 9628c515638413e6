/*
 * Joins the picture groups into one list of images and one of sheets, in the order of the calls,
 * so a group left out here is absent from the returned list.
 */
#include "art.hpp"
#include "ui/ui_art.hpp"

namespace artgen {
namespace {

template <typename T>
void append(std::vector<T>& all, std::vector<T> more) {
  // Moves each element out of `more`, the function's own vector, instead of copying it.
  all.insert(all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

// A new group of pictures is one more line here.
std::vector<ImageArt> allImages() {
  std::vector<ImageArt> all;
  append(all, roadImages());
  append(all, obstacleImages());
  append(all, decoImages());
  append(all, floodImages());
  append(all, hudImages());
  append(all, crashImages());
  append(all, uiImages());
  return all;
}

std::vector<SheetArt> allSheets() {
  std::vector<SheetArt> all;
  append(all, vehicleSheets());
  append(all, effectSheets());
  append(all, obstacleSheets());
  append(all, rainGaugeSheets());
  return all;
}

}  // namespace artgen
