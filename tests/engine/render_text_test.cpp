/*
 * These tests draw texts through the display, take a screenshot and read the result back as
 * pixels. Most of them reduce a picture to the box and count of its lit pixels, which they compare
 * with the size the text object reports or with the ink of a second text. Ink is told from
 * background by colour alone, so the background has to be black and other objects must be hidden
 * or removed before a shot. Texts that are changed in place are held against freshly made ones,
 * first pixel by pixel and then, for counters, within a small slack.
 */
#include <string>
#include <vector>

#include "display_support.hpp"

namespace eng::test {
namespace {

// The box around pixels that differ from black, in window pixels.
struct Lit {
  // With nothing lit the box stays inside out: xMin and yMin are 2^30, xMax and yMax are -1. Such
  // a box passes "not left of" and "not right of" checks, so tests that rely on those assert the
  // count first.
  int count = 0;
  int xMin = 1 << 30, yMin = 1 << 30, xMax = -1, yMax = -1;
  Color brightest{0, 0, 0, 0};
};

// Both ends of the box are inclusive: a single lit pixel at x 7 gives xMin = xMax = 7, a span of
// 0.
Lit litPixels(const Picture& p) {
  Lit lit;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const Color c = p.at(x, y);
      // Alpha is left out, and the faintest smoothed edge pixel counts as ink.
      if (c.r + c.g + c.b == 0) continue;
      ++lit.count;
      lit.xMin = std::min(lit.xMin, x);
      lit.yMin = std::min(lit.yMin, y);
      lit.xMax = std::max(lit.xMax, x);
      lit.yMax = std::max(lit.yMax, y);
      // Edge pixels blend with the black behind them and sum lower than fully covered ones, so the
      // brightest pixel carries the text's own colour. On a tie the first one found stays.
      if (c.r + c.g + c.b > lit.brightest.r + lit.brightest.g + lit.brightest.b) lit.brightest = c;
    }
  }
  return lit;
}

class RenderText : public DisplayTest {};

TEST_F(RenderText, DrawsInsideItsMeasuredBoxInItsColour) {
  auto t = display().newText({.text = "Hello", .left = 100, .top = 200, .fontSize = 40});
  t->setFillColor(Color::rgba(255, 255, 0));
  const Lit lit = litPixels(*shot());
  ASSERT_GT(lit.count, 200);
  const Bounds b = t->contentBounds();
  // Pixels and units are compared directly, which holds only while one unit is one window pixel;
  // the dense screen test has to scale by 2.
  EXPECT_GE(lit.xMin, b.xMin);
  EXPECT_LE(lit.xMax, b.xMax);
  EXPECT_GE(lit.yMin, b.yMin);
  EXPECT_LE(lit.yMax, b.yMax);
  // The ink spans most of the measured width.
  EXPECT_GT(lit.xMax - lit.xMin, 0.8 * b.width());
  EXPECT_EQ(lit.brightest, Color::rgba(255, 255, 0));
}

TEST_F(RenderText, ChangedTextIsDrawnAnew) {
  auto t = display().newText({.text = "i", .left = 10, .top = 10, .fontSize = 40});
  const Lit narrow = litPixels(*shot("a.png"));
  t->setText("WWWW");
  const Lit wide = litPixels(*shot("b.png"));
  EXPECT_GT(wide.xMax - wide.xMin, 4 * (narrow.xMax - narrow.xMin));
  t->setText("");
  EXPECT_EQ(t->width(), 0);
  // Nothing lit also shows that the ink of the earlier "WWWW" is gone.
  EXPECT_EQ(litPixels(*shot("c.png")).count, 0);
}

// A text with room kept draws each text it is changed to exactly as a text
// made with that text draws it, into the texture it was made with.
TEST_F(RenderText, TextsWithRoomRedrawInPlaceWhatANewTextWouldDraw) {
  struct Case {
    const char* name;
    int windowWidth;
    TextOptions options;
    std::vector<std::string> texts;
  };
  // The room is as long as the longest text tried, "12345 ft", so each change has to fit the
  // texture made at the start.
  const TextOptions line{
      .text = {}, .left = 33, .top = 40, .fontSize = 32, .align = TextAlign::Right, .room = "99999 ft"};
  const TextOptions box{.text = {},
                        .left = 20,
                        .top = 300,
                        .width = 365,
                        .height = 60,
                        .fontSize = 26,
                        .align = TextAlign::Center,
                        .room = std::string(96, ' ')};
  const Case cases[] = {
      {"a line", 640, line, {"12345 ft", "7 ft", "", "301 ft"}},
      {"a line on a dense screen", 1280, line, {"12345 ft", "7 ft"}},
      {"a box",
       640,
       box,
       {"A hint that wraps over two lines or more", "Short", "Three lines of it: one two three four five six"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.windowWidth, c.windowWidth * 3 / 2);
    TextOptions first = c.options;
    // This differs from each text tried below, so even the first setText is a real change.
    first.text = "0 ft";
    auto kept = display().newText(first);
    // Taken before any paint, this is the figure each later change must leave as it is, the change
    // to an empty text included.
    const std::size_t bytes = display().textureMemory();
    EXPECT_GT(bytes, 0U) << "made before its first paint";
    for (const std::string& text : c.texts) {
      kept->setText(text);
      const auto changed = shot("changed.png");
      // Only one of the two texts may show in each picture, or their ink would mix.
      kept->setVisible(false);
      TextOptions fresh = c.options;
      fresh.text = text;
      fresh.room.clear();
      auto made = display().newText(fresh);
      // The kept text was placed while it read "0 ft". Giving the fresh one the same position
      // leaves only the drawing itself to differ.
      made->setPosition(kept->x(), kept->y());
      const auto expected = shot("made.png");
      // The stage and this handle both let go before the memory check below, so that a texture of
      // the fresh text cannot count in it.
      made->removeSelf();
      made.reset();
      kept->setVisible(true);
      int differ = 0;
      for (int y = 0; y < changed->height(); ++y) {
        for (int x = 0; x < changed->width(); ++x) differ += changed->at(x, y) != expected->at(x, y);
      }
      EXPECT_EQ(differ, 0) << text;
      EXPECT_EQ(display().textureMemory(), bytes) << text;
    }
  }
}

// A counter, drawn from pieces drawn once, shows each value where and as wide
// as a fresh line of it, within a pixel; a value that no pieces make is drawn
// as a fresh line exactly.
TEST_F(RenderText, CountersDrawEachValueWhereAFreshLineWould) {
  struct Case {
    const char* name;
    int windowWidth;
    std::string font;
  };
  const Case cases[] = {
      {"plain", 640, Fonts::kSystem}, {"bold", 640, "Bold"}, {"a dense screen", 1280, Fonts::kSystem}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.windowWidth, c.windowWidth * 3 / 2);
    // Registered after open in each round and before the text is made, because a font name that is
    // not known falls back to the default font and the bold case would then test nothing new.
    display().fonts().registerFont("Bold", kDejaVuBold);
    const TextOptions options{.text = "0 ft",
                              .left = 33,
                              .top = 40,
                              .font = c.font,
                              .fontSize = 32,
                              .align = TextAlign::Right,
                              .room = "99999 ft",
                              .counter = true};
    auto counter = display().newText(options);
    for (const std::string value : {"12345 ft", "7 ft", "", "90210 ft", "n/a ft"}) {
      counter->setText(value);
      const Lit drawn = litPixels(*shot());
      counter->setVisible(false);
      TextOptions fresh = options;
      fresh.text = value;
      fresh.room.clear();
      fresh.counter = false;
      auto line = display().newText(fresh);
      line->setPosition(counter->x(), counter->y());
      const Lit expected = litPixels(*shot());
      // The handle still holds the line after it leaves the stage, so its width can be read below.
      line->removeSelf();
      counter->setVisible(true);
      const bool pieces = value != "n/a ft";
      // The slack is one unit of width and two pixels at each ink edge, which is one unit on the
      // dense screen. For "n/a ft" it is 0, so the match must be exact. The empty value passes
      // too, since both pictures give the same inside-out box.
      const double slack = pieces ? 1 : 0;
      EXPECT_NEAR(counter->width(), line->width(), slack) << value;
      EXPECT_NEAR(drawn.xMin, expected.xMin, 2 * slack) << value;
      EXPECT_NEAR(drawn.xMax, expected.xMax, 2 * slack) << value;
      EXPECT_EQ(drawn.yMin, expected.yMin) << value;
      EXPECT_EQ(drawn.yMax, expected.yMax) << value;
      // One pixel in twenty may differ, rounded down: 1000 lit pixels allow 50, fewer than 20
      // allow none.
      EXPECT_NEAR(drawn.count, expected.count, pieces ? expected.count / 20 : 0) << value;
    }
  }
}

TEST_F(RenderText, DenseScreensDrawSharpTextOverTheSameBox) {
  open(1280, 1920);  // two pixels per unit
  auto t = display().newText({.text = "Hello", .left = 100, .top = 200, .fontSize = 40});
  const Lit lit = litPixels(*shot());
  const Bounds b = t->contentBounds();
  EXPECT_GE(lit.xMin, 2 * b.xMin);
  // The box's right edge in pixels is twice its units, and the 2 added allows one unit of
  // overhang.
  EXPECT_LE(lit.xMax, 2 * b.xMax + 2);
  EXPECT_GT(lit.xMax - lit.xMin, 2 * 0.8 * b.width());
  EXPECT_LE(lit.yMax, 2 * b.yMax + 2);
}

TEST_F(RenderText, FontNamesFallBackToTheDefaultFile) {
  display().fonts().registerFont("Bold", kDejaVuBold);
  display().fonts().registerFont("Broken", dir() / "fonts/none.ttf");
  auto plain = display().newText({.text = "Width test", .fontSize = 30});
  auto unknown = display().newText({.text = "Width test", .font = "NoSuchFont", .fontSize = 30});
  auto broken = display().newText({.text = "Width test", .font = "Broken", .fontSize = 30});
  auto bold = display().newText({.text = "Width test", .font = "Bold", .fontSize = 30});
  // Without this, the equal widths below would also hold if all three texts measured 0.
  EXPECT_GT(plain->width(), 50);
  EXPECT_EQ(unknown->width(), plain->width());
  EXPECT_EQ(broken->width(), plain->width());
  EXPECT_GT(bold->width(), plain->width());
}

TEST_F(RenderText, WrappedTextKeepsItsBoxAndAlignsItsLines) {
  const std::string words = "one two three four five six seven eight nine ten";
  // No height is given, so the height follows the number of lines, as the shorter text below
  // shows.
  auto wrapped = display().newText({.text = words, .left = 0, .top = 0, .width = 200, .fontSize = 26});
  auto single = display().newText({.text = "one", .fontSize = 26});
  EXPECT_DOUBLE_EQ(wrapped->width(), 200);
  EXPECT_GE(wrapped->height(), 3 * single->height());
  const double tall = wrapped->height();
  wrapped->setText("one two");
  EXPECT_DOUBLE_EQ(wrapped->height(), single->height());
  EXPECT_LT(wrapped->height(), tall);
  // These must leave the stage, or their ink would show in the alignment shots below.
  wrapped->removeSelf();
  single->removeSelf();

  auto boxed = display().newText({.text = words, .left = 0, .top = 0, .width = 365, .height = 60, .fontSize = 26});
  EXPECT_DOUBLE_EQ(boxed->height(), 60);
  EXPECT_DOUBLE_EQ(boxed->width(), 365);
  boxed->removeSelf();

  struct Case {
    TextAlign align;
    double inkLeftMin;
    double inkRightMax;
  };
  // "Hi" in a 400 wide box from x 100: ink near the left edge, the middle or
  // the right edge.
  for (const Case c :
       {Case{TextAlign::Left, 100, 200}, Case{TextAlign::Center, 250, 350}, Case{TextAlign::Right, 400, 500}}) {
    auto t = display().newText({.text = "Hi", .left = 100, .top = 100, .width = 400, .fontSize = 30, .align = c.align});
    const Lit lit = litPixels(*shot());
    EXPECT_GE(lit.xMin, c.inkLeftMin) << int(c.align);
    EXPECT_LE(lit.xMax, c.inkRightMax) << int(c.align);
    EXPECT_LE(lit.yMax, 100 + t->height());
    t->removeSelf();
  }
}

TEST_F(RenderText, ABoxHeightCutsOffLinesBelowIt) {
  auto t = display().newText({.text = "one two three four five six seven eight",
                              .left = 50,
                              .top = 50,
                              .width = 120,
                              .height = 40,
                              .fontSize = 30});
  const Lit lit = litPixels(*shot());
  // An empty picture has yMax -1 and would pass the next check.
  ASSERT_GT(lit.count, 0);
  // The box ends at 50 + 40 = 90, though the words need more lines than that at this width.
  EXPECT_LE(lit.yMax, 90);
  EXPECT_DOUBLE_EQ(t->contentBounds().yMax, 90);
}

}  // namespace
}  // namespace eng::test
