#include <cstdlib>
#include <memory>
#include <string>

#include "e2e/window_support.hpp"

namespace {

using e2e::Letterbox;
using e2e::Result;
using e2e::Png;
using e2e::Rgba;
using e2e::WindowFixture;

// The centre of PLAY on every screen as tall as the content (it stands 20 units
// above the bottom), and a point of the background well away from every button.
constexpr double kPlayX = 320, kPlayY = 885;
constexpr double kAwayX = 320, kAwayY = 500;

bool near(Rgba a, Rgba b) {
  constexpr int kSlack = 24;  // the window's renderer filters; the headless one does not
  return std::abs(a.r - b.r) <= kSlack && std::abs(a.g - b.g) <= kSlack && std::abs(a.b - b.b) <= kSlack;
}

// The window, at any size, shows the title as the headless game draws it at the
// window's first size, letterboxed by the window's: nine in ten points of a
// grid over the content agree.
bool looksLike(const Png& shot, const Letterbox& box, const Png& title) {
  if (!shot.loaded() || !title.loaded() || shot.width() != box.width || shot.height() != box.height) {
    return false;
  }
  int same = 0;
  int points = 0;
  for (int gy = 1; gy < 8; ++gy) {
    for (int gx = 1; gx < 8; ++gx) {
      const int cx = 640 * gx / 8;
      const int cy = 960 * gy / 8;
      ++points;
      same += near(shot.at(box.windowX(cx), box.windowY(cy)), title.at(cx, cy)) ? 1 : 0;
    }
  }
  return same * 10 >= points * 9;
}

class TitleWindow : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    const std::filesystem::path docs = dir / "reference";
    std::filesystem::create_directories(docs);
    const Result ran = run("--headless --frames 30 --docs reference --screenshot reference/title.png");
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    title_ = std::make_unique<Png>(docs / "title.png");
  }
  bool showsTitle(const Letterbox& box) {
    return shotUntil([&](const Png& shot) { return looksLike(shot, box, *title_); });
  }
  bool leftTitle(const Letterbox& box) {
    return shotUntil([&](const Png& shot) { return shot.loaded() && !looksLike(shot, box, *title_); });
  }

 private:
  std::unique_ptr<Png> title_;
};

TEST_F(TitleWindow, TheTitleFollowsResizesAndFullScreenAndAClickOnPlayStartsARun) {
  ASSERT_TRUE(startGame()) << err();
  const Letterbox resized{900, 700};
  const Letterbox fullScreen{1280, 1024};  // the whole X screen
  EXPECT_TRUE(showsTitle(Letterbox{640, 960})) << "at its first size";
  EXPECT_EQ(out(), "Game is running.\n");

  xdotool("windowsize --sync WINDOW " + std::to_string(resized.width) + " " + std::to_string(resized.height));
  EXPECT_TRUE(showsTitle(resized)) << "resized";

  xdotool("windowactivate --sync WINDOW key F11");
  EXPECT_TRUE(showsTitle(fullScreen)) << "full screen";
  xdotool("key F11");
  EXPECT_TRUE(showsTitle(resized)) << "back from full screen";

  // Minimised and restored, the game still answers.
  xdotool("windowminimize --sync WINDOW");
  EXPECT_NE(windowProperty("WM_STATE").find("Iconic"), std::string::npos);
  xdotool("windowactivate --sync WINDOW");
  EXPECT_TRUE(e2e::waitUntil([&] { return windowProperty("WM_STATE").find("Normal") != std::string::npos; }));
  EXPECT_TRUE(showsTitle(resized)) << "restored";

  // Clicks land on the content point under them, through the resized letterbox: PLAY
  // answers, the background does not.
  click(resized, kAwayX, kAwayY);
  std::this_thread::sleep_for(e2e::milliseconds(300));
  EXPECT_EQ(out(), "Game is running.\n");
  click(resized, kPlayX, kPlayY);
  EXPECT_TRUE(e2e::waitUntil([&] { return out().find("Go Play!\n") != std::string::npos; })) << out();
  EXPECT_TRUE(out().starts_with("Game is running.\nGo Play!\nSIM ANALYTICS: \tGame Started\n")) << out();
  EXPECT_TRUE(leftTitle(resized)) << "the run's scene";
  EXPECT_FALSE(game().waitExit(e2e::milliseconds(0))) << err();
}

TEST_F(TitleWindow, EscapeOnTheTitleQuits) {
  ASSERT_TRUE(startGame()) << err();
  ASSERT_TRUE(showsTitle(Letterbox{640, 960}));
  xdotool("windowactivate --sync WINDOW key Escape");
  EXPECT_EQ(game().waitExit(), 0) << err();
  EXPECT_EQ(out(), "Game is running.\n");
}

}  // namespace
