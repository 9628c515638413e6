// Sheet images hold every stored picture and nothing outside them.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "art/catalogue.hpp"
#include "art/sheet_pack.hpp"
#include "art_pixels.hpp"

namespace {

using art_test::Picture;

TEST(ArtSheetImages, RectanglesLieInsideTheImageAndCoverEverythingDrawn) {
  for (const eng::SheetDef& def : rw::art::sheetCatalogue().all()) {
    SCOPED_TRACE(def.name);
    const auto image = Picture::load(def.imagePath());
    ASSERT_TRUE(image.has_value());
    std::vector<bool> covered(static_cast<std::size_t>(image->width() * image->height()), false);
    for (const eng::FrameRecord& r : def.frameList()) {
      const eng::SheetRect t = r.textureRect;
      ASSERT_GE(t.x, 0);
      ASSERT_GE(t.y, 0);
      ASSERT_LE(t.x + t.width, image->width()) << r.name;
      ASSERT_LE(t.y + t.height, image->height()) << r.name;
      bool drawn = false;
      for (int y = t.y; y < t.y + t.height; ++y) {
        for (int x = t.x; x < t.x + t.width; ++x) {
          covered[static_cast<std::size_t>(y * image->width() + x)] = true;
          drawn = drawn || image->at(x, y).a > 0;
        }
      }
      EXPECT_TRUE(drawn) << r.name << " is blank";
    }
    int stray = 0;
    for (int y = 0; y < image->height(); ++y) {
      for (int x = 0; x < image->width(); ++x) {
        if (!covered[static_cast<std::size_t>(y * image->width() + x)] && image->at(x, y).a != 0) ++stray;
      }
    }
    EXPECT_EQ(stray, 0);
  }
}

TEST(ArtSheetImages, EachImageIsJustLargeEnoughForItsRectangles) {
  for (const eng::SheetDef& def : rw::art::sheetCatalogue().all()) {
    SCOPED_TRACE(def.name);
    const auto image = Picture::load(def.imagePath());
    ASSERT_TRUE(image.has_value());
    int right = 0;
    int bottom = 0;
    for (const eng::FrameRecord& r : def.frameList()) {
      right = std::max(right, r.textureRect.x + r.textureRect.width);
      bottom = std::max(bottom, r.textureRect.y + r.textureRect.height);
    }
    EXPECT_EQ(image->width(), right);
    EXPECT_EQ(image->height(), bottom);
    EXPECT_LE(std::max(image->width(), image->height()), rw::art::kMaxSheetSide);
  }
}

}  // namespace
