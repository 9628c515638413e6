/*
 * Checks how image files become images on a headless display: which density variant is loaded,
 * what size the image then has, and when its texture is shared, decoded and freed. The tests write
 * solid PNGs into the scratch folder, which is also the resource root, and load them by relative
 * path. The texture's width tells which file was chosen, and textureMemory() tells what is held.
 */
#include <string>

#include "display_support.hpp"

namespace eng::test {
namespace {

// Base, @2x and @0_5x files told apart by their pixel widths.
class DisplayImage : public DisplayTest {
 protected:
  // The tests compare the widths 40, 80 and 20, so these must stay distinct. Passing false leaves
  // out the half-size file to exercise the fallback.
  void writeVariants(bool withHalf = true) {
    writeSolidPng(dir() / "art/ui/btn.png", 40, 20, Color::rgba(255, 0, 0));
    writeSolidPng(dir() / "art/ui/btn@2x.png", 80, 40, Color::rgba(0, 255, 0));
    if (withHalf) writeSolidPng(dir() / "art/ui/btn@0_5x.png", 20, 10, Color::rgba(0, 0, 255));
  }
};

TEST_F(DisplayImage, VariantFollowsPixelsPerUnit) {
  writeVariants();
  struct Case {
    int w;
    int h;
    int expectedTextureWidth;
  };
  // Window sizes and their pixels per unit: 0.5, 0.7, 0.75, 1, 1.125
  // (a 720 x 1560 phone), 1.4, 1.5, 1.6875 (1080 x 2340), 2.
  for (const Case c :
       {Case{320, 480, 20}, Case{448, 672, 20}, Case{480, 720, 40}, Case{640, 960, 40}, Case{720, 1560, 40},
        Case{896, 1344, 40}, Case{960, 1440, 80}, Case{1080, 2340, 80}, Case{1280, 1920, 80}}) {
    // The cases bracket the switches between files: 0.7 still takes the half-size one and 0.75 the
    // base, 1.4 the base and 1.5 the double one.
    open(c.w, c.h);
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " ppu " << display().screen().pixelsPerUnit());
    auto img = display().newImageRect("art/ui/btn.png", 100, 50);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->texture()->width(), c.expectedTextureWidth);
    // The drawn size is the asked one whichever file it came from.
    EXPECT_DOUBLE_EQ(img->contentBounds().width(), 100);
  }
}

TEST_F(DisplayImage, MissingVariantFallsBackAndNaturalSizeUsesTheFileItself) {
  writeVariants(false);
  open(320, 480);
  EXPECT_EQ(display().newImageRect("art/ui/btn.png", 10, 10)->texture()->width(), 40);
  open(1280, 1920);
  // newImage keeps to the named file even at 2 pixels per unit, and its 40 x 20 pixels become its
  // size in content units.
  auto natural = display().newImage("art/ui/btn.png");
  ASSERT_NE(natural, nullptr);
  EXPECT_EQ(natural->texture()->width(), 40);
  EXPECT_DOUBLE_EQ(natural->width(), 40);
  EXPECT_DOUBLE_EQ(natural->height(), 20);
}

TEST_F(DisplayImage, MissingFileGivesNoImageAndInsertsNothing) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(display().newImage("art/none.png"), nullptr);
  EXPECT_EQ(display().newImageRect("art/none.png", 10, 10), nullptr);
  EXPECT_EQ(display().loadTexture("art/none.png"), nullptr);
  // A folder is not an image either.
  std::filesystem::create_directories(dir() / "art/dir.png");
  EXPECT_EQ(display().newImage("art/dir.png"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(display().stage()->numChildren(), 0u);
  display().render();
}

TEST_F(DisplayImage, TexturesAreSharedPerPathAndFreedWithTheirLastImage) {
  writeSolidPng(dir() / "art/a.png", 16, 8, Color::rgba(9, 9, 9));
  writeSolidPng(dir() / "art/b.png", 4, 4, Color::rgba(9, 9, 9));
  const std::size_t before = display().textureMemory();
  auto one = display().newImage("art/a.png");
  auto two = display().newImage("art/a.png");
  EXPECT_EQ(one->texture(), two->texture());
  EXPECT_EQ(display().textureMemory(), before) << "nothing decoded before it is drawn";
  display().render();
  // 16 x 8 pixels of 4 bytes are 512, counted once although two images use them.
  EXPECT_EQ(display().textureMemory() - before, 16u * 8 * 4);
  auto other = display().newImage("art/b.png");
  display().render();
  EXPECT_EQ(display().textureMemory() - before, 16u * 8 * 4 + 4 * 4 * 4);

  // The image must leave the stage and lose the test's handle before it goes. The second image
  // still holds the texture, so the total stays at 512 + 64.
  one->removeSelf();
  one.reset();
  EXPECT_EQ(display().textureMemory() - before, 16u * 8 * 4 + 4 * 4 * 4);
  two->removeSelf();
  two.reset();
  EXPECT_EQ(display().textureMemory() - before, 4u * 4 * 4);
}

TEST_F(DisplayImage, AnImageMayOutliveItsRenderer) {
  writeSolidPng(dir() / "art/a.png", 2, 2, Color::rgba(9, 9, 9));
  auto img = display().newImage("art/a.png");
  ASSERT_NE(img, nullptr);
  open(100, 100);  // the first renderer is gone
  EXPECT_EQ(img->texture()->width(), 2);
  // The texture is let go after its renderer was destroyed, so freeing it must not need that
  // renderer.
  img.reset();
}

}  // namespace
}  // namespace eng::test
