#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/app.hpp"

namespace {

// SDL's dummy video driver stands in for a desktop: windows exist but draw nowhere.
TEST(AppWindow, ResizeAndF11FollowTheWindow) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  eng::AppConfig config;
  auto created = eng::App::create(config);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<eng::App>>(created)) << std::get<std::string>(created);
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

// A screen that lays itself out by the metrics it finds when built.
class LaidOutScene : public eng::Scene {
 public:
  LaidOutScene(eng::Display& display, std::vector<eng::Bounds>& shown) : display_(display), shown_(shown) {}
  void create(const eng::Ref<eng::Group>&) override { shown_.push_back(display_.screenForLayout().visibleArea()); }

 private:
  eng::Display& display_;
  std::vector<eng::Bounds>& shown_;
};

void expectInside(const eng::Bounds& inner, const eng::Bounds& outer) {
  constexpr double kSlack = 1e-6;
  EXPECT_GE(inner.xMin, outer.xMin - kSlack);
  EXPECT_GE(inner.yMin, outer.yMin - kSlack);
  EXPECT_LE(inner.xMax, outer.xMax + kSlack);
  EXPECT_LE(inner.yMax, outer.yMax + kSlack);
}

void expectSameArea(const eng::Bounds& a, const eng::Bounds& b) {
  expectInside(a, b);
  expectInside(b, a);
}

TEST(AppWindow, ResizesKeepWhatTheSceneLaidOutInViewUntilTheNextSceneIsBuilt) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  eng::AppConfig config;
  config.window = {800, 900};
  auto created = eng::App::create(config);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<eng::App>>(created)) << std::get<std::string>(created);
  eng::App& app = *std::get<std::unique_ptr<eng::App>>(created);
  eng::Display& display = app.display();
  std::vector<eng::Bounds> built;
  for (const char* name : {"run", "title"}) {
    app.scenes().add(name, [&] { return std::make_unique<LaidOutScene>(display, built); });
  }
  const auto resize = [&](int w, int h) {
    SDL_SetWindowSize(app.window(), w, h);
    app.tick();
    EXPECT_EQ(display.screen().windowWidth(), w);
  };
  const eng::Bounds at800x900 = eng::Screen(800, 900).visibleArea();
  const eng::Bounds at640x960 = eng::kContentArea;

  app.scenes().gotoScene("run");
  ASSERT_EQ(built.size(), 1u);
  expectSameArea(built[0], at800x900);

  // Shrunk to the content's shape, the window still shows the margins the run was laid out in.
  resize(640, 960);
  EXPECT_DOUBLE_EQ(display.screen().pixelsPerUnit(), 0.75);
  expectSameArea(display.screen().keptArea(), at800x900);
  const eng::Bounds afterFirst = display.screenForLayout().visibleArea();  // as a panel built now would
  expectInside(at800x900, afterFirst);

  // Resized again: both what was laid out when built and what was read since stay in view.
  resize(800, 700);
  expectSameArea(display.screen().keptArea(), afterFirst);
  expectInside(at800x900, display.screen().visibleArea());
  expectInside(afterFirst, display.screen().visibleArea());

  // With nothing read since, a resize keeps the area as it was: going back gives the same picture.
  resize(640, 960);
  expectSameArea(display.screen().visibleArea(), afterFirst);

  // The next scene is built for the window as it is, and keeps only what it laid out.
  app.scenes().gotoScene("title");
  ASSERT_EQ(built.size(), 2u);
  expectSameArea(built[1], at640x960);
  EXPECT_DOUBLE_EQ(display.screen().pixelsPerUnit(), 1);
  resize(800, 900);
  expectSameArea(display.screen().visibleArea(), at800x900);
}

}  // namespace
