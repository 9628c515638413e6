/*
 * Draws known scenes through the display, takes screenshots and compares single pixels or whole
 * files. build lays out one scene with many ways of drawing, and the first test checks pixels at
 * coordinates that follow from that layout, so the two must change together. The same scene drawn
 * by a second renderer must give the same file. The last tests open a tall and a wide window to
 * check where the content and the bands around it land.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "display_support.hpp"
#include "support/file_bytes.hpp"

namespace eng::test {
namespace {

const Color kBackground = Color::rgba(10, 20, 30);

// Compares red, green and blue but not alpha. The default tolerance of 1 leaves room for rounding;
// 0 asks for the exact colour.
void expectColor(const Picture& p, int x, int y, Color want, int tolerance = 1) {
  const Color got = p.at(x, y);
  EXPECT_LE(std::abs(got.r - want.r), tolerance) << "r at " << x << "," << y << " is " << int(got.r);
  EXPECT_LE(std::abs(got.g - want.g), tolerance) << "g at " << x << "," << y << " is " << int(got.g);
  EXPECT_LE(std::abs(got.b - want.b), tolerance) << "b at " << x << "," << y << " is " << int(got.b);
}

// c over the background at opacity a.
Color over(Color c, double a) {
  // White at 0.5 over the background's red of 10 gives 127.5 + 5 = 132.5, rounded to 133.
  auto mix = [a](int s, int d) { return int(std::lround(s * a + d * (1 - a))); };
  return Color::rgba(mix(c.r, kBackground.r), mix(c.g, kBackground.g), mix(c.b, kBackground.b));
}

class RenderScene : public DisplayTest {
 protected:
  // A small scene exercising each way of drawing; positions are checked below.
  void build(Display& d) {
    writePng(dir() / "art/halves.png", 20, 10,
             [](int x, int) { return x < 10 ? Color::rgba(0, 255, 0) : Color::rgba(0, 0, 255); });
    writeSolidPng(dir() / "art/white.png", 20, 20, Color::rgba(255, 255, 255));
    d.setBackgroundColor(kBackground);

    // The centre is (150, 150), so once turned it covers x 130 to 170 and y 50 to 250.
    auto turned = d.newRect(50, 130, 200, 40);
    turned->setFillColor(Color::rgba(255, 0, 0));
    turned->setRotation(90);

    auto mirrored = d.newImage("art/halves.png", 300, 100);
    // The flip is about the picture's own centre, so it still fills x 300 to 320.
    mirrored->setXScale(-1);

    auto tinted = d.newImage("art/white.png", 400, 100);
    tinted->setFillColor(Color::rgba(255, 128, 0));

    d.newRect(50, 300, 40, 40)->setAlpha(0.5);
    auto faded = d.newGroup();
    faded->setAlpha(0.5);
    // 0.5 * 0.5 leaves a quarter of the white over the background.
    d.newRect(120, 300, 40, 40, faded.get())->setAlpha(0.5);

    d.newRect(200, 300, 40, 40)->setFillColor(Color::rgba(100, 0, 0));
    // Added to the rect below it: (100, 0, 0) + (0, 100, 0) = (100, 100, 0).
    auto added = d.newRect(200, 300, 40, 40);
    added->setFillColor(Color::rgba(0, 100, 0));
    added->setBlendMode(BlendMode::Add);
    d.newRect(250, 300, 40, 40)->setFillColor(Color::rgba(255, 128, 0));
    // Multiplied channel by channel over 255: red 255 * 128 / 255 = 128, green 128 * 255 / 255 =
    // 128, and blue stays 0.
    auto multiplied = d.newRect(250, 300, 40, 40);
    multiplied->setFillColor(Color::rgba(128, 255, 255));
    multiplied->setBlendMode(BlendMode::Multiply);

    // Three ways to draw nothing: a hidden rect, a rect at alpha 0, and a rect that is itself
    // visible inside a hidden group.
    d.newRect(300, 300, 40, 40)->setVisible(false);
    d.newRect(350, 300, 40, 40)->setAlpha(0);
    auto hidden = d.newGroup();
    hidden->setVisible(false);
    d.newRect(400, 300, 40, 40, hidden.get());

    auto outlined = d.newRect(450, 300, 60, 60);
    outlined->setFillColor(Color::rgba(0, 0, 0, 0));
    outlined->setStrokeColor(Color::rgba(255, 255, 0));
    outlined->setStrokeWidth(4);

    auto under = d.newRect(50, 400, 40, 40);
    under->setFillColor(Color::rgba(0, 0, 255));
    auto top = d.newRect(70, 400, 40, 40);
    top->setFillColor(Color::rgba(0, 255, 255));
    auto lowered = d.newRect(150, 400, 40, 40);
    lowered->setFillColor(Color::rgba(0, 0, 255));
    d.newRect(170, 400, 40, 40)->setFillColor(Color::rgba(0, 255, 255));
    // Raised after the cyan rect was added, so blue shows where the two overlap, x 170 to 190.
    lowered->toFront();

    d.newCircle(100, 800, 30)->setFillColor(Color::rgba(0, 200, 0));
    auto rounded = d.newRoundedRect(200, 770, 100, 60, 20);
    rounded->setFillColor(Color::rgba(200, 0, 200));
    auto line = d.newLine(350, 800, 450, 800);
    line->setStrokeColor(Color::rgba(255, 0, 255));
    line->setStrokeWidth(6);
  }
};

TEST_F(RenderScene, PixelsLandWhereTheDisplayListPutsThem) {
  build(display());
  const auto p = shot();
  ASSERT_TRUE(p->loaded());

  expectColor(*p, 5, 5, kBackground, 0);
  // Rotated 90: the 200 x 40 bar stands upright about its centre (150, 150).
  expectColor(*p, 150, 55, Color::rgba(255, 0, 0), 0);
  expectColor(*p, 150, 245, Color::rgba(255, 0, 0), 0);
  expectColor(*p, 60, 150, kBackground, 0);
  expectColor(*p, 240, 150, kBackground, 0);
  // Mirrored: the left column shows what was the right half.
  expectColor(*p, 302, 105, Color::rgba(0, 0, 255), 0);
  expectColor(*p, 317, 105, Color::rgba(0, 255, 0), 0);
  // Tinted white picture takes the tint.
  expectColor(*p, 410, 110, Color::rgba(255, 128, 0));
  // Alpha, and group alpha multiplying down.
  expectColor(*p, 70, 320, over(Color::rgba(255, 255, 255), 0.5), 2);
  expectColor(*p, 140, 320, over(Color::rgba(255, 255, 255), 0.25), 2);
  // Blend modes.
  expectColor(*p, 220, 320, Color::rgba(100, 100, 0), 1);
  expectColor(*p, 270, 320, Color::rgba(128, 128, 0), 2);
  // Hidden, transparent and inside a hidden group: nothing.
  expectColor(*p, 320, 320, kBackground, 0);
  expectColor(*p, 370, 320, kBackground, 0);
  expectColor(*p, 420, 320, kBackground, 0);
  // Outline on the edge, clear inside.
  expectColor(*p, 450, 330, Color::rgba(255, 255, 0), 0);
  expectColor(*p, 509, 330, Color::rgba(255, 255, 0), 0);
  expectColor(*p, 480, 330, kBackground, 0);
  // Painter's order, and toFront.
  expectColor(*p, 80, 420, Color::rgba(0, 255, 255), 0);
  expectColor(*p, 180, 420, Color::rgba(0, 0, 255), 0);
  // Circle, rounded corners, thick line.
  expectColor(*p, 100, 800, Color::rgba(0, 200, 0), 0);
  // 27 across and 27 down from the centre is about 38 away, outside the radius of 30.
  expectColor(*p, 73, 773, kBackground, 0);
  expectColor(*p, 250, 800, Color::rgba(200, 0, 200), 0);
  // The corner's arc has its centre at (220, 790) and a radius of 20: (202, 772) is about 25 away
  // and clear, while (215, 772) is about 19 away and filled.
  expectColor(*p, 202, 772, kBackground, 0);
  expectColor(*p, 215, 772, Color::rgba(200, 0, 200), 0);
  expectColor(*p, 400, 800, Color::rgba(255, 0, 255), 0);
  // A width of 6 about y 800 covers 797 to 803.
  expectColor(*p, 400, 806, kBackground, 0);
}

using test_support::bytesOf;

TEST_F(RenderScene, ScreenshotsAreByteIdenticalAcrossRendersAndRenderers) {
  build(display());
  auto text = display().newText({.text = "Same every time", .left = 40, .top = 600, .fontSize = 30});
  shot("a.png");
  shot("b.png");

  auto again = Renderer::createHeadless(640, 960);
  Display other(*again);
  // This Display is separate from the fixture's, so it is given its own picture folder and font
  // before build and newText use them.
  other.setResourceRoot(dir());
  other.fonts().setDefaultFile(kDejaVu);
  build(other);
  other.newText({.text = "Same every time", .left = 40, .top = 600, .fontSize = 30});
  other.render();
  ASSERT_TRUE(again->saveScreenshot((dir() / "c.png").string()));

  const std::string a = bytesOf(dir() / "a.png");
  // Keeps empty files from passing as identical ones.
  EXPECT_GT(a.size(), 100u);
  EXPECT_EQ(a, bytesOf(dir() / "b.png"));
  EXPECT_EQ(a, bytesOf(dir() / "c.png"));
}

TEST_F(RenderScene, LetterboxPlacesContentInTheMiddleOfATallWindow) {
  open(720, 1560);  // 1.125 pixels per unit, 240 pixel bands above and below
  display().setBackgroundColor(kBackground);
  display().newRect(0, 0, 640, 960);
  const Screen& s = display().screen();
  // The screen's origin lies above the content, at y -240 / 1.125 = -213.33, so this square sits
  // in the window's top left corner, about 11 pixels wide.
  auto corner = display().newRect(s.screenOriginX(), s.screenOriginY(), 10, 10);
  corner->setFillColor(Color::rgba(255, 0, 0));
  const auto p = shot();
  ASSERT_EQ(p->height(), 1560);
  expectColor(*p, 4, 4, Color::rgba(255, 0, 0), 0);
  expectColor(*p, 360, 236, kBackground, 0);
  expectColor(*p, 360, 243, Color::rgba(255, 255, 255), 0);
  // The content ends at pixel 240 + 960 * 1.125 = 1320, between this check and the next.
  expectColor(*p, 360, 1317, Color::rgba(255, 255, 255), 0);
  expectColor(*p, 360, 1323, kBackground, 0);
  // 640 units at 1.125 fill all 720 pixels, so there is no band at the sides.
  expectColor(*p, 2, 700, Color::rgba(255, 255, 255), 0);
}

TEST_F(RenderScene, WideWindowsGetBandsLeftAndRight) {
  // The height sets the scale: 1080 / 960 = 1.125 is less than 1920 / 640 = 3, so 640 units take
  // 720 pixels.
  open(1920, 1080);
  display().setBackgroundColor(kBackground);
  display().newRect(0, 0, 640, 960);
  const auto p = shot();
  // 720 pixels of content between bands of 600.
  expectColor(*p, 595, 540, kBackground, 0);
  expectColor(*p, 605, 540, Color::rgba(255, 255, 255), 0);
  expectColor(*p, 1315, 540, Color::rgba(255, 255, 255), 0);
  expectColor(*p, 1325, 540, kBackground, 0);
}

}  // namespace
}  // namespace eng::test
