#pragma once

// Whether a run's obstacle and picture pools add up: every instance is free
// in its pool or lent to one tile, never both nor twice, and no kind has lost
// or gained one.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "src/game/behavior/obstacles.hpp"
#include "src/game/game.hpp"

namespace rw::test {

inline constexpr std::size_t kPooledObstacles = 60;
inline constexpr std::size_t kPooledPictures = 54;

// How many are out on tiles.
struct LentFromPools {
  std::size_t obstacles = 0;
  std::size_t pictures = 0;
};

// Adds a failure, naming `at`, for each that does not add up.
inline LentFromPools expectObstaclePoolsWhole(const Game& game, ObstaclesLibrary& library, const std::string& at) {
  std::array<std::set<const GameObject*>, kObstacleKindCount> obstacles;
  std::array<std::set<const eng::Image*>, kDecorationKindCount> pictures;
  LentFromPools lent;
  for (const auto& obj : game.objects) {
    for (const auto& o : obj->state.obstacles.obstacles) {
      const bool once =
          obstacles[static_cast<std::size_t>(*obstacleKindNamed(*o->obstacleType))].insert(o.get()).second;
      EXPECT_TRUE(once) << at << " lent twice: " << *o->name;
      ++lent.obstacles;
    }
    for (const Decoration& d : obj->state.obstacles.decorations) {
      const bool once = pictures[static_cast<std::size_t>(d.decorationType)].insert(d.image.get()).second;
      EXPECT_TRUE(once) << at << " picture lent twice: " << d.image->path();
      ++lent.pictures;
    }
  }
  std::size_t allObstacles = 0;
  for (std::size_t k = 0; k < kObstacleKindCount; ++k) {
    const auto& free = library.obstacleManager().freeObstacles(static_cast<ObstacleKind>(k));
    for (std::size_t i = 0; i < free.size(); ++i) {
      EXPECT_TRUE(obstacles[k].insert(free.at(i).get()).second) << at << " free and lent: " << *free.at(i)->name;
    }
    EXPECT_EQ(obstacles[k].size(), free.capacity()) << at << " " << obstacleKindName(static_cast<ObstacleKind>(k));
    allObstacles += obstacles[k].size();
  }
  std::size_t allPictures = 0;
  for (std::size_t k = 0; k < kDecorationKindCount; ++k) {
    const auto& free = library.decorationManager().freeDecorations(static_cast<DecorationKind>(k));
    for (std::size_t i = 0; i < free.size(); ++i) {
      EXPECT_TRUE(pictures[k].insert(free.at(i).image.get()).second) << at << " picture free and lent";
    }
    EXPECT_EQ(pictures[k].size(), free.capacity()) << at << " " << decorationKindName(static_cast<DecorationKind>(k));
    allPictures += pictures[k].size();
  }
  EXPECT_EQ(allObstacles, kPooledObstacles) << at;
  EXPECT_EQ(allPictures, kPooledPictures) << at;
  return lent;
}

}  // namespace rw::test
