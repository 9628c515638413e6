/*
 * Sets up the road tile behaviours and passes the road stream's calls on to the tile at hand. Each
 * key goes into two tables, the behaviours kept by BhvrLibrary and the road hooks kept here, and a
 * tile's first behaviour entry picks the row in both. The tables are filled in the constructor
 * alone, so the pointers the lookups return stay good. A tile without entries, an unknown key or
 * an empty hook makes a call do nothing.
 */
#include "src/game/behavior/road_behavior.hpp"

#include "src/game/behavior/obstacles.hpp"
#include "src/game/behavior/road_behavior_tiles.hpp"
#include "src/game/game_object.hpp"

namespace rw {

RoadBehaviorLibrary::RoadBehaviorLibrary() {
  using namespace road_tiles;
  defineTile("startingRoadTile", startingRoadTile(), {showTile, nullptr, nullptr});
  // The rw:: is needed: inside this class the plain names mean the member functions.
  defineTile("straightRoadTile", straightRoadTile(), {showTile, rw::addObstacles, rw::removeObstacles});
  for (const char* key : {"type3RoadTile", "type4RoadTile", "type5RoadTile", "type6RoadTile"}) {
    defineTile(key, turnRoadTile(), {resetTurnTile, nullptr, nullptr});
  }
}

void RoadBehaviorLibrary::defineTile(const std::string& key, BhvrDef def, RoadHooks hooks) {
  define(key, std::move(def));
  roadHooks_.insert_or_assign(key, std::move(hooks));
}

const RoadBehaviorLibrary::RoadHooks* RoadBehaviorLibrary::roadHooks(const GameObject& tile) const {
  if (tile.bhvrs.empty()) return nullptr;
  const auto it = roadHooks_.find(tile.bhvrs.front().key);
  return it == roadHooks_.end() ? nullptr : &it->second;
}

const BhvrDef* RoadBehaviorLibrary::bhvr(const GameObject& tile) const {
  return tile.bhvrs.empty() ? nullptr : find(tile.bhvrs.front().key);
}

void RoadBehaviorLibrary::reset(GameObject& tile) const {
  // Calling an empty std::function would throw, hence the second check.
  if (const RoadHooks* hooks = roadHooks(tile); hooks && hooks->reset) hooks->reset(tile);
}

void RoadBehaviorLibrary::hide(GameObject& tile) const {
  if (const BhvrDef* def = bhvr(tile); def && def->hide) def->hide(tile);
}

void RoadBehaviorLibrary::addObstacles(GameObject& tile) const {
  if (const RoadHooks* hooks = roadHooks(tile); hooks && hooks->addObstacles) hooks->addObstacles(tile);
}

void RoadBehaviorLibrary::removeObstacles(GameObject& tile) const {
  if (const RoadHooks* hooks = roadHooks(tile); hooks && hooks->removeObstacles) hooks->removeObstacles(tile);
}

std::optional<TurnElementSet> RoadBehaviorLibrary::takeTurnElementSet(GameObject& tile) const {
  std::optional<TurnElementSet> set = std::move(tile.state.roadBehavior.turnElementSet);
  // Moving out of an optional leaves it engaged, so without this the tile would still seem to hold
  // a set. Take the set after hide, which needs it to reach the sensors.
  tile.state.roadBehavior.turnElementSet.reset();
  return set;
}

}  // namespace rw
