#pragma once

#include <array>
#include <optional>
#include <vector>

#include "src/game/behavior/road_behavior_state.hpp"
#include "src/game/game_object.hpp"
#include "src/types/road_tile_types.hpp"

namespace rw {

class Game;

// The tile pool: every road tile of a run, one queue per tile type, and the
// three turn element sets. A request takes the front of a queue, a return
// appends at the back, so a returned piece comes out again only after those
// already waiting. One instance for the launch, rebuilt by init for each run.
class RoadTileManager {
 public:
  static constexpr int kTurnElementSets = 3;
  static constexpr const char* kDeadEndHint = "Watch out for roads blocked by floodwaters!";

  // Builds the 45 tiles (hidden at (2000, 2000), except the start tile) into
  // the run uninitialised, and the turn element sets initialised and hidden.
  void init(Game& game);

  // The first free tile of that type, or null. Handing out a dead end posts
  // the floodwater hint on Game.
  eng::Ref<GameObject> requestRoadTile(TileType type);
  void returnRoadTile(const eng::Ref<GameObject>& tile);
  std::optional<TurnElementSet> requestTurnElements();
  void returnTurnElements(const TurnElementSet& set);

  // Free tiles of a type, in the order they are handed out.
  const std::vector<eng::Ref<GameObject>>& freeTiles(TileType type) const;
  const std::vector<TurnElementSet>& turnElementSets() const { return turnElementSets_; }

 private:
  void buildTiles(Game& game);
  void buildTurnElementSets(Game& game);

  std::array<std::vector<eng::Ref<GameObject>>, kTileTypeCount> lists_;
  std::vector<TurnElementSet> turnElementSets_;
  int roadTileCounter_ = 0;
  Game* game_ = nullptr;
};

}  // namespace rw
