#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "display_support.hpp"

namespace eng::test {
namespace {

// The largest block SDL takes while a frame is drawn.
struct LargestBlock {
  static inline SDL_malloc_func malloc_ = nullptr;
  static inline SDL_calloc_func calloc_ = nullptr;
  static inline SDL_realloc_func realloc_ = nullptr;
  static inline SDL_free_func free_ = nullptr;
  static inline std::size_t largest = 0;

  static void* onMalloc(std::size_t n) {
    largest = std::max(largest, n);
    return malloc_(n);
  }
  static void* onCalloc(std::size_t n, std::size_t size) {
    largest = std::max(largest, n * size);
    return calloc_(n, size);
  }
  static void* onRealloc(void* p, std::size_t n) {
    largest = std::max(largest, n);
    return realloc_(p, n);
  }

  // Counts from now until stop(); every block still goes to SDL's own allocator.
  static void start() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    largest = 0;
    SDL_SetMemoryFunctions(onMalloc, onCalloc, onRealloc, free_);
  }
  static void stop() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
};

class RenderOffTarget : public DisplayTest {};

// Pictures and fills that reach past the window, scaled as cover images and
// panel shades are: each shows its right part where it belongs, and drawing
// them takes no scratch block of their size (SDL's software renderer, given
// a scaled copy that leaves the window, makes one every frame).
TEST_F(RenderOffTarget, ScaledPicturesAndFillsPastTheWindowShowTheirPartAndTakeNoScratchCopy) {
  const Color quarters[2][2] = {{Color::rgba(255, 0, 0), Color::rgba(0, 255, 0)},
                                {Color::rgba(0, 0, 255), Color::rgba(255, 255, 0)}};
  writePng(dir() / "art/cover.png", 400, 400, [&](int x, int y) { return quarters[y / 200][x / 200]; });
  const Color shade = Color::rgba(10, 20, 30);
  struct Case {
    double left, top, w, h;
  };
  // Larger than the 640 x 960 window, past one edge, past all four.
  for (const Case c : {Case{-100, -50, 900, 1100}, Case{200, 300, 700, 800}, Case{-300, -400, 1300, 1800}}) {
    SCOPED_TRACE(std::to_string(c.left) + ", " + std::to_string(c.top) + " " + std::to_string(c.w) + " x " +
                 std::to_string(c.h));
    const Ref<Image> cover = display().newImageRect("art/cover.png", c.w, c.h, c.left, c.top);
    ASSERT_TRUE(cover);
    display().render();
    LargestBlock::start();
    display().render();
    LargestBlock::stop();
    EXPECT_LT(LargestBlock::largest, std::size_t(256 * 1024)) << "a scratch copy of the picture";
    const auto picture = shot();
    for (int y = 10; y < 960; y += 37) {
      for (int x = 10; x < 640; x += 37) {
        const double u = (x + 0.5 - c.left) / c.w * 400;
        const double v = (y + 0.5 - c.top) / c.h * 400;
        const auto clear = [](double t) { return t > 3 && t < 397 && std::abs(t - 200) > 3; };
        if (!clear(u) || !clear(v)) continue;
        ASSERT_EQ(picture->at(x, y), quarters[v < 200 ? 0 : 1][u < 200 ? 0 : 1]) << "at " << x << ", " << y;
      }
    }
    cover->removeSelf();

    const Ref<Rect> panel = display().newRect(c.left, c.top, c.w, c.h);
    panel->setFillColor(shade);
    display().render();
    LargestBlock::start();
    display().render();
    LargestBlock::stop();
    EXPECT_LT(LargestBlock::largest, std::size_t(256 * 1024)) << "a scratch copy of the fill";
    const auto filled = shot("filled.png");
    for (const Vec2 at : {Vec2{c.left + 2, c.top + 2}, Vec2{c.left + c.w - 3, c.top + c.h - 3}, Vec2{320, 480}}) {
      const int x = int(at.x);
      const int y = int(at.y);
      if (x < 0 || y < 0 || x >= 640 || y >= 960) continue;
      EXPECT_EQ(filled->at(x, y), shade) << "at " << x << ", " << y;
    }
    panel->removeSelf();
  }
}

}  // namespace
}  // namespace eng::test
