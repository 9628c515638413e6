/*
 * Checks that platform names reach the game as expected, with SDL's "iOS" becoming "iPhone OS",
 * and that detectDevice reports SDL's own platform name here, the "device" environment and some
 * model.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/device.hpp"

namespace {

TEST(Device, PlatformNamesAreTheOnesTheGameChecks) {
  const std::pair<const char*, const char*> cases[] = {
      {"Android", "Android"}, {"iOS", "iPhone OS"},     {"Linux", "Linux"},
      {"Windows", "Windows"}, {"Mac OS X", "Mac OS X"},
  };
  for (const auto& [sdl, expected] : cases) EXPECT_EQ(eng::platformNameFor(sdl), expected) << sdl;
}

TEST(Device, DesktopReportsItselfAsADevice) {
  const eng::DeviceInfo device = eng::detectDevice();
  EXPECT_EQ(device.platformName, SDL_GetPlatform());
  EXPECT_EQ(device.environment, "device");
  EXPECT_FALSE(device.model.empty());
}

}  // namespace
