// Once a run is built, the vehicle's frames allocate nothing: cruising,
// braking, and the flood wave once it stands.

#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "game/vehicle_run_support.hpp"

namespace {
std::atomic<long> gAllocations{0};
}

// Counts C++ allocations in this test binary. GCC takes the free() below
// for a mismatch once the pair is inlined.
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

using VehicleAllocations = VehicleRunTest;

TEST_F(VehicleAllocations, DrivingBrakingAndTheWaveAllocateNothingPerFrame) {
  startDriving();
  player().proAnimate = "moving";
  ticks(30);
  long before = gAllocations.load();
  ticks(120);
  EXPECT_EQ(gAllocations.load() - before, 0) << "cruising";

  for (int i = 0; i < 6; ++i) brakeCycle();
  swipe(0, 300);
  // The wave is built, and the spin arms its reset, once.
  tickUntil([&] { return player().move_vel_y == 0; });
  tick();
  before = gAllocations.load();
  // Up to the end of the wave's tweens, whose release may grow the tween
  // table's free list once.
  tickUntil([&] { return player().state.player.flood_dt > 1950; });
  EXPECT_EQ(gAllocations.load() - before, 0) << "the wave, the brake and the spin";
}

}  // namespace
}  // namespace rw::test
