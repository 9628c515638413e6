#include <string>

#include "e2e/window_support.hpp"

namespace {

using e2e::Letterbox;
using e2e::Png;
using e2e::Rgba;
using e2e::WindowFixture;

constexpr Rgba kTitle{38, 64, 96, 255};
constexpr Rgba kBars{0, 0, 0, 255};
// The title's background spans these content x, past the content's own edges.
constexpr double kTitleLeft = -64;
constexpr double kTitleRight = 704;
// The centre of PLAY, and a point of the background well away from it.
constexpr double kPlayX = 320, kPlayY = 800;
constexpr double kAwayX = 320, kAwayY = 600;

// The window has this size and shows the title letterboxed into it: the background's
// left and right edges where the letterbox puts them, bars beyond.
bool showsTitle(const Png& shot, const Letterbox& box) {
  if (shot.width() != box.width || shot.height() != box.height) return false;
  const int y = box.height / 2;
  const int left = box.windowX(kTitleLeft);
  const int right = box.windowX(kTitleRight);
  return shot.at(left - 4, y) == kBars && shot.at(left + 4, y) == kTitle &&
         shot.at(right - 4, y) == kTitle && shot.at(right + 4, y) == kBars &&
         shot.at(box.windowX(kAwayX), box.windowY(kAwayY)) == kTitle;
}

TEST_F(WindowFixture, TheTitleFollowsResizesAndFullScreenAndAClickOnPlayStartsARun) {
  ASSERT_TRUE(startGame()) << err();
  const Letterbox resized{900, 700};
  const Letterbox fullScreen{1280, 1024};  // the whole X screen
  EXPECT_TRUE(shotUntil([&](const Png& shot) { return shot.at(320, 480) == kTitle; }));
  EXPECT_EQ(out(), "Game is running.\n");

  xdotool("windowsize --sync WINDOW " + std::to_string(resized.width) + " " + std::to_string(resized.height));
  EXPECT_TRUE(shotUntil([&](const Png& shot) { return showsTitle(shot, resized); })) << "resized";

  xdotool("windowactivate --sync WINDOW key F11");
  EXPECT_TRUE(shotUntil([&](const Png& shot) { return showsTitle(shot, fullScreen); })) << "full screen";
  xdotool("key F11");
  EXPECT_TRUE(shotUntil([&](const Png& shot) { return showsTitle(shot, resized); })) << "back from full screen";

  // Minimised and restored, the game still answers.
  xdotool("windowminimize --sync WINDOW");
  EXPECT_NE(windowProperty("WM_STATE").find("Iconic"), std::string::npos);
  xdotool("windowactivate --sync WINDOW");
  EXPECT_TRUE(e2e::waitUntil([&] { return windowProperty("WM_STATE").find("Normal") != std::string::npos; }));
  EXPECT_TRUE(shotUntil([&](const Png& shot) { return showsTitle(shot, resized); })) << "restored";

  // Clicks land on the content point under them, through the resized letterbox: PLAY
  // answers, the background does not.
  click(resized, kAwayX, kAwayY);
  std::this_thread::sleep_for(e2e::milliseconds(300));
  EXPECT_EQ(out(), "Game is running.\n");
  click(resized, kPlayX, kPlayY);
  EXPECT_TRUE(e2e::waitUntil([&] { return out().find("Go Play!\n") != std::string::npos; })) << out();
  EXPECT_EQ(out(), "Game is running.\nGo Play!\nSIM ANALYTICS: \tGame Started\n");
  EXPECT_TRUE(shotUntil([&](const Png& shot) { return !showsTitle(shot, resized); })) << "the run's scene";
  EXPECT_FALSE(game().waitExit(e2e::milliseconds(0))) << err();
}

TEST_F(WindowFixture, EscapeOnTheTitleQuits) {
  ASSERT_TRUE(startGame()) << err();
  ASSERT_TRUE(shotUntil([](const Png& shot) { return shot.at(320, 480) == kTitle; }));
  xdotool("windowactivate --sync WINDOW key Escape");
  EXPECT_EQ(game().waitExit(), 0) << err();
  EXPECT_EQ(out(), "Game is running.\n");
}

}  // namespace
