/*
 * Joins the picture groups into one list, in the order they are written in the loop.
 */
#include "ui/ui_art.hpp"

#include <iterator>

namespace artgen {

std::vector<ImageArt> uiImages() {
  std::vector<ImageArt> all;
  // Taken by value because initializer-list elements are const, so only a copy can be moved from.
  for (std::vector<ImageArt> group : {titleImages(), scoreScreenImages(), objectivesImages(), shopImages(),
                                      crashSceneImages(), tutorialImages(), panelImages()}) {
    all.insert(all.end(), std::make_move_iterator(group.begin()), std::make_move_iterator(group.end()));
  }
  return all;
}

}  // namespace artgen
