// Counts C++ allocations in this test binary (one whose other tests do not
// mind), so that driving the built road can be checked for allocating nothing.

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/road_support.hpp"

namespace {
std::atomic<long> gAllocations{0};
}

// GCC takes the free() below for a mismatch once the pair is inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace rw::test {
namespace {

// Thirty tiles with a corner every third draw, a window's restart among them:
// tiles are handed out, laid, sensors placed, the world turned, tiles retired.
TEST_F(RoadTest, DrivingTheBuiltRoadAllocatesNothing) {
  launch();
  int draws = 0;
  choose([&draws](int, int) { return ++draws % 3 == 0 ? 6 : 1; });
  startDriving();
  laid.reserve(64);
  cornersReached.reserve(64);
  ASSERT_TRUE(driveUntil([this] { return laid.size() == 1; }));

  const long before = gAllocations.load();
  ASSERT_TRUE(driveUntil([this] { return laid.size() == 31; }));
  EXPECT_EQ(gAllocations.load() - before, 0);
  EXPECT_GE(cornersReached.size(), 4u);
  EXPECT_FALSE(car().gameover);
}

}  // namespace
}  // namespace rw::test
