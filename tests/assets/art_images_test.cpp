// Every plain picture exists at its drawn or natural size; drawn ones also at
// exactly twice and half that size. World art joins up and turns cleanly.

#include <gtest/gtest.h>

#include <string>

#include "art_pixels.hpp"

namespace {

using art_test::Picture;
using art_test::Pixel;

enum class Kind { Drawn, Natural };

struct Image {
  const char* path;
  int width;
  int height;
  Kind kind;
};

// Drawn sizes are the sizes the game draws them at; natural sizes are our
// chosen pixel sizes, which layout and collisions use.
const Image kImages[] = {
    {"art/backgrounds/desert/desertStraight.png", 1024, 1024, Kind::Drawn},
    {"art/backgrounds/desert/desertTurn.png", 1024, 1024, Kind::Drawn},
    {"art/backgrounds/desert/desertDeadEnd_2.png", 1024, 1024, Kind::Drawn},
    {"art/backgrounds/desert/startLine.png", 1024, 328, Kind::Drawn},
    {"art/obstacles/start_end_graphic.png", 354, 20, Kind::Natural},
    {"art/obstacles/turningzone_tile.png", 354, 80, Kind::Drawn},
    {"art/obstacles/water.png", 190, 140, Kind::Natural},
    {"art/obstacles/tree.png", 300, 180, Kind::Natural},
    {"art/obstacles/streetlamp.png", 300, 100, Kind::Natural},
    {"art/deco/B-flood.png", 143, 315, Kind::Drawn},
    {"art/deco/B-hotdog.png", 153, 339, Kind::Drawn},
    {"art/deco/B-crooner.png", 143, 315, Kind::Drawn},
    {"art/deco/B-slots.png", 143, 425, Kind::Drawn},
    {"art/deco/B-welcome.png", 143, 315, Kind::Drawn},
    {"art/deco/B-pyramid.png", 143, 315, Kind::Drawn},
    {"art/deco/B-watchout.png", 143, 315, Kind::Drawn},
    {"art/deco/B-vegas.png", 212, 315, Kind::Drawn},
    {"art/deco/Building_Brick.png", 328, 410, Kind::Drawn},
    {"art/deco/Building_Cement.png", 340, 512, Kind::Drawn},
    {"art/deco/Fountain.png", 200, 200, Kind::Drawn},
    {"art/deco/palotree.png", 190, 210, Kind::Drawn},
    {"art/deco/TreeStandingUp.png", 128, 121, Kind::Drawn},
    {"art/deco/rocksred.png", 150, 123, Kind::Drawn},
    {"art/deco/lamp_post_upright.png", 150, 123, Kind::Drawn},
    {"art/player/flood.png", 700, 400, Kind::Natural},
    {"art/player/flood_top.png", 128, 80, Kind::Natural},
    {"art/ui/pauseBtnUp.png", 80, 80, Kind::Natural},
    {"art/ui/pauseBtnDn.png", 80, 80, Kind::Natural},
    {"art/ui/countdown_4.png", 331, 354, Kind::Drawn},
    {"art/ui/countdown_3.png", 331, 354, Kind::Drawn},
    {"art/ui/countdown_2.png", 331, 354, Kind::Drawn},
    {"art/ui/countdown_1.png", 331, 354, Kind::Drawn},
    {"art/ui/busPassIndicators/bus.png", 423, 165, Kind::Drawn},
    {"art/ui/towtruck_sprite.png", 312, 133, Kind::Drawn},
    {"art/ui/busPassIndicators/busPassLevel0.png", 132, 131, Kind::Drawn},
    {"art/ui/busPassIndicators/busPassLevel1.png", 132, 131, Kind::Drawn},
    {"art/ui/busPassIndicators/busPassLevel2.png", 132, 131, Kind::Drawn},
    {"art/ui/busPassIndicators/busPassLevel3.png", 132, 131, Kind::Drawn},
    {"art/ui/busPassIndicators/busPassLevel4.png", 132, 131, Kind::Drawn},
    {"art/ui/busPassIndicators/busPassLevel5.png", 132, 131, Kind::Drawn},
    {"art/ui/speedometer/speedometer.png", 104, 104, Kind::Drawn},
    {"art/ui/speedometer/pointer.png", 27, 85, Kind::Drawn},
    {"art/ui/rainGauge/raingauge.png", 103, 256, Kind::Drawn},
    {"art/ui/rainGauge/rain_cloud.png", 96, 58, Kind::Drawn},
    {"art/ui/mascot_base.png", 128, 128, Kind::Drawn},
    {"art/ui/fail_crash.png", 558, 459, Kind::Drawn},
    {"art/ui/fail_wipeout.png", 558, 459, Kind::Drawn},
    {"art/ui/fail_wrongturn.png", 558, 459, Kind::Drawn},
    {"art/ui/ui_score/score_bg.png", 206, 48, Kind::Drawn},
    {"art/ui/ui_score/score_coin.png", 40, 40, Kind::Natural},
};

std::string withSuffix(const std::string& path, const std::string& suffix) {
  return path.substr(0, path.size() - 4) + suffix + ".png";
}

Picture mustLoad(const std::string& path) {
  auto p = Picture::load(path);
  if (!p) throw std::runtime_error("cannot load " + path);
  return *p;
}

TEST(ArtImages, EachExistsAtItsSizeWithExactVariants) {
  for (const Image& img : kImages) {
    SCOPED_TRACE(img.path);
    const auto base = Picture::load(img.path);
    ASSERT_TRUE(base.has_value());
    EXPECT_EQ(base->width(), img.width);
    EXPECT_EQ(base->height(), img.height);
    const auto twice = Picture::load(withSuffix(img.path, "@2x"));
    const auto half = Picture::load(withSuffix(img.path, "@0_5x"));
    if (img.kind == Kind::Natural) {
      // A variant would change the size in units of a natural-size picture.
      EXPECT_FALSE(twice.has_value());
      EXPECT_FALSE(half.has_value());
      continue;
    }
    ASSERT_TRUE(twice.has_value());
    ASSERT_TRUE(half.has_value());
    EXPECT_EQ(twice->width(), 2 * img.width);
    EXPECT_EQ(twice->height(), 2 * img.height);
    EXPECT_EQ(half->width(), (img.width + 1) / 2);
    EXPECT_EQ(half->height(), (img.height + 1) / 2);
  }
}

const char* const kTiles[] = {
    "art/backgrounds/desert/desertStraight.png",
    "art/backgrounds/desert/desertTurn.png",
    "art/backgrounds/desert/desertDeadEnd_2.png",
};

TEST(ArtImages, TilesAreOpaqueToTheirEdgesWithSandCorners) {
  for (const char* tile : kTiles) {
    for (const char* suffix : {"", "@2x", "@0_5x"}) {
      SCOPED_TRACE(std::string(tile) + suffix);
      const Picture p = mustLoad(withSuffix(tile, suffix));
      const int w = p.width();
      const int h = p.height();
      for (int i = 0; i < w; ++i) {
        ASSERT_EQ(p.at(i, 0).a, 255);
        ASSERT_EQ(p.at(i, h - 1).a, 255);
        ASSERT_EQ(p.at(0, i).a, 255);
        ASSERT_EQ(p.at(w - 1, i).a, 255);
      }
      for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
        const Pixel c = p.at(x, y);
        EXPECT_TRUE(art_test::near(c, art_test::kSand, 0)) << x << "," << y;
      }
    }
  }
}

// Rows and columns along a tile side, as seen walking clockwise around it.
std::vector<Pixel> side(const Picture& p, char which) {
  std::vector<Pixel> out;
  const int n = p.width();
  for (int i = 0; i < n; ++i) {
    switch (which) {
      case 'N': out.push_back(p.at(i, 0)); break;
      case 'S': out.push_back(p.at(i, n - 1)); break;
      case 'E': out.push_back(p.at(n - 1, i)); break;
      default: out.push_back(p.at(0, i)); break;
    }
  }
  return out;
}

void expectJoin(const std::vector<Pixel>& a, const std::vector<Pixel>& b, const std::string& what) {
  ASSERT_EQ(a.size(), b.size());
  int off = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!art_test::near(a[i], b[i], 24)) ++off;
  }
  EXPECT_LE(off, 2) << what;
}

TEST(ArtImages, OpenSidesMatchTheStraightRoadSoRotatedCopiesJoin) {
  for (const char* suffix : {"", "@2x", "@0_5x"}) {
    const Picture straight = mustLoad(withSuffix(kTiles[0], suffix));
    const Picture turn = mustLoad(withSuffix(kTiles[1], suffix));
    const Picture dead = mustLoad(withSuffix(kTiles[2], suffix));
    const std::string s = suffix;
    expectJoin(side(straight, 'N'), side(straight, 'S'), "straight ends" + s);
    expectJoin(side(turn, 'S'), side(straight, 'S'), "turn south" + s);
    // Turned a quarter, the turn's east side lies where a straight's end does.
    expectJoin(side(turn, 'E'), side(straight, 'S'), "turn east" + s);
    expectJoin(side(dead, 'S'), side(straight, 'S'), "dead end south" + s);
    expectJoin(side(dead, 'E'), side(straight, 'S'), "dead end east" + s);
    expectJoin(side(dead, 'N'), side(straight, 'N'), "dead end arm" + s);
    // Closed sides are bare sand.
    for (const Pixel& px : side(turn, 'N')) ASSERT_TRUE(art_test::near(px, art_test::kSand, 0));
    for (const Pixel& px : side(turn, 'W')) ASSERT_TRUE(art_test::near(px, art_test::kSand, 0));
  }
}

TEST(ArtImages, StartLineMeetsTheBackgroundAndTheStartTile) {
  const Picture line = mustLoad("art/backgrounds/desert/startLine.png");
  const Picture straight = mustLoad("art/backgrounds/desert/desertStraight.png");
  for (int x = 0; x < line.width(); ++x) {
    // The road stops before the bottom edge, which hangs over bare background.
    ASSERT_TRUE(art_test::near(line.at(x, line.height() - 1), art_test::kSand, 0)) << x;
    ASSERT_EQ(line.at(x, 0).a, 255);
  }
  for (int y = 0; y < line.height(); ++y) {
    ASSERT_TRUE(art_test::near(line.at(0, y), art_test::kSand, 0));
    ASSERT_TRUE(art_test::near(line.at(line.width() - 1, y), art_test::kSand, 0));
  }
  // Its top row lies 848 units down the start tile and must look the same.
  std::vector<Pixel> top;
  std::vector<Pixel> under;
  for (int x = 0; x < line.width(); ++x) {
    top.push_back(line.at(x, 0));
    under.push_back(straight.at(x, 848));
  }
  expectJoin(top, under, "start line over the tile");
}

TEST(ArtImages, TurnZoneStripeIsMirrorSymmetric) {
  for (const char* suffix : {"", "@2x", "@0_5x"}) {
    const Picture p = mustLoad(withSuffix("art/obstacles/turningzone_tile.png", suffix));
    int asymmetric = 0;
    for (int y = 0; y < p.height(); ++y) {
      for (int x = 0; x < p.width() / 2; ++x) {
        if (!art_test::near(p.at(x, y), p.at(p.width() - 1 - x, y), 1)) ++asymmetric;
      }
    }
    EXPECT_EQ(asymmetric, 0) << suffix;
  }
}

bool anyOpaque(const Picture& p, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (p.at(x, y).a > 128) return true;
    }
  }
  return false;
}

TEST(ArtImages, PuddleReachesEverySideOfItsBounds) {
  const Picture p = mustLoad("art/obstacles/water.png");
  EXPECT_TRUE(anyOpaque(p, 0, 0, p.width(), 1));
  EXPECT_TRUE(anyOpaque(p, 0, p.height() - 1, p.width(), p.height()));
  EXPECT_TRUE(anyOpaque(p, 0, 0, 1, p.height()));
  EXPECT_TRUE(anyOpaque(p, p.width() - 1, 0, p.width(), p.height()));
}

TEST(ArtImages, FallenObstaclesCoverTheirHitBoxes) {
  // Tree: 130 x 100 at (-40, 10) from the centre; lamp: 256 x 50 at (0, 25).
  const Picture tree = mustLoad("art/obstacles/tree.png");
  const Picture lamp = mustLoad("art/obstacles/streetlamp.png");
  for (auto [x, y] : {std::pair{60, 60}, {160, 60}, {60, 140}, {160, 140}, {110, 100}}) {
    EXPECT_GT(tree.at(x, y).a, 128) << "tree " << x << "," << y;
  }
  for (int x = 30; x <= 270; x += 20) EXPECT_GT(lamp.at(x, 72).a, 128) << "lamp " << x;
}

TEST(ArtImages, GaugeWindowIsClearAndNeedleTurnsAboutItsCentre) {
  const Picture gauge = mustLoad("art/ui/rainGauge/raingauge.png");
  for (int y = 70; y < 240; y += 10) EXPECT_LT(gauge.at(51, y).a, 100) << y;
  const Pixel mark = gauge.at(51, 66);
  EXPECT_GT(mark.r, 180);
  EXPECT_LT(mark.g, 100);
  const Picture needle = mustLoad("art/ui/speedometer/pointer.png");
  EXPECT_GT(needle.at(13, 42).a, 200);  // hub
  EXPECT_GT(needle.at(13, 8).a, 128);   // tip at the top
  EXPECT_LT(needle.at(13, 80).a, 10);   // nothing at the bottom
}

}  // namespace
