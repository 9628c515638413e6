// The corner tiles: their sensors and a dead end's decoy straight.

#include "src/game/behavior/fd_roadway.hpp"
#include "src/game/behavior/obstacles.hpp"
#include "src/game/behavior/road_behavior_layout.hpp"
#include "src/game/behavior/road_behavior_tiles.hpp"

namespace rw::road_tiles {
namespace {

// Must equal kTile in road_behavior_layout.cpp, which sets the decoy's distance, or the decoy
// would overlap the corner or leave a gap.
constexpr double kTile = 1024;

void place(GameObject& sensor, eng::Vec2 centre, eng::Vec2 offset, double rotation) {
  sensor.setPosition(centre.x + offset.x, centre.y + offset.y);
  sensor.setRotation(rotation);
}

// Gives nothing when the tile has no behaviour map or the map has no roadway library; otherwise
// the answer is the tile pool's.
std::optional<TurnElementSet> lendSet(GameObject& tile) {
  auto* road = tile.objBhvrMap ? tile.objBhvrMap->library<FdRoadwayLibrary>(FdRoadwayLibrary::kType) : nullptr;
  return road ? road->tileManager().requestTurnElements() : std::nullopt;
}

// Dereferences all four references, so a set must be complete.
void forEachSensor(const TurnElementSet& set, auto&& fn) {
  for (const eng::Ref<GameObject>& sensor : {set.barrier1, set.barrier2, set.pivot, set.area}) fn(*sensor);
}

// Both layouts are dereferenced unchecked: resetTurnTile tests turnLayout first, and barrierLayout
// must know the same types. For a type3Tiles_west corner at (512, -1024), barrier1 goes to (512,
// -1374) and the area to (512, -824).
void layOut(GameObject& tile, TileType type, const TurnElementSet& set) {
  const eng::Vec2 centre{tile.x(), tile.y()};
  const BarrierLayout barriers = *barrierLayout(type);
  const TurnLayout turn = *turnLayout(type);
  place(*set.barrier1, centre, barriers.barrier1, kBarrier1Rotation);
  place(*set.barrier2, centre, barriers.barrier2, kBarrier2Rotation);
  place(*set.pivot, centre, {0, 0}, turn.pivotRotation);
  if (const eng::Ref<eng::Image>& extension = tile.state.roadBehavior.roadExtension) {
    extension->setPosition(centre.x + barriers.extension.x, centre.y + barriers.extension.y);
    extension->setRotation(barriers.extensionRotation);
    extension->setVisible(true);
  }
  place(*set.area, centre, turn.areaOffset, turn.areaRotation);
  set.area->setYScale(turn.areaYScale);
  set.area->turnAreaTiles = tile.turnAreaTiles;
  // Comes last, so that the sensors are reset with their position, scale and turnAreaTiles already
  // in place. objBhvrMap needs no check here, because lendSet got the set through it.
  if (const auto* sensors = tile.objBhvrMap->library<ObstaclesLibrary>(ObstaclesLibrary::kType)) {
    forEachSensor(set, [sensors](GameObject& sensor) { sensors->reset(sensor); });
  }
}

}  // namespace

void resetTurnTile(GameObject& tile) {
  std::optional<TurnElementSet>& held = tile.state.roadBehavior.turnElementSet;
  // Replaces whatever was held, so the road stream has to take an earlier set off the tile first.
  held = lendSet(tile);
  const std::optional<TileType> type = tile.tileType ? tileTypeNamed(*tile.tileType) : std::nullopt;
  if (held && type && turnLayout(*type)) layOut(tile, *type, *held);
  // The tile is shown even when no set was lent or its type has no layout.
  showTile(tile);
}

BhvrDef turnRoadTile() {
  BhvrDef def;
  def.init = [](GameObject& tile) {
    eng::Ref<eng::Image>& extension = tile.state.roadBehavior.roadExtension;
    if (!tile.isDeadEnd.value_or(false) || extension) return;
    extension = worldImage(tile, std::string(kStraightImage), kTile, kTile);
    // Stays hidden until layOut has given it a place beside the corner.
    if (extension) extension->setVisible(false);
  };
  def.hide = [](GameObject& tile) {
    // The set stays on the tile after this, for takeTurnElementSet to collect.
    if (const auto& set = tile.state.roadBehavior.turnElementSet) {
      forEachSensor(*set, [](GameObject& sensor) { sensor.hide(); });
    }
    if (const auto& extension = tile.state.roadBehavior.roadExtension) extension->setVisible(false);
    hideTile(tile);
  };
  def.cleanUp = [](GameObject& tile) {
    eng::Ref<eng::Image>& extension = tile.state.roadBehavior.roadExtension;
    if (extension) extension->removeSelf();
    extension.reset();
    // Only lets go of the references: the sensors are on loan from the tile pool, so they are not
    // removed as the decoy is.
    tile.state.roadBehavior.turnElementSet.reset();
  };
  return def;
}

}  // namespace rw::road_tiles
