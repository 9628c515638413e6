/*
 * Ties the key of each road object to its hook table and its reset hook, which defineWithReset
 * registers together. The constructor fills coinValues_ and hands it to coinPickup, whose hooks
 * keep a reference to it, so the array must live as long as they do. The free functions at the end
 * find the library through the tile's behaviour map and do nothing without it.
 */
#include "src/game/behavior/obstacles.hpp"

#include "data/game_data/road_tile_data.hpp"
#include "src/game/behavior/obstacles_coins.hpp"
#include "src/game/behavior/obstacles_hazards.hpp"
#include "src/game/behavior/obstacles_turn.hpp"

namespace rw {
namespace {

// What a decoration object is when placed: in play, or out of it.
BhvrDef decoration() {
  BhvrDef def;
  def.hide = obstacles_turn::deactivate;
  return def;
}

ObstaclesLibrary* libraryOf(const GameObject& obj) {
  return obj.objBhvrMap ? obj.objBhvrMap->library<ObstaclesLibrary>(ObstaclesLibrary::kType) : nullptr;
}

}  // namespace

ObstaclesLibrary::ObstaclesLibrary() : obstacleData_(obstacleData()) {
  const RoadTileData catalogue = roadTileData();
  // Index 0 holds level 1, in hundredths: a coin value of 1.07 is stored as 107. A level absent
  // from the catalogue keeps 0.
  for (std::size_t i = 0; i < coinValues_.size(); ++i) {
    if (const RoadTileLevel* level = catalogue.level(static_cast<int>(i) + 1)) {
      coinValues_[i] = toHundredths(level->coinValue);
    }
  }

  using namespace obstacles_pickups;
  using namespace obstacles_hazards;
  using namespace obstacles_turn;
  defineWithReset("coinPickup", coinPickup(coinValues_), resetCoin);
  defineWithReset("trashPickup", trashPickup(), resetTrash);
  defineWithReset("reportDumper", reportDumper(), resetDumper);
  defineWithReset("treeHit", treeHit(), resetFallen);
  defineWithReset("streetlampHit", streetlampHit(), resetFallen);
  defineWithReset("puddleHit", puddleHit(), resetPuddle);
  defineWithReset("turnArea", turnArea(), resetTurnArea);
  defineWithReset("turnPivot", turnPivot(), activate);
  defineWithReset("turnBarrier", turnBarrier(), activate);
  defineWithReset("decoration", decoration(), activate);
}

void ObstaclesLibrary::defineWithReset(const std::string& key, BhvrDef def, BhvrDef::Hook reset) {
  define(key, std::move(def));
  // A key registered again gets the new reset hook in place of the old one.
  resets_.insert_or_assign(key, std::move(reset));
}

void ObstaclesLibrary::reset(GameObject& obj) const {
  // Only the first behaviour counts. An object with no behaviour, or whose first key has no reset
  // hook, is left as it is.
  if (obj.bhvrs.empty()) return;
  const auto it = resets_.find(obj.bhvrs.front().key);
  if (it != resets_.end() && it->second) it->second(obj);
}

void ObstaclesLibrary::initPools(Game& game) {
  obstacleManager_.init(game);
  decorationManager_.init(game);
}

void addObstacles(GameObject& tile) {
  if (ObstaclesLibrary* library = libraryOf(tile)) library->addObstacles(tile);
}

void removeObstacles(GameObject& tile) {
  if (ObstaclesLibrary* library = libraryOf(tile)) library->removeObstacles(tile);
}

void removeDecorations(GameObject& tile) {
  if (ObstaclesLibrary* library = libraryOf(tile)) library->removeDecorations(tile);
}

}  // namespace rw
