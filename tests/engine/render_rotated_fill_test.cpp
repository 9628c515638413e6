#include "display_support.hpp"

namespace eng::test {
namespace {

class RenderRotatedFill : public DisplayTest {};

// A turned fill, whose corners land off the pixel grid, draws, and so does
// everything batched with it.
TEST_F(RenderRotatedFill, TurnedRectsDrawWithTheirBatch) {
  const Ref<Rect> sky = display().newRect(0, 0, 640, 960);
  sky->setFillColor(Color::rgba(0, 0, 255));
  const Ref<Rect> square = display().newRect(220, 380, 200, 200);
  square->setFillColor(Color::rgba(255, 0, 0));
  for (const double degrees : {0.75, 10.0, 45.0, -130.0}) {
    SCOPED_TRACE(degrees);
    square->setRotation(degrees);
    const auto picture = shot();
    EXPECT_EQ(picture->at(320, 480), Color::rgba(255, 0, 0));
    EXPECT_EQ(picture->at(10, 10), Color::rgba(0, 0, 255));
  }
}

}  // namespace
}  // namespace eng::test
