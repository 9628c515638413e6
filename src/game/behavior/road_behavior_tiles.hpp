#pragma once

#include <string>

#include "engine/image.hpp"
#include "src/game/bhvr_def.hpp"

// The hooks of the road tile behaviours, assembled by RoadBehaviorLibrary.
namespace rw::road_tiles {

BhvrDef startingRoadTile();
BhvrDef straightRoadTile();
// One definition serves the four corner shapes: the layout follows the tile's type.
BhvrDef turnRoadTile();

void showTile(GameObject& tile);
void hideTile(GameObject& tile);
void resetTurnTile(GameObject& tile);
// A picture drawn at w x h in the world's content layer, or null when missing.
eng::Ref<eng::Image> worldImage(GameObject& tile, const std::string& path, double w, double h);

}  // namespace rw::road_tiles
