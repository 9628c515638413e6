#include <atomic>
#include <cstdlib>
#include <new>

#include "display_support.hpp"

// Counts C++ allocations in this test binary, so a frame can be checked for
// allocating nothing once its scene is built.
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

namespace eng::test {
namespace {

class RenderAllocations : public DisplayTest {};

TEST_F(RenderAllocations, SteadyFramesAllocateNothing) {
  writeSolidPng(dir() / "art/a.png", 8, 8, Color::rgba(200, 100, 0));
  auto world = display().newGroup();
  world->setRotation(33);
  for (int i = 0; i < 50; ++i) {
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
                                  .left = 40, .top = 800, .width = 365, .height = 60,
                                  .fontSize = 26});

  display().render();
  display().render();
  const long before = gAllocations.load();
  for (int i = 0; i < 3; ++i) {
    world->setRotation(33 + i);
    display().render();
  }
  EXPECT_EQ(gAllocations.load() - before, 0);
}

}  // namespace
}  // namespace eng::test
