// The menus', panels' and screens' pictures as the build writes them: every
// path at its size, the scaled copies of pictures drawn at a given size, and
// the size rules the screens' layouts lean on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art_pixels.hpp"

namespace {

enum class Sizing { Drawn, Natural };

struct Expected {
  const char* path;
  int width;
  int height;
  Sizing sizing;
  bool opaque = false;  // covers what lies behind it edge to edge
};

constexpr Sizing D = Sizing::Drawn;
constexpr Sizing N = Sizing::Natural;

const Expected kPictures[] = {
    // Title screen.
    {"art/ui/bgimage_1.png", 768, 1280, D, true},
    {"art/ui/ui_main/play.png", 290, 110, N},
    {"art/ui/ui_main/stats.png", 120, 80, N},
    {"art/ui/ui_main/objectives.png", 220, 80, N},
    {"art/ui/ui_main/upgrades.png", 220, 80, N},
    {"art/ui/ui_main/help.png", 90, 60, N},
    // Score panel and the screens that share its art.
    {"art/ui/ui_score/score_screen_bg.png", 768, 1280, D, true},
    {"art/ui/ui_score/score_bottom.png", 768, 145, D, true},
    {"art/ui/ui_score/hero.png", 250, 313, D},
    {"art/ui/ui_score/hero_bg.png", 651, 788, D},
    {"art/ui/ui_score/scoretext.png", 162, 59, D},
    {"art/ui/ui_score/single_run.png", 263, 64, D},
    {"art/ui/ui_score/lifetime.png", 201, 54, D},
    {"art/ui/ui_score/drive_again.png", 520, 110, N},
    {"art/ui/ui_score/menu.png", 120, 80, N},
    {"art/ui/ui_score/upgrades.png", 220, 80, N},
    {"art/ui/Fail_tree.png", 396, 284, D},
    {"art/ui/Fail_streetlamp.png", 396, 284, D},
    {"art/ui/Fail_puddle.png", 396, 284, D},
    {"art/ui/Fail_deadend.png", 396, 284, D},
    {"art/ui/Fail_wave.png", 396, 284, D},
    {"art/ui/Fail_wall.png", 396, 284, D},
    // Objectives screen.
    {"art/ui/ui_objectives/back.png", 120, 80, N},
    {"art/ui/ui_objectives/current_blue.png", 220, 80, N},
    {"art/ui/ui_objectives/complete_blue.png", 220, 80, N},
    {"art/ui/ui_objectives/current_gray.png", 220, 80, D},
    {"art/ui/ui_objectives/complete_gray.png", 220, 80, D},
    {"art/ui/ui_objectives/obj_blank.png", 64, 64, N},
    {"art/ui/ui_objectives/obj_check.png", 64, 64, N},
    {"art/ui/ui_objectives/obj_header.png", 768, 174, D},
    // Upgrades shop.
    {"art/ui/ui_upgrades/caution_top.png", 768, 364, D},
    {"art/ui/ui_upgrades/blank_btn.png", 170, 56, N},
    {"art/ui/ui_upgrades/minivan_select.png", 400, 260, N},
    {"art/ui/ui_upgrades/sedan_select.png", 400, 260, N},
    {"art/ui/ui_upgrades/sportscar_select.png", 400, 260, N},
    {"art/ui/ui_upgrades/equip_check.png", 56, 56, N},
    {"art/ui/ui_upgrades/powerup_empty.png", 48, 32, N},
    {"art/ui/ui_upgrades/powerup_filled.png", 48, 32, N},
    {"art/ui/ui_upgrades/tow_truck.png", 132, 131, N},
    // Tutorial and its pager.
    {"art/ui/tutorial1.png", 679, 888, D},
    {"art/ui/tutorial2.png", 679, 888, D},
    {"art/ui/tutorial3.png", 679, 888, D},
    {"art/ui/tut_arrow.png", 100, 80, D},
    {"art/ui/radio_off.png", 32, 32, N},
    {"art/ui/radio_on.png", 32, 32, N},
    // Pause panel and tow-truck offer.
    {"art/ui/resume.png", 147, 81, N},
    {"art/ui/replay.png", 147, 81, N},
    {"art/ui/Tow_Panel.png", 288, 134, D},
    {"art/ui/tow_yellow.png", 240, 24, D},
    {"art/ui/skip_btn.png", 220, 62, D},
};

using art_test::Picture;

std::string variant(const std::string& path, const std::string& suffix) {
  return path.substr(0, path.rfind(".png")) + suffix + ".png";
}

struct Coverage {
  double opaque = 0;   // share of pixels with full alpha
  double visible = 0;  // share with any alpha
  std::set<std::uint32_t> colours;
  double mean[4] = {0, 0, 0, 0};  // premultiplied, 0..255
};

Coverage coverage(const Picture& p) {
  Coverage c;
  const double count = static_cast<double>(p.width()) * p.height();
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const art_test::Pixel px = p.at(x, y);
      const double a = px.a / 255.0;
      if (px.a == 255) c.opaque += 1;
      if (px.a > 0) c.visible += 1;
      if (c.colours.size() < 64) c.colours.insert(static_cast<std::uint32_t>(px.r << 16 | px.g << 8 | px.b));
      c.mean[0] += px.r * a;
      c.mean[1] += px.g * a;
      c.mean[2] += px.b * a;
      c.mean[3] += px.a;
    }
  }
  c.opaque /= count;
  c.visible /= count;
  for (double& m : c.mean) m /= count;
  return c;
}

TEST(UiArt, EveryPictureIsWrittenAtItsSizeAndShowsSomething) {
  for (const Expected& e : kPictures) {
    SCOPED_TRACE(e.path);
    const auto p = Picture::load(e.path);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->width(), e.width);
    EXPECT_EQ(p->height(), e.height);
    const Coverage c = coverage(*p);
    EXPECT_GT(c.visible, 0.1);
    EXPECT_GT(c.colours.size(), 8u);
    if (e.opaque) {
      EXPECT_EQ(c.opaque, 1.0);
    }
  }
}

// A picture drawn at a given size may be swapped for its scaled copies; one used
// at its own size must not have any, since its pixels are its layout units.
TEST(UiArt, ScaledCopiesExistExactlyForPicturesDrawnAtAGivenSize) {
  for (const Expected& e : kPictures) {
    SCOPED_TRACE(e.path);
    const auto twice = Picture::load(variant(e.path, "@2x"));
    const auto half = Picture::load(variant(e.path, "@0_5x"));
    if (e.sizing == Sizing::Natural) {
      EXPECT_FALSE(twice || half);
      continue;
    }
    const auto base = Picture::load(e.path);
    ASSERT_TRUE(base && twice && half);
    EXPECT_EQ(std::pair(twice->width(), twice->height()), std::pair(2 * e.width, 2 * e.height));
    // Odd sizes round up.
    EXPECT_EQ(std::pair(half->width(), half->height()), std::pair((e.width + 1) / 2, (e.height + 1) / 2));
    // The same picture at each scale: the overall colour barely moves (edges
    // soften a little on the smallest copies).
    const Coverage b = coverage(*base);
    for (const Picture& copy : {*twice, *half}) {
      const Coverage v = coverage(copy);
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(v.mean[k], b.mean[k], std::max(4.0, b.mean[k] * 0.06)) << "channel " << k;
    }
  }
}

// The carousel spaces its pictures by width + 20 and centres the last one
// assuming equal widths; row layouts assume paired looks of one size.
TEST(UiArt, PairedPicturesShareTheirSizes) {
  const std::vector<std::vector<std::string>> groups{
      {"art/ui/ui_upgrades/minivan_select.png", "art/ui/ui_upgrades/sedan_select.png",
       "art/ui/ui_upgrades/sportscar_select.png"},
      {"art/ui/ui_objectives/obj_blank.png", "art/ui/ui_objectives/obj_check.png"},
      {"art/ui/radio_off.png", "art/ui/radio_on.png"},
      {"art/ui/ui_upgrades/powerup_empty.png", "art/ui/ui_upgrades/powerup_filled.png"},
  };
  for (const auto& group : groups) {
    const auto first = Picture::load(group.front());
    ASSERT_TRUE(first.has_value()) << group.front();
    for (const std::string& path : group) {
      const auto p = Picture::load(path);
      ASSERT_TRUE(p.has_value()) << path;
      EXPECT_EQ(std::pair(p->width(), p->height()), std::pair(first->width(), first->height())) << path;
    }
  }
  // The first check box's height sets the objective rows' spacing inside 80-unit bands.
  EXPECT_LE(Picture::load("art/ui/ui_objectives/obj_blank.png")->height(), 80);
}

}  // namespace
