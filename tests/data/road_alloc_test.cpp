// Counts C++ allocations in this test binary (one whose other tests do not
// mind), so that driving the built road can be checked for allocating nothing.
#include "game/road_support.hpp"
#include "support/counting_new.hpp"

namespace rw::test {
namespace {

// Thirty tiles with a corner every third draw, a window's restart among them:
// tiles are handed out, laid, sensors placed, the world turned, tiles retired.
TEST_F(RoadTest, DrivingTheBuiltRoadAllocatesNothing) {
  launch();
  int draws = 0;
  choose([&draws](int, int) { return ++draws % 3 == 0 ? 6 : 1; });
  startDriving();
  lendAllObstacles();
  laid.reserve(64);
  cornersReached.reserve(64);
  ASSERT_TRUE(driveUntil([this] { return laid.size() == 1; }));

  const long before = test_support::allocations.load();
  ASSERT_TRUE(driveUntil([this] { return laid.size() == 31; }));
  EXPECT_EQ(test_support::allocations.load() - before, 0);
  EXPECT_GE(cornersReached.size(), 4u);
  EXPECT_FALSE(car().gameover);
}

}  // namespace
}  // namespace rw::test
