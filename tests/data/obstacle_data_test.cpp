#include "data/level_data/obstacle_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "assets/art_pixels.hpp"
#include "data/constants/constants.hpp"
#include "data/objects/road_tile_factory.hpp"
#include "src/game/behavior/controls_tilt.hpp"
#include "src/game/behavior/obstacles_hit_shapes.hpp"
#include "src/game/road_obstacle_manager.hpp"

namespace rw {
namespace {

// The widest and the longest of the three cars.
constexpr double kCarW = 114;
constexpr double kCarH = 236;
// The run controller keeps the car's centre between these, 120 either side of
// the road's centre line.
constexpr double kCarReach = 120;
constexpr double kTile = 1024;
constexpr double kHalfTile = kTile / 2;
// Puddles crash a car this fast or faster (the puddle record's threshold).
constexpr double kPuddleCrashSpeed = 800;

std::string where(int level, std::size_t layout) {
  return "difficulty_" + std::to_string(level) + " layout " + std::to_string(layout + 1);
}

const std::vector<Placement>* placementsOf(const ObstacleSet& set, LayoutKind kind) {
  for (const KindPlacements& k : set) {
    if (k.kind == kind) return &k.placements;
  }
  return nullptr;
}

std::size_t countOf(const ObstacleSet& set, LayoutKind kind) {
  const auto* p = placementsOf(set, kind);
  return p ? p->size() : 0;
}

// The fastest the car drives a level's tiles: the speed-up that comes with
// the next level finds two of them still ahead; the last level is endless.
double topSpeed(int level) {
  if (level == kConstants.GAME_MAX_DIFFICULTY) return -kConstants.PLAYER_MAX_SPEED;
  return -kConstants.PLAYER_MIN_SPEED * std::pow(kConstants.SPEED_INCREASE_FACTOR, level);
}

struct Box {
  double x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

Box around(double cx, double cy, double w, double h) { return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2}; }

// How a layout shows to a driver going up the screen: heading north as
// written, south turned half a turn (mirror and reverse), east reversed, west
// mirrored. Fallen trees and streetlamps stand upright and mirror with the
// layout.
struct View {
  double mirror;
  double reverse;
};
constexpr View kViews[] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};

struct PuddleSize {
  double w, h;
};

// Screen boxes, around a tile centred at (0, centreY), that crash the car at
// this level.
std::vector<Box> hazards(const ObstacleSet& set, int level, View v, double centreY, PuddleSize puddle) {
  std::vector<Box> out;
  auto hit = [&](const Placement& p, const HitRect& r) {
    const double xs = v.mirror * p.xScale.value_or(1);
    out.push_back(around(v.mirror * p.x + xs * r.x, centreY + v.reverse * p.y + r.y, r.width, r.height));
  };
  for (const KindPlacements& k : set) {
    for (const Placement& p : k.placements) {
      if (k.kind == LayoutKind::tree) hit(p, kTreeHit);
      if (k.kind == LayoutKind::streetlamp) hit(p, kStreetlampHit);
      if (k.kind == LayoutKind::puddle && topSpeed(level) > kPuddleCrashSpeed) {
        out.push_back(around(v.mirror * p.x, centreY + v.reverse * p.y, puddle.w * std::abs(p.xScale.value_or(1)),
                             puddle.h * std::abs(p.yScale.value_or(1))));
      }
    }
  }
  return out;
}

struct Span {
  double lo, hi;
};

// Where the car's centre may be when it is at height cy: the road it can
// reach, less every place where it would touch a hazard.
std::vector<Span> clearAt(const std::vector<Box>& boxes, double cy) {
  std::vector<Span> blocked;
  for (const Box& h : boxes) {
    if (cy - kCarH / 2 <= h.y1 && h.y0 <= cy + kCarH / 2) blocked.push_back({h.x0 - kCarW / 2, h.x1 + kCarW / 2});
  }
  std::sort(blocked.begin(), blocked.end(), [](const Span& a, const Span& b) { return a.lo < b.lo; });
  std::vector<Span> clear;
  double from = -kCarReach;
  for (const Span& b : blocked) {
    if (b.lo > from) clear.push_back({from, std::min(b.lo, kCarReach)});
    from = std::max(from, b.hi);
  }
  if (from < kCarReach) clear.push_back({from, kCarReach});
  return clear;
}

// Whether a car at the level's top speed, sliding sideways at the slower
// tilt's speed, can drive a free tile and then tiles a and b from wherever it
// is on the road.
bool drivable(const ObstacleSet& a, const ObstacleSet& b, int level, View v, PuddleSize puddle) {
  std::vector<Box> boxes = hazards(a, level, v, 0, puddle);
  for (const Box& box : hazards(b, level, v, -kTile, puddle)) boxes.push_back(box);
  constexpr double kStep = 8;
  const double slide = kAccelerometerSteering.slideSpeed / topSpeed(level) * kStep;
  std::vector<Span> reach{{-kCarReach, kCarReach}};
  for (double cy = kHalfTile + kTile; cy > -kHalfTile - kTile - kCarH; cy -= kStep) {
    std::vector<Span> next;
    for (const Span& r : reach) {
      for (const Span& c : clearAt(boxes, cy)) {
        const Span both{std::max(r.lo - slide, c.lo), std::min(r.hi + slide, c.hi)};
        if (both.hi > both.lo) next.push_back(both);
      }
    }
    if (next.empty()) return false;
    reach = std::move(next);
  }
  return true;
}

// The placement rules that the pools and the orientation rules rely on.
TEST(ObstacleData, EveryLevelHasLayoutsThatStayOnTheirTile) {
  const ObstacleData data = obstacleData();
  for (int n = 1; n <= kObstacleLevels; ++n) {
    const ObstacleLevel* level = data.level(n);
    ASSERT_NE(level, nullptr) << n;
    ASSERT_FALSE(level->straight.empty()) << n;
    for (std::size_t i = 0; i < level->straight.size(); ++i) {
      const ObstacleSet& set = level->straight[i];
      std::vector<LayoutKind> kinds;
      for (const KindPlacements& k : set) {
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), k.kind), 0) << where(n, i) << ": a kind twice";
        kinds.push_back(k.kind);
        for (const Placement& p : k.placements) {
          EXPECT_LE(std::abs(p.x), kHalfTile) << where(n, i);
          EXPECT_LE(std::abs(p.y), kHalfTile) << where(n, i);
          // Without one, the heading rule would leave the top of a tree on
          // the wrong side of its foot when driving south.
          const bool upright =
              k.kind == LayoutKind::tree || k.kind == LayoutKind::streetlamp || k.kind == LayoutKind::dumper;
          if (upright) {
            EXPECT_TRUE(p.xScale == 1.0 || p.xScale == -1.0) << where(n, i);
          }
          // A given rotation is kept on west-east tiles, so a turned puddle
          // would change shape with the heading.
          if (k.kind == LayoutKind::puddle) {
            EXPECT_FALSE(p.rotation) << where(n, i);
          }
        }
      }
    }
  }
  EXPECT_EQ(data.level(0), nullptr);
  EXPECT_EQ(data.level(kObstacleLevels + 1), nullptr);
}

// Three tiles are on the road at once: past level 1, none of them may find a
// pool empty.
TEST(ObstacleData, LayoutsPastLevelOneLeaveEnoughForThreeTiles) {
  const std::map<LayoutKind, std::size_t> pools = {
      {LayoutKind::coins, RoadObstacleManager::numCoins},
      {LayoutKind::tree, RoadObstacleManager::numTrees},
      {LayoutKind::streetlamp, RoadObstacleManager::numStreetlamps},
      {LayoutKind::trash, RoadObstacleManager::numTrashes},
      {LayoutKind::dumper, RoadObstacleManager::numDumpers},
      {LayoutKind::puddle, RoadObstacleManager::numPuddles},
      {LayoutKind::billboards, roadTileFactory::getBillboardData().size()},
      {LayoutKind::buildings, roadTileFactory::getBuildingData().size()},
  };
  std::map<LayoutKind, std::size_t> misc;
  for (const MiscDecorationRow& row : roadTileFactory::getMiscDecorationData()) {
    const std::map<std::string, LayoutKind> kinds = {{"fountains", LayoutKind::fountains},
                                                     {"paloTrees", LayoutKind::paloTrees},
                                                     {"standingTrees", LayoutKind::standingTrees},
                                                     {"rocks", LayoutKind::rocks},
                                                     {"lampPost", LayoutKind::lampPost}};
    misc[kinds.at(row.type)] = static_cast<std::size_t>(row.num);
  }
  const ObstacleData data = obstacleData();
  for (int n = 2; n <= kObstacleLevels; ++n) {
    const auto& layouts = data.level(n)->straight;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
      for (const KindPlacements& k : layouts[i]) {
        const auto pool = pools.count(k.kind) ? pools.at(k.kind) : misc.at(k.kind);
        EXPECT_LE(3 * k.placements.size(), pool) << where(n, i) << " kind " << static_cast<int>(k.kind);
      }
    }
  }
}

// Any two layouts of a level in a row (and the last of one level before the
// first of the next), driven either way and mirrored, leave the car a line
// through at the top speed of the first one's level without braking, from
// anywhere on the road.
TEST(ObstacleData, EveryTwoLayoutsInARowCanBeDrivenAtTheLevelsTopSpeed) {
  const auto water = art_test::Picture::load("art/obstacles/water.png");
  ASSERT_TRUE(water);
  const PuddleSize puddle{double(water->width()), double(water->height())};
  const ObstacleData data = obstacleData();
  for (int n = 1; n <= kObstacleLevels; ++n) {
    const auto& layouts = data.level(n)->straight;
    for (int from = std::max(1, n - 1); from <= n; ++from) {
      const auto& before = data.level(from)->straight;
      for (std::size_t i = 0; i < before.size(); ++i) {
        for (std::size_t j = 0; j < layouts.size(); ++j) {
          for (const View& v : kViews) {
            EXPECT_TRUE(drivable(before[i], layouts[j], from, v, puddle))
                << where(from, i) << " then " << where(n, j) << " view " << v.mirror << "," << v.reverse;
          }
        }
      }
    }
  }
}

// Following the coins is always safe: no coin lies on what crashes the car.
TEST(ObstacleData, NoCoinLiesOnAHazard) {
  const PuddleSize puddle{190, 140};
  const ObstacleData data = obstacleData();
  for (int n = 1; n <= kObstacleLevels; ++n) {
    const auto& layouts = data.level(n)->straight;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
      const auto* coins = placementsOf(layouts[i], LayoutKind::coins);
      if (!coins) continue;
      for (const Box& hazard : hazards(layouts[i], n, kViews[0], 0, puddle)) {
        for (const Placement& c : *coins) {
          EXPECT_FALSE(around(c.x, c.y, 2 * kCoinHitRadius, 2 * kCoinHitRadius).overlaps(hazard))
              << where(n, i) << " coin " << c.x << "," << c.y;
        }
      }
    }
  }
}

// More to avoid on every level from the second on; none fewer than before.
TEST(ObstacleData, HazardsPerTileRiseWithTheLevel) {
  const ObstacleData data = obstacleData();
  double last = 0;
  for (int n = 1; n <= kObstacleLevels; ++n) {
    const auto& layouts = data.level(n)->straight;
    double total = 0;
    for (const ObstacleSet& set : layouts) {
      total += double(hazards(set, n, kViews[0], 0, {190, 140}).size());
    }
    const double mean = total / double(layouts.size());
    if (n > 2) {
      EXPECT_GT(mean, last) << "difficulty_" << n;
    } else {
      EXPECT_GE(mean, last) << "difficulty_" << n;
    }
    last = mean;
  }
}

// The Crooner and hot-dog billboards are the third and second lent in a run;
// for both objectives to be met on any level, billboards come often and can be
// reached with a finger: off the road, partly on the screen.
TEST(ObstacleData, BillboardsComeRoundOnEveryLevelWithinReach) {
  double widest = 0;
  for (const DecorationRow& row : roadTileFactory::getBillboardData()) widest = std::max(widest, row.width);
  // Asphalt ends 210 from the centre line, the screen 320; a billboard may
  // hang over the kerb a little and must show at least a hand's width.
  constexpr double kRoadEdge = 210;
  constexpr double kKerb = 20;
  constexpr double kScreenEdge = 320;
  constexpr double kOnScreen = 40;
  const ObstacleData data = obstacleData();
  for (int n = 1; n <= kObstacleLevels; ++n) {
    const auto& layouts = data.level(n)->straight;
    std::size_t with = 0;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
      if (countOf(layouts[i], LayoutKind::billboards) > 0) ++with;
      const auto* boards = placementsOf(layouts[i], LayoutKind::billboards);
      if (!boards) continue;
      for (const Placement& b : *boards) {
        const double inner = std::abs(b.x) - widest / 2;
        EXPECT_GE(inner, kRoadEdge - kKerb) << where(n, i);
        EXPECT_LE(inner, kScreenEdge - kOnScreen) << where(n, i);
      }
    }
    EXPECT_GE(2 * with, layouts.size()) << "difficulty_" << n;
  }
}

}  // namespace
}  // namespace rw
