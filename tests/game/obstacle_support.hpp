#pragma once

// A run of the whole game with its own behaviour libraries, on the road
// test's headless app (generated art, virtual clock, console captured), for
// the road's obstacles: the random draws are scripted (by default every draw
// is 1: straight road, each straight with level-1 layout 1, which blocks no
// lane), and helpers put pooled obstacles where a test wants them.

#include <gtest/gtest.h>

#include <string>

#include "game/road_support.hpp"
#include "src/game/behavior/obstacles.hpp"
#include "src/game/behavior/registry.hpp"

namespace rw::test {

class ObstacleTest : public RoadTest {
 protected:
  ObstacleTest() {
    launch(960, bhvrLibraries());
    script({1});
  }

  // Through the countdown and the start ramp; then the car stops at the
  // bottom of its first tile, every object still updated each frame.
  void startAndStop() {
    startRun();
    driveUntil([this] { return now() >= kStopAt; });
    car().move_vel_y = 0;
  }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }
  static int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  ObstaclesLibrary& obstacles() { return *context().objBhvrMap.library<ObstaclesLibrary>(ObstaclesLibrary::kType); }
  RoadObstacleManager& obstaclePool() { return obstacles().obstacleManager(); }
  RoadDecorationManager& decorationPool() { return obstacles().decorationManager(); }
  eng::Touch& touch() { return context().input.touch(); }

  // The world point (in the content layer's own coordinates) under a content point.
  eng::Vec2 worldAt(eng::Vec2 content) { return game().gameContentLayer->contentTransform().inverse().apply(content); }
  // Takes one of the kind from its pool, places its origin under that content
  // point and puts it in play.
  eng::Ref<GameObject> lend(ObstacleKind kind, eng::Vec2 content) {
    eng::Ref<GameObject> obj = obstaclePool().requestObstacle(kind);
    if (!obj) {
      ADD_FAILURE() << "no free " << obstacleKindName(kind);
      return obj;
    }
    const eng::Vec2 at = worldAt(content);
    obj->setPosition(at.x, at.y);
    obstacles().reset(*obj);
    return obj;
  }
  eng::Vec2 carCentre() {
    const eng::Bounds b = car().contentBounds();
    return {b.centerX(), b.centerY()};
  }

  // One touch at a content point: began, then ended a frame later.
  void tap(eng::Vec2 at) {
    touch().feed(eng::TouchPhase::began, 1, at);
    tick();
    touch().feed(eng::TouchPhase::ended, 1, at);
    tick();
  }

  static constexpr double kStopAt = 4200;
};

}  // namespace rw::test
