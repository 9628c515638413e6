// The title's logo, drawn into its background picture, and the menu stay in
// view on every portrait window from 3:4 to 9:21 and in landscape.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/art_pixels.hpp"
#include "support/golden.hpp"
#include "ui/menu_fixture.hpp"

namespace rw::test {
namespace {

const std::string kBackground = "art/ui/bgimage_1.png";

// The logo's letters are the only thing in the picture outlined in ink.
bool ink(art_test::Pixel p) { return art_test::near(p, {34, 34, 44, 255}, 6); }

// Its white rim and shadow reach this far past the outline.
constexpr double kRim = 12;

// Where the logo lies in the picture's pixels.
eng::Bounds logoIn(const art_test::Picture& picture) {
  eng::Bounds box = eng::Bounds::none();
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (ink(picture.at(x, y))) box.include(eng::Bounds{double(x), double(y), x + 1.0, y + 1.0});
    }
  }
  return {box.xMin - kRim, box.yMin - kRim, box.xMax + kRim, box.yMax + kRim};
}

TEST(TitleLogo, TheBackgroundCarriesTheWholeWord) {
  const auto picture = art_test::Picture::load(kBackground);
  ASSERT_TRUE(picture);
  const eng::Bounds logo = logoIn(*picture);
  ASSERT_GT(logo.width(), picture->width() / 2.0) << "no logo";
  // Seven letters side by side: ink in every seventh of its width.
  for (int letter = 0; letter < 7; ++letter) {
    const double x0 = logo.xMin + kRim + letter * (logo.width() - 2 * kRim) / 7;
    const double x1 = x0 + (logo.width() - 2 * kRim) / 7;
    int found = 0;
    for (int x = int(x0); x < int(x1); ++x) {
      for (int y = int(logo.yMin); y < int(logo.yMax); ++y) found += ink(picture->at(x, y)) ? 1 : 0;
    }
    EXPECT_GT(found, 200) << "letter " << letter + 1;
  }
}

class TitleInView : public MenuApp, public ::testing::WithParamInterface<eng::WindowSize> {};

TEST_P(TitleInView, TheWholeLogoAndEveryButtonLieOnTheScreen) {
  window = GetParam();
  launch();
  const eng::Ref<TitleScreen> screen = title();
  ASSERT_TRUE(screen && screen->bg());
  const auto picture = art_test::Picture::load(kBackground);
  ASSERT_TRUE(picture);
  const eng::Bounds inPicture = logoIn(*picture);
  const eng::Bounds bg = screen->bg()->contentBounds();
  const double scale = bg.width() / picture->width();
  const eng::Bounds logo{bg.xMin + inPicture.xMin * scale, bg.yMin + inPicture.yMin * scale,
                         bg.xMin + inPicture.xMax * scale, bg.yMin + inPicture.yMax * scale};
  EXPECT_TRUE(onScreen(logo)) << "logo " << logo.xMin << "," << logo.yMin << " to " << logo.xMax << "," << logo.yMax;
  for (const eng::Ref<Button>& button :
       {screen->playBtn(), screen->statsBtn(), screen->objectivesBtn(), screen->upgradesBtn(), screen->helpBtn()}) {
    const eng::Bounds b = button->contentBounds();
    EXPECT_TRUE(onScreen(b)) << b.xMin << "," << b.yMin;
    EXPECT_TRUE(b.yMin >= logo.yMax || b.yMax <= logo.yMin || b.xMin >= logo.xMax || b.xMax <= logo.xMin)
        << "a button over the logo at " << b.xMin << "," << b.yMin;
  }
}

std::string windowName(const ::testing::TestParamInfo<eng::WindowSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, TitleInView,
                         ::testing::Values(eng::WindowSize{640, 960}, eng::WindowSize{720, 1560},
                                           eng::WindowSize{1080, 2340}, eng::WindowSize{900, 2100},
                                           eng::WindowSize{1536, 2048}, eng::WindowSize{1920, 1080}),
                         windowName);

// The landscape title as it should look.
TEST_F(MenuApp, TheLandscapeTitleLooksAsItsGoldenPicture) {
  window = {960, 540};
  launch();
  runFor(500);
  test_support::expectLooksAsGolden(app(), "tests/ui/golden/title_960x540.png");
}

}  // namespace
}  // namespace rw::test
