/*
 * Opens a real window renderer, resizes it to a taller shape and reads a screenshot back to find
 * the bands around the content.
 */
#include <cstdlib>

#include "display_support.hpp"

namespace eng::test {
namespace {

class RenderWindow : public DisplayTest {};

TEST_F(RenderWindow, WindowedRendererLetterboxesAndCaptures) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  auto window = Renderer::createWindowed("Rainway", 320, 480);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  ASSERT_NE(window->window(), nullptr);
  Display d(*window);
  EXPECT_DOUBLE_EQ(d.screen().pixelsPerUnit(), 0.5);

  SDL_SetWindowSize(window->window(), 720, 1560);
  d.refreshScreen();
  EXPECT_EQ(d.screen().windowWidth(), 720);
  // 720 pixels over 640 units is 1.125, so 1560 pixels show 1386.667 units; half of the 426.667
  // spare lies above.
  EXPECT_NEAR(d.screen().screenOriginY(), -213.333, 1e-3);

  d.setBackgroundColor(Color::rgba(0, 0, 0));
  d.newRect(0, 0, 640, 960)->setFillColor(Color::rgba(0, 0, 255));
  d.render();
  const auto file = dir() / "window.png";
  ASSERT_TRUE(window->saveScreenshot(file.string()));
  const Picture p(file);
  ASSERT_TRUE(p.loaded());
  ASSERT_EQ(p.height(), 1560);
  EXPECT_EQ(p.at(360, 100), Color::rgba(0, 0, 0));
  EXPECT_EQ(p.at(360, 780), Color::rgba(0, 0, 255));
}

}  // namespace
}  // namespace eng::test
