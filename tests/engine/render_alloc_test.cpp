// Counts C++ allocations in this test binary, so a frame can be checked for
// allocating nothing once its scene is built.
#include "display_support.hpp"
#include "support/counting_new.hpp"

namespace eng::test {
namespace {

class RenderAllocations : public DisplayTest {};

TEST_F(RenderAllocations, SteadyFramesAllocateNothing) {
  writeSolidPng(dir() / "art/a.png", 8, 8, Color::rgba(200, 100, 0));
  auto world = display().newGroup();
  world->setRotation(33);
  for (int i = 0; i < 50; ++i) {
    // img is gone after each pass, but the picture stays in world and is drawn with it.
    auto img = display().newImage("art/a.png", i * 10, i * 12, world.get());
    img->setAlpha(0.5);
    img->setBlendMode(i % 2 ? BlendMode::Add : BlendMode::Normal);
  }
  display().newCircle(300, 300, 40, world.get())->setStrokeWidth(3);
  display().newRoundedRect(10, 600, 200, 80, 12)->setStrokeWidth(2);
  auto line = display().newLine(0, 0, 100, 100);
  line->append(200, 50);
  auto text = display().newText({.text = "1234 ft", .left = 400, .top = 20, .fontSize = 32});
  auto boxed = display().newText({.text = "A hint that wraps over two lines or more",
                                  .left = 40,
                                  .top = 800,
                                  .width = 365,
                                  .height = 60,
                                  .fontSize = 26});

  // Two frames go first, so that anything set up on a first draw is in place before the count is
  // read.
  display().render();
  display().render();
  // The counter covers the whole binary, so only the difference from here on matters.
  const long before = test_support::allocations.load();
  for (int i = 0; i < 3; ++i) {
    // The angles are 33, 34 and 35. From the second frame on everything in world moves, so the
    // check covers drawing at new places and not just repeating a frame.
    world->setRotation(33 + i);
    display().render();
  }
  EXPECT_EQ(test_support::allocations.load() - before, 0);
}

}  // namespace
}  // namespace eng::test
