#pragma once

// The menus, panels and screens: every picture under art/ui/ that the run's
// heads-up display does not draw.

#include <vector>

#include "art.hpp"

namespace artgen {

std::vector<ImageArt> uiImages();

// Groups, one per source file under ui/.
std::vector<ImageArt> titleImages();
std::vector<ImageArt> scoreScreenImages();
std::vector<ImageArt> objectivesImages();
std::vector<ImageArt> shopImages();
std::vector<ImageArt> crashSceneImages();
std::vector<ImageArt> tutorialImages();
std::vector<ImageArt> panelImages();

}  // namespace artgen
