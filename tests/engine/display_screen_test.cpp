/*
 * Checks the mapping between window units, drawable pixels and content units, where the content is
 * 640 x 960 units. A screen scales uniformly so that the kept area, by default the content, fits
 * whole, and centres it; the spare room shows as extra visible area with a negative origin. The
 * tests build screens from plain sizes, so most need no renderer; the last one goes through a
 * headless renderer and a display.
 */
#include <string>

#include "display_support.hpp"

namespace eng::test {
namespace {

TEST(DisplayScreen, LetterboxMetricsForManyWindows) {
  struct Case {
    std::string name;
    int w;
    int h;
    double ppu;
    double originX;
    double originY;
    double visibleW;
    double visibleH;
  };
  // At 1.125 pixels per unit the content is 1080 pixels tall, which leaves 240 above it, or 213.3
  // units. The denser phone has the same proportions and so the same margin.
  const double tallMargin = -(1560 - 960 * 1.125) / 2 / 1.125;  // about -213.3
  // The scale is the smaller of w / 640 and h / 960. For 1920 x 1080 these are 3 and 1.125, so
  // height decides and the spare width is split between the sides.
  for (const auto& c : std::vector<Case>{
           {"content size", 640, 960, 1, 0, 0, 640, 960},
           {"19.5:9 phone", 720, 1560, 1.125, 0, tallMargin, 640, 1560 / 1.125},
           {"19.5:9 phone, denser", 1080, 2340, 1.6875, 0, tallMargin, 640, 2340 / 1.6875},
           {"wide desktop window", 1920, 1080, 1.125, -(1920 - 720) / 2 / 1.125, 0, 1920 / 1.125, 960},
           {"small and exact", 320, 480, 0.5, 0, 0, 640, 960},
       }) {
    SCOPED_TRACE(c.name);
    const Screen s(c.w, c.h);
    EXPECT_DOUBLE_EQ(s.pixelsPerUnit(), c.ppu);
    EXPECT_NEAR(s.screenOriginX(), c.originX, 1e-9);
    EXPECT_NEAR(s.screenOriginY(), c.originY, 1e-9);
    EXPECT_NEAR(s.visibleWidth(), c.visibleW, 1e-9);
    EXPECT_NEAR(s.visibleHeight(), c.visibleH, 1e-9);
    // The window's corners map onto the visible area's corners.
    const Vec2 tl = s.windowToContent(0, 0);
    const Vec2 br = s.windowToContent(c.w, c.h);
    EXPECT_NEAR(tl.x, c.originX, 1e-9);
    EXPECT_NEAR(tl.y, c.originY, 1e-9);
    EXPECT_NEAR(br.x, c.originX + c.visibleW, 1e-9);
    EXPECT_NEAR(br.y, c.originY + c.visibleH, 1e-9);
  }
  EXPECT_NEAR(tallMargin, -213.333, 1e-3);
}

TEST(DisplayScreen, AKeptAreaFitsWholeCentredInTheWindowAndTouchesMapBack) {
  struct Case {
    std::string name;
    int w;
    int h;
    int pixelW;
    int pixelH;
    Bounds kept;
    double ppu;
    double originX;
    double originY;
  };
  // 900 / 960 gives 0.9375 pixels per unit, so the content takes 600 of the 800 pixels and 100 are
  // left on either side: 100 / 0.9375 = 320 / 3.
  const double third = 320.0 / 3;  // an 800 x 900 window's margin beside the content
  // This area is 853.3 units wide, so a 640-pixel window shows it at 0.75. That window then sees
  // 1280 units of height, 160 more than the area both above and below.
  const Bounds shownAt800x900{-third, 0, 640 + third, 960};
  for (const auto& c : std::vector<Case>{
           {"the content, as without one", 800, 900, 800, 900, kContentArea, 0.9375, -third, 0},
           {"a wider area in a narrower window", 640, 960, 640, 960, shownAt800x900, 0.75, -third, -160},
           {"the same through a denser window", 320, 480, 640, 960, shownAt800x900, 0.75, -third, -160},
           {"a taller area in a wide window", 1000, 680, 1000, 680, {0, -200, 640, 1160}, 0.5, -680, -200},
           {"an area off the content's centre", 500, 600, 500, 600, {100, 100, 300, 400}, 2, 75, 100},
       }) {
    SCOPED_TRACE(c.name);
    const Screen s(c.w, c.h, c.pixelW, c.pixelH, c.kept);
    EXPECT_DOUBLE_EQ(s.pixelsPerUnit(), c.ppu);
    EXPECT_NEAR(s.screenOriginX(), c.originX, 1e-9);
    EXPECT_NEAR(s.screenOriginY(), c.originY, 1e-9);
    const Affine toPixels = s.contentToPixels();
    const Vec2 centre = toPixels.apply({c.kept.centerX(), c.kept.centerY()});
    EXPECT_NEAR(centre.x, c.pixelW / 2.0, 1e-9);
    EXPECT_NEAR(centre.y, c.pixelH / 2.0, 1e-9);
    // Two opposite corners are enough, since the mapping only scales and shifts. The small slack
    // absorbs rounding at the edges.
    for (const Vec2 corner : {Vec2{c.kept.xMin, c.kept.yMin}, Vec2{c.kept.xMax, c.kept.yMax}}) {
      const Vec2 px = toPixels.apply(corner);
      EXPECT_GE(px.x, -1e-9);
      EXPECT_GE(px.y, -1e-9);
      EXPECT_LE(px.x, c.pixelW + 1e-9);
      EXPECT_LE(px.y, c.pixelH + 1e-9);
      // A touch where the corner is drawn lands on it.
      const Vec2 back = s.windowToContent(px.x * c.w / c.pixelW, px.y * c.h / c.pixelH);
      EXPECT_NEAR(back.x, corner.x, 1e-9);
      EXPECT_NEAR(back.y, corner.y, 1e-9);
    }
    const Bounds visible = s.visibleArea();
    EXPECT_NEAR(visible.width(), c.pixelW / c.ppu, 1e-9);
    EXPECT_NEAR(visible.height(), c.pixelH / c.ppu, 1e-9);
  }
}

TEST(DisplayScreen, HighDensityWindowsMapEventUnitsThroughDrawablePixels) {
  // A window of 360 x 780 units drawn with 720 x 1560 pixels.
  const Screen s(360, 780, 720, 1560);
  EXPECT_DOUBLE_EQ(s.pixelsPerUnit(), 1.125);
  const Vec2 centre = s.windowToContent(180, 390);
  EXPECT_NEAR(centre.x, 320, 1e-9);
  EXPECT_NEAR(centre.y, 480, 1e-9);
  const Affine m = s.contentToPixels();
  const Vec2 top = m.apply({0, 0});
  EXPECT_NEAR(top.x, 0, 1e-9);
  // The content's 1080 pixels are centred in 1560, so its top edge lies 240 pixels down.
  EXPECT_NEAR(top.y, 240, 1e-9);
}

TEST(DisplayScreen, HeadlessRendererReportsItsSizeAndDisplayKeepsTheBackground) {
  auto r = Renderer::createHeadless(720, 1560);
  ASSERT_NE(r, nullptr);
  Display d(*r);
  EXPECT_EQ(d.screen().pixelWidth(), 720);
  EXPECT_NEAR(d.screen().screenOriginY(), -213.333, 1e-3);
  d.setBackgroundColor(Color::rgba(1, 2, 3));
  // Refreshing the screen must carry the chosen background over.
  d.refreshScreen();
  EXPECT_EQ(d.screen().backgroundColor(), Color::rgba(1, 2, 3));
}

}  // namespace
}  // namespace eng::test
