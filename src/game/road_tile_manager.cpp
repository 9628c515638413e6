/*
 * Creates the road tiles and turn element sets of a run and hands them out from the front of
 * per-type lists. init empties the lists, then builds tiles in a fixed order and the sensor sets
 * after them. Each tile carries its type name, which is how a returned tile finds its list again.
 * A set has no type, so all sets share one list.
 */
#include "src/game/road_tile_manager.hpp"

#include <span>
#include <string>

#include "data/objects/road_tile_factory.hpp"
#include "src/game/game.hpp"

namespace rw {
namespace {

using enum TileType;

// Creation order, which is also the order each queue hands its tiles out in.
constexpr TileType kStart[] = {type1Tiles_south};
constexpr TileType kUpright[] = {type2Tiles_south, type2Tiles_north};
// Each row is one corner type: its two directions, then the same two as _de2 variants. Rows are
// repeated as a whole, so the variants alternate in creation order but land in separate lists.
constexpr TileType kCorners[][4] = {
    {type3Tiles_west, type3Tiles_north, type3Tiles_west_de2, type3Tiles_north_de2},
    {type4Tiles_east, type4Tiles_north, type4Tiles_east_de2, type4Tiles_north_de2},
    {type5Tiles_west, type5Tiles_south, type5Tiles_west_de2, type5Tiles_south_de2},
    {type6Tiles_south, type6Tiles_east, type6Tiles_south_de2, type6Tiles_east_de2},
};
constexpr TileType kCrossing[] = {type7Tiles_west, type7Tiles_east};

// Calls make(type) for each tile in creation order.
template <class Make>
void inCreationOrder(Make&& make) {
  const auto repeat = [&make](int times, std::span<const TileType> group) {
    for (int i = 0; i < times; ++i) {
      for (TileType type : group) make(type);
    }
  };
  // The sum is 1 + 3*2 + 4*2*4 + 3*2 = 45 tiles. Since names count up from 0 in this order,
  // roadTile_0 is the start tile, 1 to 6 alternate south and north, 7 to 38 are corners and 39 to
  // 44 crossings. Changing a repeat count shifts every later name.
  repeat(1, kStart);
  repeat(3, kUpright);
  for (const auto& corner : kCorners) repeat(2, corner);
  repeat(3, kCrossing);
}

// Overwrites everything in the record that depends on the type. buildTiles reuses one record for
// all tiles, so a field set for only some types would leak into the next tile built.
void fillFor(ObjectRecord& record, const TileTypeInfo& info) {
  record.img = std::string(info.img);
  record.imgRotation = info.imgRotation;
  record.tileType = std::string(info.name);
  record.lastEnd = info.lastEnd;
  record.nextStart = info.nextStart;
  record.isDeadEnd = info.isDeadEnd;
  record.bhvrs = {{"roadBehavior", std::string(info.behaviorKey)}};
  record.isVisible = info.type == type1Tiles_south;
}

eng::Ref<GameObject> hiddenSensor(Game& game, ObjectRecord record, const std::string& name) {
  record.name = name;
  // The object is loaded first and hidden afterwards, so it starts out of sight whatever
  // visibility the factory's record asks for.
  eng::Ref<GameObject> sensor = game.dynamicLoadObject(record);
  sensor->setVisible(false);
  return sensor;
}

}  // namespace

void RoadTileManager::init(Game& game) {
  game_ = &game;
  // Restarting the counter gives the tiles the same names in every run.
  roadTileCounter_ = 0;
  for (auto& list : lists_) list.clear();
  turnElementSets_.clear();
  buildTiles(game);
  buildTurnElementSets(game);
}

void RoadTileManager::buildTiles(Game& game) {
  // Room is taken from the type table's counts, while the number actually built comes from
  // inCreationOrder; a change to one should be matched in the other.
  for (const TileTypeInfo& info : tileTypes()) lists_[static_cast<std::size_t>(info.type)].reserve(info.count);
  ObjectRecord record = roadTileFactory::newGenericRoad();
  record.isDeadEnd = false;
  inCreationOrder([&](TileType type) {
    fillFor(record, tileTypeInfo(type));
    record.name = "roadTile_" + std::to_string(roadTileCounter_++);
    lists_[static_cast<std::size_t>(type)].push_back(game.initLoadObject(record));
  });
}

void RoadTileManager::buildTurnElementSets(Game& game) {
  turnElementSets_.reserve(kTurnElementSets);
  for (int i = 1; i <= kTurnElementSets; ++i) {
    const std::string n = std::to_string(i);
    TurnElementSet set;
    // Both barriers come from the same factory record and differ only by name, for example
    // genericTurnBarrier1_2 and genericTurnBarrier2_2 in the second set.
    set.barrier1 = hiddenSensor(game, roadTileFactory::newTurnBarrier(), "genericTurnBarrier1_" + n);
    set.barrier2 = hiddenSensor(game, roadTileFactory::newTurnBarrier(), "genericTurnBarrier2_" + n);
    set.pivot = hiddenSensor(game, roadTileFactory::newTurnPivot(), "genericTurnPivot_" + n);
    set.area = hiddenSensor(game, roadTileFactory::newTurnArea(), "genericTurnArea_" + n);
    turnElementSets_.push_back(set);
  }
}

eng::Ref<GameObject> RoadTileManager::requestRoadTile(TileType type) {
  auto& list = lists_[static_cast<std::size_t>(type)];
  // An empty list returns before the hint, so a dead end that could not be supplied leaves Game's
  // message untouched.
  if (list.empty()) return nullptr;
  eng::Ref<GameObject> tile = list.front();
  list.erase(list.begin());
  if (tileTypeInfo(type).isDeadEnd && game_) game_->message = kDeadEndHint;
  return tile;
}

void RoadTileManager::returnRoadTile(const eng::Ref<GameObject>& tile) {
  if (!tile || !tile->tileType) return;
  // A tile whose type name is unknown is not queued. A tile already in its list is not detected,
  // so each one must be returned only once.
  if (const std::optional<TileType> type = tileTypeNamed(*tile->tileType)) {
    lists_[static_cast<std::size_t>(*type)].push_back(tile);
  }
}

std::optional<TurnElementSet> RoadTileManager::requestTurnElements() {
  if (turnElementSets_.empty()) return std::nullopt;
  TurnElementSet set = turnElementSets_.front();
  turnElementSets_.erase(turnElementSets_.begin());
  return set;
}

// The set is queued unchecked: its four sensors should come back together, and once per request.
void RoadTileManager::returnTurnElements(const TurnElementSet& set) { turnElementSets_.push_back(set); }

const std::vector<eng::Ref<GameObject>>& RoadTileManager::freeTiles(TileType type) const {
  return lists_[static_cast<std::size_t>(type)];
}

}  // namespace rw
