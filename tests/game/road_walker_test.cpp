#include <gtest/gtest.h>

#include <set>

#include "game/road_support.hpp"

namespace rw::test {
namespace {

constexpr int kTiles = 10000;
// Fast enough to keep the walk short, slow enough (well under the car's
// height a frame) that no sensor is jumped over.
constexpr double kWalkSpeed = -12000;
// The top speed of a run, taken over a corner's pivot, so that the car passes
// it by no more than a real frame's travel.
constexpr double kCornerSpeed = -1500;
constexpr double kSlowBeforePivot = 120;

eng::Vec2 stepToward(Side side) {
  switch (side) {
    case Side::north: return {0, -1024};
    case Side::south: return {0, 1024};
    case Side::east: return {1024, 0};
    case Side::west: return {-1024, 0};
  }
  return {};
}

bool same(eng::Vec2 a, eng::Vec2 b) { return a.x == b.x && a.y == b.y; }

// Drives a long random road, turning the right way at every corner, and
// checks the road and its pool at every frame and every new tile: the car is
// on a shown tile in play and the road laid ahead of it reaches the top of the
// screen; each new tile adjoins the last and lands on no other; no window
// takes more corners than its level allows; no tile or set is lost.
class RoadWalker : public RoadTest {
 protected:
  void walk(int margin, std::uint64_t seed) {
    launch(960 + 2 * margin);
    context().random = std::make_unique<eng::SeededRandom>(seed);
    startDriving();
    lendAllObstacles();
    const RoadTileData catalogue = roadTileData();
    previous_ = stream().objects.back().get();
    previousAt_ = stream().tileLocations.back();
    windowLevel_ = stream().difficulty;
    windowTiles_ = stream().numTilesUsed;
    windowTurns_ = stream().numTurnsUsed;
    int levelShift = 0;

    while (int(laid.size()) < kTiles) {
      const std::size_t before = laid.size();
      car().move_vel_y = nearAPivot() ? kCornerSpeed : kWalkSpeed;
      tick();
      if (car().gameover) return fail("the car crashed");
      if (!tileUnderCar()) return fail("the car left the road");
      if (game().curState == RunState::normal && roadAhead() < carPoint().y - display().screen().screenOriginY()) {
        return fail("the road ends on screen ahead of the car");
      }
      if (laid.size() == before) continue;
      if (!newTileFits(catalogue)) return;
      if (!poolAddsUp()) return;
      // Levels change in the middle of windows, up and (unlike a run) down.
      if (int(laid.size()) % 37 == 0) game().gameDifficulty = 1 + (++levelShift % kRoadLevels);
      if (laid.size() % 1000 == 0) console();
    }
    corners_ = cornersReached.size();
  }

  std::size_t corners_ = 0;

 private:
  bool nearAPivot() {
    const double car = carPoint().y;
    for (const auto& tile : stream().objects) {
      const auto& set = tile->state.roadBehavior.turnElementSet;
      if (!set || set->pivot->state.obstacles.activated) continue;
      const double toPivot = car - set->pivot->contentBounds().centerY();
      if (toPivot > -kSlowBeforePivot && toPivot < kSlowBeforePivot) return true;
    }
    return false;
  }

  // Length of the road laid ahead of the car, along its way.
  double roadAhead() {
    const GameObject* under = tileUnderCar();
    const auto& tiles = stream().objects;
    std::size_t k = 0;
    while (tiles[k].get() != under) ++k;
    const eng::Vec2 car = game().gameContentLayer->contentTransform().inverse().apply(carPoint());
    const eng::Vec2 fromCentre{car.x - under->x(), car.y - under->y()};
    const auto along = [&](Side side) {
      const eng::Vec2 d = stepToward(side);
      return (fromCentre.x * d.x + fromCentre.y * d.y) / 1024;
    };
    // Before a corner the car heads for the centre and then has the exit half
    // ahead; past it, or on a straight, it heads for the exit: either way half a
    // tile beyond the centre along its heading.
    return 512 - along(headingSide()) + 1024 * double(tiles.size() - 1 - k);
  }

  Side headingSide() {
    switch (game().world_rot) {
      case 90: return Side::west;
      case 180: return Side::south;
      case 270: return Side::east;
      default: return Side::north;
    }
  }

  void fail(const std::string& why) {
    ADD_FAILURE() << why << " after " << laid.size() << " tiles, heading " << game().world_rot;
  }

  bool newTileFits(const RoadTileData& catalogue) {
    const GameObject& tile = *stream().objects.back();
    const eng::Vec2 at = stream().tileLocations.back();
    const TileTypeInfo& info = tileTypeInfo(typeOf(tile));
    const TileTypeInfo& before = tileTypeInfo(typeOf(*previous_));
    const eng::Vec2 step = stepToward(before.exit());
    if (!same(at, {previousAt_.x + step.x, previousAt_.y + step.y}) || !same(at, {tile.x(), tile.y()}) ||
        info.entry() != before.nextStart) {
      fail(std::string(info.name) + " does not adjoin " + std::string(before.name));
      return false;
    }
    for (std::size_t i = 0; i + 1 < stream().objects.size(); ++i) {
      const GameObject& other = *stream().objects[i];
      const eng::Ref<eng::Image>& decoy = other.state.roadBehavior.roadExtension;
      if (same(at, stream().tileLocations[i]) || (decoy && decoy->isVisible() && same(at, {decoy->x(), decoy->y()}))) {
        fail("the road turns back into itself");
        return false;
      }
    }
    // The window, counted apart from the stream: 16 tiles, or up to a change of level.
    const int level = tile.difficulty.value_or(0);
    if (level != windowLevel_ || windowTiles_ == FdRoadwayLibrary::kWindowTiles) {
      windowLevel_ = level;
      windowTiles_ = 0;
      windowTurns_ = 0;
    }
    ++windowTiles_;
    if (info.isTurn()) ++windowTurns_;
    if (windowTurns_ > catalogue.level(level)->numTurns) {
      fail("a window of level " + std::to_string(level) + " took " + std::to_string(windowTurns_) + " turns");
      return false;
    }
    previous_ = &tile;
    previousAt_ = at;
    return true;
  }

  // Free plus in play is every tile and set, each once; only tiles in play show.
  bool poolAddsUp() {
    std::set<const GameObject*> tiles;
    std::set<const GameObject*> sets;
    for (const auto& tile : stream().objects) {
      tiles.insert(tile.get());
      if (const auto& set = tile->state.roadBehavior.turnElementSet) sets.insert(set->pivot.get());
    }
    for (const TileTypeInfo& info : tileTypes()) {
      for (const auto& tile : pool().freeTiles(info.type)) {
        if (tile->isVisible()) {
          fail(*tile->name + " is free but shows");
          return false;
        }
        tiles.insert(tile.get());
      }
    }
    for (const TurnElementSet& set : pool().turnElementSets()) sets.insert(set.pivot.get());
    const std::size_t held = pool().turnElementSets().size() +
                             std::count_if(stream().objects.begin(), stream().objects.end(), [](const auto& t) {
                               return t->state.roadBehavior.turnElementSet.has_value();
                             });
    if (tiles.size() != 45 || stream().objects.size() != 3 || sets.size() != 3 || held != 3) {
      fail("tiles or sets went missing");
      return false;
    }
    return true;
  }

  const GameObject* previous_ = nullptr;
  eng::Vec2 previousAt_;
  int windowLevel_ = 0;
  int windowTiles_ = 0;
  int windowTurns_ = 0;
};

TEST_F(RoadWalker, TenThousandTilesStayJoinedInPlayAndUnderTheCarAtEveryMargin) {
  for (const int margin : {0, 44, 160, 213}) {
    SCOPED_TRACE(margin);
    walk(margin, 1000 + std::uint64_t(margin));
    if (HasFailure()) return;
    EXPECT_GT(corners_, std::size_t(kTiles / 5));
  }
}

}  // namespace
}  // namespace rw::test
