// A tile leaves the road only once all it carries is below the visible
// screen: roadside pictures that hang past its leading edge must not vanish
// in view.

#include <gtest/gtest.h>

#include <string>

#include "data/level_data/obstacle_data.hpp"
#include "game/obstacle_support.hpp"

namespace rw::test {
namespace {

using RoadRetire = ObstacleTest;

// How far above the tile's top edge on screen its highest carried part reaches.
double overhang(const GameObject& tile) {
  double top = tile.contentBounds().yMin;
  for (const auto& obj : tile.state.obstacles.obstacles) top = std::min(top, obj->contentBounds().yMin);
  for (const Decoration& d : tile.state.obstacles.decorations) top = std::min(top, d.image->contentBounds().yMin);
  return tile.contentBounds().yMin - top;
}

TEST_F(RoadRetire, ATileWaitsUntilTheFarthestOverhangOfTheLayoutsIsBelowTheScreen) {
  for (const int windowHeight : {960, 1400}) {
    SCOPED_TRACE(windowHeight);
    launch(windowHeight, bhvrLibraries());
    script({1});
    startRun();
    const double screenBottom = display().screen().visibleArea().yMax;
    // Hand the start tile back: the oldest is then a straight laid bare.
    game().gameView->setY(screenBottom);
    tick();
    tick();
    GameObject& tile = *stream().objects.front();
    ASSERT_FALSE(tile.state.obstacles.hasPlacements);

    // The layout of all levels that reaches farthest past its tile's edge.
    const ObstacleData data = obstacleData();
    double most = 0;
    int mostLevel = 0;
    int mostIndex = 0;
    for (int level = 1; level <= kObstacleLevels; ++level) {
      for (int index = 1; index <= int(data.level(level)->straight.size()); ++index) {
        obstacles().addObstacles(tile, index, level);
        if (const double reach = overhang(tile); reach > most) {
          most = reach;
          mostLevel = level;
          mostIndex = index;
        }
        obstacles().removeObstacles(tile);
      }
    }
    ASSERT_GT(most, 1) << "some layout hangs past its tile";
    SCOPED_TRACE("level " + std::to_string(mostLevel) + " layout " + std::to_string(mostIndex) + " overhang " +
                 std::to_string(most));
    obstacles().addObstacles(tile, mostIndex, mostLevel);

    // The tile itself is wholly below the screen, its highest picture not yet.
    const double view = game().gameView->y();
    const double tileTop = tile.contentBounds().yMin;
    game().gameView->setY(view + screenBottom - tileTop + 1);
    tick();
    EXPECT_FALSE(stream().isDeleting);
    EXPECT_TRUE(tile.isVisible());
    EXPECT_TRUE(tile.state.obstacles.hasPlacements);

    game().gameView->setY(view + screenBottom - tileTop + most);
    tick();
    EXPECT_TRUE(stream().isDeleting);
    EXPECT_FALSE(tile.isVisible());
    EXPECT_FALSE(tile.state.obstacles.hasPlacements);
  }
}

}  // namespace
}  // namespace rw::test
