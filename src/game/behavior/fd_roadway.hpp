#pragma once

// The road stream (library "fd_roadway", behaviour "tile_roadway"): the
// roadway object keeps three tiles in play, oldest first, laying each new one
// against the last and retiring the oldest once it has scrolled off the
// bottom of the screen.
//
// - init builds the run's pools (the tile pool here; the obstacle and
//   decoration pools join right after it), lays the start tile and two
//   straights, and starts the roadway's own per-frame handler, which runs in
//   every state of the run until cleanUp.
// - Each tile comes from the catalogue's level table of Game's gameDifficulty,
//   by the side the road enters through: drawn at random while the window of
//   16 tiles has turns left in its budget, else the side's straight. A level
//   change or a rebuild restarts the window.
// - A tile is retired once its top edge on screen is at or below the bottom of
//   the visible screen: hidden and stripped of its obstacles in one frame,
//   handed back and replaced on the next.
// - replaceRoadTiles (after a bus pass or a tow truck) lays three fresh
//   straights in the direction of travel, from the tile under the car.

#include "data/game_data/road_tile_data.hpp"
#include "engine/random.hpp"
#include "src/game/bhvr_def.hpp"
#include "src/game/game_hooks.hpp"
#include "src/game/road_tile_manager.hpp"

namespace rw {

class RoadBehaviorLibrary;

class FdRoadwayLibrary final : public BhvrLibrary, public RoadwayHooks {
 public:
  static constexpr const char* kType = "fd_roadway";
  static constexpr int kWindowTiles = 16;

  FdRoadwayLibrary();

  // Lays the next tile; initialLoad asks for a straight without obstacles.
  void addRoadTile(GameObject& roadway, bool initialLoad);
  void replaceRoadTiles(GameObject& roadway) override;
  // The roadway's per-frame handler.
  void recycle(GameObject& roadway);

  RoadTileManager& tileManager() { return tileManager_; }
  const RoadTileData& catalogue() const { return roadTileData_; }

 private:
  void init(GameObject& roadway);
  void cleanUp(GameObject& roadway);
  // Prints the line and empties the window's counters.
  void restartWindow(GameObject& roadway, const char* line);
  const RoadTileEntry& chooseEntry(GameObject& roadway, bool initialLoad);
  // Takes a tile for the entry (or, when its queue is empty, the side's
  // straight) and puts it into play at centre; null when there is none.
  eng::Ref<GameObject> layTile(GameObject& roadway, const RoadTileEntry*& entry, eng::Vec2 centre);
  void retire(GameObject& roadway, const eng::Ref<GameObject>& tile);
  const RoadBehaviorLibrary* roadBhvr(const GameObject& roadway) const;
  const RoadTileLevel& levelTable(int difficulty) const;

  RoadTileData roadTileData_;
  RoadTileManager tileManager_;
};

}  // namespace rw
