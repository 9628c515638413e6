#pragma once

// The obstacle pool: every obstacle of a run (coins, trash-blocked drains,
// illegal dumpers, fallen trees and streetlamps, puddles) is built once when
// the run starts and then lent to the straight tiles that need it.
//
// - One first-in, first-out queue per kind: a request takes the front, a
//   return appends at the back, so a returned instance is lent again only
//   after every one already waiting.
// - Neither request nor return shows or hides anything; the caller shows an
//   instance once placed and hides it before giving it back.
// - Handing out a dumper, puddle, tree or streetlamp leaves a hint in Game's
//   `message`; getting back a drain that was not cleared ends the streak of
//   cleared drains (planetcaptain) and hints at it, and so does, without the
//   streak, a dumper that was not reported.
// One instance for the launch (in the obstacles library), rebuilt by init for
// each run.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "src/game/game_object.hpp"
#include "src/game/pool_queue.hpp"

namespace rw {

class Game;

// The kinds, in the order the pool builds them.
enum class ObstacleKind { coins, trees, streetlamps, trashes, dumpers, puddles };
inline constexpr std::size_t kObstacleKindCount = 6;

// The kind's pool name, which each of its instances carries as obstacleType.
std::string_view obstacleKindName(ObstacleKind kind);
std::optional<ObstacleKind> obstacleKindNamed(std::string_view name);

class RoadObstacleManager {
 public:
  // Three times what one tile is meant to carry: three tiles are on the road.
  static constexpr int numCoins = 21;
  static constexpr int numTrees = 6;
  static constexpr int numStreetlamps = 6;
  static constexpr int numTrashes = 9;
  static constexpr int numDumpers = 6;
  static constexpr int numPuddles = 12;

  static constexpr const char* kDumperHint = "Watch out for illegal dumping!";
  static constexpr const char* kPuddleHint = "Steer clear or slow down for puddles!";
  static constexpr const char* kTreeHint = "Watch out for fallen trees that block the road!";
  static constexpr const char* kStreetlampHint = "Looks like some streetlamps have fallen.";
  static constexpr const char* kMissedDrainHint = "Don't forget to clear drains blocked by trash.";
  static constexpr const char* kMissedDumperHint = "You failed to report the dumper.";

  // Builds the 60 obstacles hidden in the run's content layer, through Game's
  // initLoadObject (so they are initialised with the run's pooled objects).
  void init(Game& game);

  // The first free instance of the kind, taken out of its queue; null when
  // none is free (and then no hint).
  eng::Ref<GameObject> requestObstacle(ObstacleKind kind);
  // Queues it again at the back of the queue its obstacleType names.
  void returnObstacle(const eng::Ref<GameObject>& obj);

  // Free instances of a kind, front first.
  const PoolQueue<eng::Ref<GameObject>>& freeObstacles(ObstacleKind kind) const;

 private:
  std::array<PoolQueue<eng::Ref<GameObject>>, kObstacleKindCount> queues_;
  Game* game_ = nullptr;
};

}  // namespace rw
