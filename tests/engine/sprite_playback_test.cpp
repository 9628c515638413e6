#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_support.hpp"
#include "engine/sprite.hpp"
#include "input_support.hpp"
#include "support/scratch_dir.hpp"

namespace eng::test {
namespace {

// Four 10 x 10 pictures side by side, one colour each.
const Color kColours[] = {Color::rgba(255, 0, 0), Color::rgba(0, 255, 0), Color::rgba(0, 0, 255),
                          Color::rgba(255, 255, 0)};
const Color kBackground = Color::rgba(0, 0, 0);

FrameRecord frame(std::string name, int picture, SheetRect texture, SheetPoint placed) {
  texture.x += picture * 10;
  return {std::move(name), placed, texture, {10, 10}, texture.width < 10};
}

// "spin" plays its own four frames, repeating, 50 ms each. "pop" plays sheet
// frames 4 to 6 once, 100 ms each: the last of spin's, then its own two, the
// last a 5 x 5 picture in the source frame's bottom-right quarter. "pop" comes
// first in definition order but "spin" opens the sheet.
SheetDef blocks() {
  SheetSet pop{"pop", 4, 3, 10, SheetLoop::Once, 0, 0, {10, 10}, {0, 0, 10, 10}, {}};
  pop.frames = {frame("pop-1", 2, {0, 0, 10, 10}, {0, 0}), frame("pop-2", 3, {0, 0, 5, 5}, {5, 5})};
  SheetSet spin{"spin", 1, 4, 20, SheetLoop::Repeat, 2, -3, {10, 10}, {0, 0, 10, 10}, {}};
  for (int i = 0; i < 4; ++i) {
    spin.frames.push_back(frame("spin-" + std::to_string(i + 1), i, {0, 0, 10, 10}, {0, 0}));
  }
  return {"art.test.blocks@0_75", {"spin", "pop"}, {pop, spin}};
}

class SpritePlayback : public ::testing::Test {
 protected:
  void SetUp() override {
    writePng(folder.path() / "art/test/blocks@0_75.png", 40, 10, [](int x, int) { return kColours[x / 10]; });
    app = headlessApp(640, 960, folder.path());
    ASSERT_TRUE(app);
    app->display().setBackgroundColor(kBackground);
    sprites = std::make_unique<Sprites>(*app, registry);
  }

  void TearDown() override {
    sprites.reset();
    app.reset();
  }

  // Moves the app's clock to t ms.
  void runTo(double t) { app->tick(t - app->clock().now()); }

  // The colour drawn at content point (x, y).
  Color pixel(int x, int y) {
    const auto file = folder.path() / "shot.png";
    EXPECT_TRUE(app->saveScreenshot(file.string()));
    return Picture(file).at(x, y);
  }

  test_support::ScratchDir folder;
  SheetRegistry registry{{blocks()}};
  std::unique_ptr<App> app;
  std::unique_ptr<Sprites> sprites;
};

TEST_F(SpritePlayback, FramesFollowTheClockForRepeatingAndOnceSets) {
  struct Case {
    const char* set;
    double at;
    int frame;
  };
  const Case cases[] = {
      {"spin", 0, 1},    {"spin", 49, 1}, {"spin", 50, 2}, {"spin", 199, 4}, {"spin", 200, 1}, {"spin", 1234, 1},
      {"spin", 1260, 2}, {"pop", 0, 1},   {"pop", 99, 1},  {"pop", 100, 2},  {"pop", 250, 3},  {"pop", 5000, 3},
  };
  const std::optional<SpriteFactory> factory = sprites->newFactory("art.test.blocks@0_75");
  ASSERT_TRUE(factory);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.set) + " at " + std::to_string(c.at));
    const double start = app->clock().now();
    const Ref<Sprite> sprite = factory->newSprite();
    sprite->play(c.set);
    EXPECT_EQ(sprite->sequence(), c.set);
    runTo(start + c.at);
    EXPECT_EQ(sprite->frame(), c.frame);
  }

  // Sums of 60 Hz frames that land a hair short of a frame's start still reach it.
  const Ref<Sprite> sprite = factory->newSprite();
  sprite->play("spin");
  for (int i = 0; i < 3; ++i) app->tick();
  EXPECT_EQ(sprite->frame(), 2);
}

TEST_F(SpritePlayback, PauseHoldsTheFrameAndPlayResumesOrStartsTheDefault) {
  std::optional<SpriteFactory> factory = sprites->newFactory("art.test.blocks@0_75");
  ASSERT_TRUE(factory);
  const Ref<Sprite> sprite = factory->newSprite();
  // New: the default set (the one opening the sheet), paused on its first frame.
  EXPECT_EQ(sprite->sequence(), "spin");
  EXPECT_TRUE(sprite->isPaused());
  runTo(120);
  EXPECT_EQ(sprite->frame(), 1);

  sprite->play();
  EXPECT_FALSE(sprite->isPaused());
  runTo(180);  // 60 ms in
  sprite->pause();
  runTo(900);
  EXPECT_TRUE(sprite->isPaused());
  EXPECT_EQ(sprite->frame(), 2);
  sprite->play();
  runTo(940);  // 100 ms of play in all
  EXPECT_EQ(sprite->frame(), 3);
  sprite->play();  // already playing: goes on
  EXPECT_EQ(sprite->frame(), 3);

  sprite->play("pop");
  sprite->play("no such set");
  runTo(1040);
  EXPECT_EQ(sprite->sequence(), "pop");
  EXPECT_EQ(sprite->frame(), 2);
  sprite->play("pop");  // named again: from the start
  EXPECT_EQ(sprite->frame(), 1);
}

TEST_F(SpritePlayback, BoundsAndDrawingFollowTheFrameRecords) {
  const std::optional<SpriteFactory> factory = sprites->newFactory("art.test.blocks@0_75");
  ASSERT_TRUE(factory);
  const Ref<Sprite> sprite = factory->newSprite();
  app->stage()->insert(sprite);
  sprite->setPosition(100, 200);
  // "spin" puts its reference point 2 right of and 3 above the frame's centre.
  const Bounds b = sprite->contentBounds();
  EXPECT_EQ(b.xMin, 93);
  EXPECT_EQ(b.yMin, 198);
  EXPECT_EQ(b.xMax, 103);
  EXPECT_EQ(b.yMax, 208);

  sprite->play();
  runTo(60);
  EXPECT_EQ(pixel(95, 200), kColours[1]);

  // "pop" has no offsets; it shows spin's last picture, then its own.
  sprite->setPosition(300, 300);
  sprite->play("pop");
  runTo(170);
  EXPECT_EQ(pixel(297, 297), kColours[2]);
  runTo(500);
  EXPECT_EQ(sprite->contentBounds().xMin, 295);
  EXPECT_EQ(pixel(303, 303), kColours[3]);
  EXPECT_EQ(pixel(297, 297), kBackground);
}

TEST_F(SpritePlayback, DisposingTheFactoryLeavesItsSpritesSafeAndFreesTheImage) {
  const std::size_t before = app->display().textureMemory();
  std::optional<SpriteFactory> factory = sprites->newFactory("art.test.blocks@0_75");
  ASSERT_TRUE(factory);
  const Ref<Sprite> sprite = factory->newSprite();
  app->stage()->insert(sprite);
  sprite->setPosition(50, 50);
  sprite->play("spin");
  runTo(20);
  EXPECT_EQ(pixel(50, 50), kColours[0]);
  EXPECT_EQ(app->display().textureMemory(), before + 40 * 10 * 4);

  factory->dispose();
  factory->dispose();
  EXPECT_TRUE(factory->isDisposed());
  EXPECT_EQ(factory->newSprite(), nullptr);
  EXPECT_EQ(app->display().textureMemory(), before);
  sprite->play("pop");
  sprite->pause();
  runTo(500);
  EXPECT_FALSE(sprite->isReleased());
  EXPECT_EQ(sprite->sequence(), "");
  EXPECT_EQ(pixel(50, 50), kBackground);
  EXPECT_EQ(sprite->contentBounds().xMin, 43);
  sprite->removeSelf();
}

TEST_F(SpritePlayback, UnknownSheetsGiveNoFactoryAndMissingImagesDrawNothing) {
  EXPECT_FALSE(sprites->newFactory("art.test.nothing"));
  // "@0_75" is part of the name: no variant is looked for under another name.
  EXPECT_FALSE(sprites->newFactory("art.test.blocks"));

  std::filesystem::remove(folder.path() / "art/test/blocks@0_75.png");
  const std::optional<SpriteFactory> factory = sprites->newFactory("art.test.blocks@0_75");
  ASSERT_TRUE(factory);
  const Ref<Sprite> sprite = factory->newSprite();
  app->stage()->insert(sprite);
  sprite->setPosition(50, 50);
  sprite->play("spin");
  runTo(60);
  EXPECT_EQ(sprite->frame(), 2);
  EXPECT_EQ(pixel(50, 50), kBackground);
}

}  // namespace
}  // namespace eng::test
