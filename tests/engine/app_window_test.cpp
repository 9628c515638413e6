#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "engine/app.hpp"

namespace {

// SDL's dummy video driver stands in for a desktop: windows exist but draw nowhere.
TEST(AppWindow, ResizeAndF11FollowTheWindow) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  eng::AppConfig config;
  auto created = eng::App::create(config);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<eng::App>>(created))
      << std::get<std::string>(created);
  eng::App& app = *std::get<std::unique_ptr<eng::App>>(created);
  EXPECT_FALSE(app.clock().isVirtual());
  EXPECT_EQ(app.display().screen().windowWidth(), 640);

  SDL_Window* window = app.window();
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 720, 1560);
  app.tick();
  EXPECT_EQ(app.display().screen().windowWidth(), 720);
  EXPECT_EQ(app.display().screen().windowHeight(), 1560);
  EXPECT_NEAR(app.display().screen().screenOriginY(), -(1560 / 1.125 - 960) / 2, 1e-9);

  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.scancode = SDL_SCANCODE_F11;
  f11.key.windowID = SDL_GetWindowID(window);
  SDL_PushEvent(&f11);
  app.tick();
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  SDL_PushEvent(&f11);
  app.tick();
  EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

}  // namespace
