// Once a run is built, the vehicle's frames allocate nothing: cruising,
// braking, and the flood wave once it stands.

#include <gtest/gtest.h>

#include "game/vehicle_run_support.hpp"
#include "support/counting_new.hpp"

namespace rw::test {
namespace {

using VehicleAllocations = VehicleRunTest;

TEST_F(VehicleAllocations, DrivingBrakingAndTheWaveAllocateNothingPerFrame) {
  startDriving();
  player().proAnimate = "moving";
  ticks(30);
  long before = test_support::allocations.load();
  ticks(120);
  EXPECT_EQ(test_support::allocations.load() - before, 0) << "cruising";

  for (int i = 0; i < 6; ++i) brakeCycle();
  swipe(0, 300);
  // The wave is built, and the spin arms its reset, once.
  tickUntil([&] { return player().move_vel_y == 0; });
  tick();
  before = test_support::allocations.load();
  // Up to the end of the wave's tweens, whose release may grow the tween
  // table's free list once.
  tickUntil([&] { return player().state.player.flood_dt > 1950; });
  EXPECT_EQ(test_support::allocations.load() - before, 0) << "the wave, the brake and the spin";
}

}  // namespace
}  // namespace rw::test
