#pragma once

// The "obstacles" library: the rule of every object on the road against the
// car, the pools those objects are lent from, and the layouts that set them
// out on straight tiles.
//
// Behaviours (hook tables; see obstacles_pickups, obstacles_hazards and
// obstacles_turn): coinPickup, trashPickup, reportDumper, treeHit,
// streetlampHit, puddleHit, turnArea, turnPivot, turnBarrier, and decoration,
// which no record uses. Every pooled object is updated every frame, placed or
// not; each behaviour guards itself (hidden objects collect, crash and take
// taps no more). Tests against the car compare screen-space bounds
// (hasCollided), so they hold in any world rotation.
//
// The library's own operations:
// - reset(obj): the reset hook of the object's first behaviour; the object is
//   placed and in play.
// - initPools(game): the run's obstacle pool and then its decoration pool,
//   built anew; the road stream calls it right after the tile pool's init.
// - addObstacles / removeObstacles of a straight tile: one layout of the
//   tile's level, drawn at random, set out around the tile's centre for its
//   direction; everything it placed hidden and given back, last first.
//   removeDecorations gives back only the pictures (a tile's cleanUp).
// The library lives for the launch, so the pools and layouts do too.

#include <map>
#include <string>

#include "data/level_data/obstacle_data.hpp"
#include "src/game/behavior/obstacles_pickups.hpp"
#include "src/game/bhvr_def.hpp"
#include "src/game/game_object.hpp"
#include "src/game/road_decoration_manager.hpp"
#include "src/game/road_obstacle_manager.hpp"

namespace rw {

class Game;

class ObstaclesLibrary final : public BhvrLibrary {
 public:
  static constexpr const char* kType = "obstacles";

  ObstaclesLibrary();

  void reset(GameObject& obj) const;

  void initPools(Game& game);
  RoadObstacleManager& obstacleManager() { return obstacleManager_; }
  RoadDecorationManager& decorationManager() { return decorationManager_; }

  void addObstacles(GameObject& tile);
  // With layout `overrideIndex` (from 1) of level `overrideDifficulty` in
  // place of the random draw; nothing in the game passes them.
  void addObstacles(GameObject& tile, int overrideIndex, int overrideDifficulty);
  void removeObstacles(GameObject& tile);
  void removeDecorations(GameObject& tile);

 private:
  void defineWithReset(const std::string& key, BhvrDef def, BhvrDef::Hook reset);
  void place(GameObject& tile, const ObstacleSet& layout);

  std::map<std::string, BhvrDef::Hook, std::less<>> resets_;
  CoinValues coinValues_{};
  ObstacleData obstacleData_;
  RoadObstacleManager obstacleManager_;
  RoadDecorationManager decorationManager_;
};

// The straight tile's obstacle hooks for the road tile behaviours: they do
// nothing until the library is set up.
void addObstacles(GameObject& tile);
void removeObstacles(GameObject& tile);
void removeDecorations(GameObject& tile);

}  // namespace rw
