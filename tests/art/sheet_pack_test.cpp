// Where the packer puts pictures: layouts worked out by hand, then every sheet
// of the catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "art/sheet_pack.hpp"

namespace {

using eng::SheetPoint;
using eng::SheetRect;
using rw::art::kMaxSheetSide;
using rw::art::kSheetGap;
using rw::art::PackItem;

bool keepApart(const SheetRect& a, const SheetRect& b) {
  return a.x + a.width + kSheetGap <= b.x || b.x + b.width + kSheetGap <= a.x || a.y + a.height + kSheetGap <= b.y ||
         b.y + b.height + kSheetGap <= a.y;
}

eng::SheetSize extentOf(const std::vector<SheetRect>& rects) {
  eng::SheetSize e;
  for (const SheetRect& r : rects) {
    e.width = std::max(e.width, r.x + r.width);
    e.height = std::max(e.height, r.y + r.height);
  }
  return e;
}

PackItem loose(int w, int h) { return {{w, h}, std::nullopt}; }
PackItem pinnedAt(int x, int y, int w, int h) { return {{w, h}, SheetPoint{x, y}}; }

struct Layout {
  const char* what;
  std::vector<PackItem> items;
  std::vector<SheetRect> expected;
};

const Layout kLayouts[] = {
    {"a picture fits the room left of a pin, the gap exactly kept",
     {pinnedAt(12, 0, 10, 10), loose(10, 10)},
     {{12, 0, 10, 10}, {0, 0, 10, 10}}},
    {"one pixel short of that room, it goes beyond the pin",
     {pinnedAt(11, 0, 10, 10), loose(10, 10)},
     {{11, 0, 10, 10}, {23, 0, 10, 10}}},
    // Beside the pin the picture would make a larger image than below it.
    {"a row opens below a pin that leaves it no room",
     {pinnedAt(0, 0, 1000, 1500), loose(1000, 500)},
     {{0, 0, 1000, 1500}, {0, 1502, 1000, 500}}},
    // A second row right under the first would lose the pin's width, and the
    // third picture would find no room within the limit.
    {"a row opens below a pin reaching just into it",
     {pinnedAt(0, 0, 1000, 1002), loose(1000, 1000), loose(1000, 1000), loose(1000, 1000)},
     {{0, 0, 1000, 1002}, {1002, 0, 1000, 1000}, {0, 1004, 1000, 1000}, {1002, 1004, 1000, 1000}}},
    {"pictures larger than half the limit still share it",
     {loose(1000, 1000), loose(1000, 1000), loose(1000, 1000), loose(1000, 1000)},
     {{0, 0, 1000, 1000}, {1002, 0, 1000, 1000}, {0, 1002, 1000, 1000}, {1002, 1002, 1000, 1000}}},
};

TEST(SheetPack, SmallLayoutsComeOutAsWorkedOut) {
  for (const Layout& layout : kLayouts) {
    EXPECT_EQ(rw::art::packPictures(layout.items), layout.expected) << layout.what;
  }
}

TEST(SheetPack, PicturesThatCannotFitAreRefused) {
  const std::vector<std::vector<PackItem>> refused = {
      {loose(kMaxSheetSide + 1, 10)},
      {loose(10, kMaxSheetSide + 1)},
      {pinnedAt(kMaxSheetSide - 9, 0, 10, 10)},
      {loose(1000, 1000), loose(1000, 1000), loose(1000, 1000), loose(1000, 1000), loose(1000, 1000)},
  };
  for (const auto& items : refused) {
    EXPECT_THROW(rw::art::packPictures(items), std::invalid_argument) << items.size() << " pictures";
  }
}

// The pictures the game's documents print at fixed places; no other picture of
// a sheet may move there or crowd them.
struct Sheet {
  const char* name;
  std::vector<SheetRect> printed;
};

const Sheet kSheets[] = {
    {"art.player.Van_Sprite_Sheet_Small", {{640, 510, 106, 236}, {238, 0, 238, 271}}},
    {"art.player.Sedan_Sprite_Sheet_Small", {}},
    {"art.player.Sportscar_Sprite_Sheet_Small", {}},
    {"art.player.Tire_Sprite_Sheet_Small", {{0, 0, 112, 168}, {112, 0, 112, 168}}},
    {"art.player.Smoke_Sprite_Sheet", {}},
    {"art.obstacles.Coin_Sprite_Sheet", {{142, 0, 82, 76}}},
    {"art.obstacles.trash", {{466, 244, 40, 91}}},
    {"art.obstacles.dumper@0_75", {{531, 0, 177, 165}, {1416, 0, 92, 134}}},
    {"art.ui.rainGauge.waterdrops.waterdrops", {}},
    {"art.ui.rainGauge.waterdrop_splashes.waterdropSplashes", {}},
};

std::vector<SheetRect> distinctPictures(const eng::SheetDef& def) {
  std::vector<SheetRect> rects;
  for (const eng::FrameRecord& r : def.frameList()) {
    if (std::find(rects.begin(), rects.end(), r.textureRect) == rects.end()) rects.push_back(r.textureRect);
  }
  return rects;
}

bool printed(const Sheet& sheet, const SheetRect& r) {
  return std::find(sheet.printed.begin(), sheet.printed.end(), r) != sheet.printed.end();
}

TEST(SheetPack, EverySheetKeepsItsPrintedPicturesAndTheGapAndFillsItsImage) {
  ASSERT_EQ(rw::art::sheetCatalogue().all().size(), std::size(kSheets));
  for (const Sheet& sheet : kSheets) {
    SCOPED_TRACE(sheet.name);
    const eng::SheetDef* def = rw::art::sheetCatalogue().find(sheet.name);
    ASSERT_NE(def, nullptr);
    const std::vector<SheetRect> rects = distinctPictures(*def);
    for (const SheetRect& p : sheet.printed) EXPECT_NE(std::find(rects.begin(), rects.end(), p), rects.end());
    // Printed pictures may touch one another; everything packed keeps the gap.
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        if (printed(sheet, rects[i]) && printed(sheet, rects[j])) continue;
        EXPECT_TRUE(keepApart(rects[i], rects[j])) << "pictures " << i << " and " << j;
      }
    }
    const eng::SheetSize extent = extentOf(rects);
    EXPECT_LE(extent.width, kMaxSheetSide);
    EXPECT_LE(extent.height, kMaxSheetSide);
    // Rows packed in load order at a fixed width left a quarter or more of
    // some images empty.
    long long drawn = 0;
    for (const SheetRect& r : rects) drawn += static_cast<long long>(r.width) * r.height;
    EXPECT_GE(static_cast<double>(drawn), 0.85 * extent.width * extent.height)
        << extent.width << " x " << extent.height;
  }
}

}  // namespace
