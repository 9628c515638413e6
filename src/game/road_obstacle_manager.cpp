/*
 * Builds a fixed stock of hidden obstacles per kind and lends them out through one queue each. The
 * kKinds table drives it all: init reads counts, record makers and name prefixes from it, requests
 * read hints, and returns use its names to get from an object back to its queue. Requests and
 * returns also write Game's message, where a later hint replaces an earlier one.
 */
#include "src/game/road_obstacle_manager.hpp"

#include <string>

#include "data/objects/road_tile_factory.hpp"
#include "src/game/game.hpp"

namespace rw {
namespace {

// What the pool needs to know about one kind. A null hint leaves Game's message as it was.
struct KindInfo {
  ObstacleKind kind;
  std::string_view name;
  int count;
  ObjectRecord (*record)();
  const char* objectName;
  // Raised when an instance is handed out.
  const char* hint;
};

// Rows must stand in the order of the enum, because info() uses the enum value as the index; a
// swapped pair would give a kind the wrong count, record and hint.
constexpr KindInfo kKinds[kObstacleKindCount] = {
    {ObstacleKind::coins, "coins", RoadObstacleManager::numCoins, roadTileFactory::newCoin, "coin_", nullptr},
    {ObstacleKind::trees, "trees", RoadObstacleManager::numTrees, roadTileFactory::newTree, "tree_",
     RoadObstacleManager::kTreeHint},
    {ObstacleKind::streetlamps, "streetlamps", RoadObstacleManager::numStreetlamps, roadTileFactory::newStreetlamp,
     "streetlamp_", RoadObstacleManager::kStreetlampHint},
    {ObstacleKind::trashes, "trashes", RoadObstacleManager::numTrashes, roadTileFactory::newTrash, "trash_", nullptr},
    {ObstacleKind::dumpers, "dumpers", RoadObstacleManager::numDumpers, roadTileFactory::newDumper, "dumper_",
     RoadObstacleManager::kDumperHint},
    {ObstacleKind::puddles, "puddles", RoadObstacleManager::numPuddles, roadTileFactory::newPuddle, "puddle_",
     RoadObstacleManager::kPuddleHint},
};

const KindInfo& info(ObstacleKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

}  // namespace

std::string_view obstacleKindName(ObstacleKind kind) { return info(kind).name; }

std::optional<ObstacleKind> obstacleKindNamed(std::string_view name) {
  for (const KindInfo& k : kKinds) {
    if (k.name == name) return k.kind;
  }
  return std::nullopt;
}

void RoadObstacleManager::init(Game& game) {
  game_ = &game;
  for (const KindInfo& k : kKinds) {
    PoolQueue<eng::Ref<GameObject>>& queue = queues_[static_cast<std::size_t>(k.kind)];
    queue.reset(static_cast<std::size_t>(k.count));
    // One record serves the whole kind and only its name changes between instances, so the coins
    // come out as coin_1 to coin_21. The obstacleType set here is what returnObstacle later reads
    // to pick the queue.
    ObjectRecord record = k.record();
    record.isVisible = false;
    record.obstacleType = std::string(k.name);
    for (int i = 1; i <= k.count; ++i) {
      record.name = k.objectName + std::to_string(i);
      queue.push(game.initLoadObject(record));
    }
  }
}

eng::Ref<GameObject> RoadObstacleManager::requestObstacle(ObstacleKind kind) {
  eng::Ref<GameObject> obj = queues_[static_cast<std::size_t>(kind)].pop();
  if (obj && info(kind).hint && game_) game_->message = info(kind).hint;
  return obj;
}

void RoadObstacleManager::returnObstacle(const eng::Ref<GameObject>& obj) {
  // Objects without a pool name, or with one that is not in the table, are ignored and stay out of
  // every queue.
  if (!obj || !obj->obstacleType) return;
  const std::optional<ObstacleKind> kind = obstacleKindNamed(*obj->obstacleType);
  if (!kind) return;
  // collected is only read here; an instance goes back into the queue with the flag as it stands.
  const bool missed = !obj->state.obstacles.collected;
  if (game_ && missed && *kind == ObstacleKind::trashes) {
    game_->planetcaptain = 0;
    game_->message = kMissedDrainHint;
  }
  if (game_ && missed && *kind == ObstacleKind::dumpers) game_->message = kMissedDumperHint;
  // Nothing checks whether the object is already waiting, so the caller must give each loan back
  // once; a second return would let two tiles borrow the same instance.
  queues_[static_cast<std::size_t>(*kind)].push(obj);
}

const PoolQueue<eng::Ref<GameObject>>& RoadObstacleManager::freeObstacles(ObstacleKind kind) const {
  return queues_[static_cast<std::size_t>(kind)];
}

}  // namespace rw
