#pragma once

// The road tile behaviours (library "roadBehavior"): startingRoadTile,
// straightRoadTile and the four corner shapes type3RoadTile to type6RoadTile.
//
// Besides the object hooks (init, update, hide, show, cleanUp) each has the
// road stream's own hooks, reached through this library by the key of the
// tile's first behaviour entry:
// - reset: the tile joins the road where the stream has put it; a corner takes
//   a turn element set from the tile pool and lays out its sensors (and a dead
//   end its decoy straight);
// - hide: the tile (with its start line, sensors, decoy) leaves the road;
// - addObstacles / removeObstacles: what stands on the tile. Start and corner
//   tiles carry nothing; the straight's pair belongs to the obstacle layouts,
//   which fill in its RoadHooks in the constructor (absent hooks do nothing).
// Start and straight tiles grant the car its slide permissions while it is on
// them (update).

#include <map>
#include <optional>
#include <string>

#include "src/game/behavior/road_behavior_state.hpp"
#include "src/game/bhvr_def.hpp"

namespace rw {

class RoadBehaviorLibrary final : public BhvrLibrary {
 public:
  static constexpr const char* kType = "roadBehavior";

  RoadBehaviorLibrary();

  void reset(GameObject& tile) const;
  void hide(GameObject& tile) const;
  void addObstacles(GameObject& tile) const;
  void removeObstacles(GameObject& tile) const;
  // Takes a corner's set off it, for the road stream to hand back.
  std::optional<TurnElementSet> takeTurnElementSet(GameObject& tile) const;

 private:
  struct RoadHooks {
    BhvrDef::Hook reset;
    BhvrDef::Hook addObstacles;
    BhvrDef::Hook removeObstacles;
  };

  void defineTile(const std::string& key, BhvrDef def, RoadHooks hooks);
  const RoadHooks* roadHooks(const GameObject& tile) const;
  const BhvrDef* bhvr(const GameObject& tile) const;

  std::map<std::string, RoadHooks, std::less<>> roadHooks_;
};

}  // namespace rw
