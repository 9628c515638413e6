#include <gtest/gtest.h>

#include "game/road_support.hpp"

namespace rw::test {
namespace {

// The car stands on the start tile, whose screen box spans x -192 to 832
// and y 0 to 1024.
class RoadSlideTest : public RoadTest {
 protected:
  void SetUp() override {
    launch();
    script({});
    startDriving();
    // Stopped where it started, so that every edge lies on a whole number.
    car().move_vel_y = 0;
    car().setY(760);
    game().gameView->setY(0);
    start = stream().objects.front();
  }

  void standAt(double x, bool leftOK, bool rightOK) {
    car().setX(x);
    car().slideLeftOK = leftOK;
    car().slideRightOK = rightOK;
  }

  eng::Ref<GameObject> start;
};

// 3.2 car widths (339.2) must stay between the car and the tile's edge.
TEST_F(RoadSlideTest, SlidingTowardASideNeedsRoomOfThreeCarWidthsOnTheTile) {
  struct Case {
    double x;
    bool leftOK, rightOK;
  };
  const Case cases[] = {
      {200.21, true, true},   // left edge 147.21
      {200.19, false, true},  // left edge 147.19
      {439.79, true, true},   // right edge 492.79
      {439.81, true, false},  // right edge 492.81
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    standAt(c.x, !c.leftOK, !c.rightOK);
    tick();
    EXPECT_EQ(car().slideLeftOK, c.leftOK);
    EXPECT_EQ(car().slideRightOK, c.rightOK);
  }
}

// Only a shown tile the car lies strictly within, top to bottom, decides.
TEST_F(RoadSlideTest, ACarOnATileEdgeOrOnAHiddenTileKeepsItsPermissions) {
  const eng::Bounds tile = start->contentBounds();
  const auto shiftCarTopTo = [this](double top) { car().setY(car().y() + top - car().contentBounds().yMin); };
  const auto shiftCarBottomTo = [this](double bottom) { car().setY(car().y() + bottom - car().contentBounds().yMax); };

  shiftCarTopTo(tile.yMin);
  standAt(200.19, true, false);
  tick();
  EXPECT_TRUE(car().slideLeftOK);
  EXPECT_FALSE(car().slideRightOK);

  shiftCarBottomTo(tile.yMax);
  standAt(200.19, true, false);
  tick();
  EXPECT_TRUE(car().slideLeftOK);
  EXPECT_FALSE(car().slideRightOK);

  shiftCarTopTo(tile.yMin + 1);
  start->setVisible(false);
  standAt(200.19, true, false);
  tick();
  EXPECT_TRUE(car().slideLeftOK);
  EXPECT_FALSE(car().slideRightOK);

  start->setVisible(true);
  tick();
  EXPECT_FALSE(car().slideLeftOK);
  EXPECT_TRUE(car().slideRightOK);
}

}  // namespace
}  // namespace rw::test
