#include <cmath>
#include <string>

#include "display_support.hpp"

namespace eng::test {
namespace {

class RenderTurnedImage : public DisplayTest {};

// A turned picture larger than the window, as a road tile is after a corner,
// shows each of its quarters where they belong. (SDL's software renderer,
// left to itself, reads such large turned triangles from the wrong memory.)
TEST_F(RenderTurnedImage, ALargeTurnedPictureShowsEachQuarterWhereItBelongs) {
  const Color quarters[2][2] = {{Color::rgba(255, 0, 0), Color::rgba(0, 255, 0)},
                                {Color::rgba(0, 0, 255), Color::rgba(255, 255, 0)}};
  writePng(dir() / "art/tile.png", 1024, 1024, [&](int x, int y) { return quarters[y / 512][x / 512]; });
  const Ref<Image> tile = display().newImage("art/tile.png");
  ASSERT_TRUE(tile);
  for (const double degrees : {90.0, 180.0, 270.0, 30.0, -100.0}) {
    for (const Vec2 at : {Vec2{320, 480}, Vec2{100, 900}, Vec2{600, 40}}) {
      SCOPED_TRACE(std::to_string(degrees) + " degrees about " + std::to_string(at.x) + ", " + std::to_string(at.y));
      tile->setPosition(at.x, at.y);
      tile->setRotation(degrees);
      const auto picture = shot();
      const Affine toImage = tile->contentTransform().inverse();
      for (int y = 20; y < 960; y += 47) {
        for (int x = 20; x < 640; x += 47) {
          const Vec2 p = toImage.apply({x + 0.5, y + 0.5});
          const double u = p.x;
          const double v = p.y;
          // Away from the edges and the seams between quarters, where pixels blend.
          const auto clear = [](double t) { return t > 4 && t < 1020 && std::abs(t - 512) > 4; };
          if (!clear(u) || !clear(v)) continue;
          ASSERT_EQ(picture->at(x, y), quarters[v < 512 ? 0 : 1][u < 512 ? 0 : 1]) << "at " << x << ", " << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace eng::test
