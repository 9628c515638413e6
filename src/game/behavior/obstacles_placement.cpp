// Setting a layout out on a straight tile and taking it back.

#include <algorithm>
#include <variant>

#include "src/app/app_context.hpp"
#include "src/game/behavior/obstacles.hpp"
#include "src/game/behavior/obstacles_pose.hpp"
#include "src/game/game.hpp"

namespace rw {
namespace {

// The pool a layout kind draws from.
std::variant<ObstacleKind, DecorationKind> poolOf(LayoutKind kind) {
  switch (kind) {
    case LayoutKind::coins: return ObstacleKind::coins;
    case LayoutKind::trash: return ObstacleKind::trashes;
    case LayoutKind::dumper: return ObstacleKind::dumpers;
    case LayoutKind::tree: return ObstacleKind::trees;
    case LayoutKind::streetlamp: return ObstacleKind::streetlamps;
    case LayoutKind::puddle: return ObstacleKind::puddles;
    case LayoutKind::billboards: return DecorationKind::billboards;
    case LayoutKind::buildings: return DecorationKind::buildings;
    case LayoutKind::fountains: return DecorationKind::fountains;
    case LayoutKind::paloTrees: return DecorationKind::paloTrees;
    case LayoutKind::standingTrees: return DecorationKind::standingTrees;
    case LayoutKind::rocks: return DecorationKind::rocks;
    case LayoutKind::lampPost: return DecorationKind::lampPost;
  }
  // Reached only when kind holds a value that no case names; such a layout draws from the coin
  // pool.
  return ObstacleKind::coins;
}

// The scales are written only when the pose carries them. Coins get none from poseOnTile, so they
// keep the scale the object already has.
void stand(eng::DisplayObject& object, const PlacedPose& pose) {
  object.setPosition(pose.x, pose.y);
  object.setRotation(pose.rotation);
  if (pose.xScale) object.setXScale(*pose.xScale);
  if (pose.yScale) object.setYScale(*pose.yScale);
}

}  // namespace

// Sets out one random straight layout of the tile's difficulty, where a missing difficulty counts
// as level 1. A level that is absent or has no straight layouts, or a tile without a game, leaves
// the tile untouched.
void ObstaclesLibrary::addObstacles(GameObject& tile) {
  const ObstacleLevel* level = obstacleData_.level(tile.difficulty.value_or(1));
  if (!level || level->straight.empty() || !tile.game) return;
  const int count = static_cast<int>(level->straight.size());
  // The pick runs from 1 to count inclusive and the vector from 0, so with 5 layouts a pick of 5
  // reads index 4. The clamp keeps the index valid whatever the random source returns.
  const int pick = std::clamp(tile.game->context().random->random(1, count), 1, count);
  place(tile, level->straight[static_cast<std::size_t>(pick - 1)]);
}

// Sets out one chosen layout, counted from 1. An index of 0 or beyond the last layout does
// nothing, and the tile needs no game because nothing random is drawn.
void ObstaclesLibrary::addObstacles(GameObject& tile, int overrideIndex, int overrideDifficulty) {
  const ObstacleLevel* level = obstacleData_.level(overrideDifficulty);
  if (!level || overrideIndex < 1 || overrideIndex > static_cast<int>(level->straight.size())) return;
  place(tile, level->straight[static_cast<std::size_t>(overrideIndex - 1)]);
}

// Clearing the lists makes no return call to the pools, so a tile that still holds placements has
// to go through removeObstacles before it is laid out again.
void ObstaclesLibrary::place(GameObject& tile, const ObstacleSet& layout) {
  ObstaclesState& s = tile.state.obstacles;
  s.obstacles.clear();
  s.decorations.clear();
  // Set before the loop, since removeObstacles returns at once without it and would leave the
  // borrowed objects on the tile.
  s.hasPlacements = true;
  const eng::Vec2 centre{tile.x(), tile.y()};
  const Side side = tile.nextStart.value_or(Side::south);
  for (const KindPlacements& kind : layout) {
    const auto pool = poolOf(kind.kind);
    for (const Placement& p : kind.placements) {
      const PlacedPose pose = poseOnTile(kind.kind, p, centre, side);
      if (const ObstacleKind* obstacle = std::get_if<ObstacleKind>(&pool)) {
        // Checked before the request, so no object is taken that the tile could not record and
        // later give back. A 17th obstacle is skipped, while later kinds may still fill the
        // decoration list.
        if (s.obstacles.size() == decltype(s.obstacles)::kCapacity) continue;
        const eng::Ref<GameObject> obj = obstacleManager_.requestObstacle(*obstacle);
        // A request that yields nothing costs only this placement; the rest of the layout is still
        // set out.
        if (!obj) continue;
        stand(*obj, pose);
        s.obstacles.push_back(obj);
        // Streetlamps are only made visible. The other kinds go through reset, which runs after
        // stand, so the object is already in its place by then.
        if (*obstacle == ObstacleKind::streetlamps) {
          obj->setVisible(true);
        } else {
          reset(*obj);
        }
      } else {
        if (s.decorations.size() == decltype(s.decorations)::kCapacity) continue;
        Decoration picture = decorationManager_.requestDecoration(std::get<DecorationKind>(pool));
        if (!picture) continue;
        stand(*picture.image, pose);
        picture.image->setVisible(true);
        // Moved into the list last, because the lines above still use its image.
        s.decorations.push_back(std::move(picture));
      }
    }
  }
}

// Hands back what place took, newest first. The flag makes a second call, or a call on a tile
// never laid out, do nothing.
void ObstaclesLibrary::removeObstacles(GameObject& tile) {
  ObstaclesState& s = tile.state.obstacles;
  if (!s.hasPlacements) return;
  while (!s.obstacles.empty()) {
    const eng::Ref<GameObject> obj = s.obstacles.pop_back();
    // Hidden before the return, so the object has left play by the time the pool can hand it out
    // again.
    obj->hide();
    obstacleManager_.returnObstacle(obj);
  }
  removeDecorations(tile);
  s.hasPlacements = false;
}

// Can run on its own: obstacles and hasPlacements stay as they are, and a later removeObstacles
// then finds the decoration list empty.
void ObstaclesLibrary::removeDecorations(GameObject& tile) {
  ObstaclesState& s = tile.state.obstacles;
  while (!s.decorations.empty()) {
    Decoration picture = s.decorations.pop_back();
    picture.image->setVisible(false);
    decorationManager_.returnDecoration(std::move(picture));
  }
}

}  // namespace rw
