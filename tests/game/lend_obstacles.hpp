#pragma once

// The road alone: every obstacle lent out of the run's pool beforehand, so
// straights set out only their pictures, and no obstacle hints, pays or
// crashes the car.

#include <cstddef>

#include "src/app/app_context.hpp"
#include "src/game/behavior/obstacles.hpp"
#include "src/game/road_obstacle_manager.hpp"

namespace rw::test {

inline void lendAllObstacles(AppContext& context) {
  auto& obstacles = context.objBhvrMap.library<ObstaclesLibrary>(ObstaclesLibrary::kType)->obstacleManager();
  for (std::size_t k = 0; k < kObstacleKindCount; ++k) {
    while (obstacles.requestObstacle(static_cast<ObstacleKind>(k))) {
    }
  }
}

}  // namespace rw::test
