// The title screen in a real window: resizes, full screen, minimising, clicks through the
// letterbox, Escape, and the art variant the window's size calls for.

#include <filesystem>
#include <functional>
#include <string>

#include "e2e/window_screens.hpp"

namespace {

using e2e::GameWindow;
using e2e::Letterbox;
using e2e::Png;
using e2e::Rgba;

namespace fs = std::filesystem;

// A point of the title's background well away from every button.
constexpr double kAwayX = 320, kAwayY = 500;

// Links to every file under `from`, in folders of their own under `to`.
void linkTree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path link = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(link);
    } else {
      fs::create_symlink(entry.path(), link);
    }
  }
}

TEST_F(GameWindow, TheTitleFollowsResizesAndFullScreenAndAClickOnPlayStartsARun) {
  const Letterbox first{640, 960};
  const Png& title = this->title(first);
  ASSERT_TRUE(startGame()) << err();
  const Letterbox resized{900, 700};
  const Letterbox fullScreen{e2e::kScreenWidth, e2e::kScreenHeight};
  EXPECT_TRUE(shows(first, title, "first_size")) << "at its first size";
  EXPECT_EQ(out(), "Game is running.\n");

  xdotool("windowsize --sync WINDOW " + std::to_string(resized.width) + " " + std::to_string(resized.height));
  EXPECT_TRUE(shows(resized, title, "resized"));

  xdotool("windowactivate --sync WINDOW key F11");
  EXPECT_TRUE(shows(fullScreen, title, "full_screen"));
  xdotool("key F11");
  EXPECT_TRUE(shows(resized, title, "back_from_full_screen"));

  // Minimised and restored, the game still answers.
  xdotool("windowminimize --sync WINDOW");
  EXPECT_TRUE(e2e::waitUntil([&] { return windowProperty("WM_STATE").find("Iconic") != std::string::npos; }));
  xdotool("windowactivate --sync WINDOW");
  EXPECT_TRUE(e2e::waitUntil([&] { return windowProperty("WM_STATE").find("Normal") != std::string::npos; }));
  EXPECT_TRUE(shows(resized, title, "restored"));

  // Clicks land on the content point under them, through the resized letterbox: PLAY
  // answers, the background does not.
  click(resized, kAwayX, kAwayY);
  std::this_thread::sleep_for(e2e::milliseconds(300));
  EXPECT_EQ(out(), "Game is running.\n");
  click(resized, e2e::kPlayX, e2e::kPlayY);
  EXPECT_TRUE(e2e::waitUntil([&] { return out().find("Go Play!\n") != std::string::npos; })) << out();
  EXPECT_TRUE(out().starts_with("Game is running.\nGo Play!\nSIM ANALYTICS: \tGame Started\n")) << out();
  EXPECT_TRUE(leaves(resized, title, "run")) << "the run's scene";
  EXPECT_FALSE(game().waitExit(e2e::milliseconds(0))) << err();
}

// Escape is the back key. Nothing consumes it on the title, nor in a run before the window
// has been minimised and restored (only then does the run take it for its pause): the game
// quits, and the run is not recorded.
TEST_F(GameWindow, EscapeQuitsFromTheTitleAndFromARunNotYetMinimised) {
  struct Case {
    const char* where;
    bool play;
  };
  for (const Case c : {Case{"title", false}, Case{"run", true}}) {
    SCOPED_TRACE(c.where);
    startFrom(e2e::kPlayedRecord);
    const Letterbox box{640, 960};
    ASSERT_TRUE(startGame()) << err();
    const Png& title = this->title(box);
    ASSERT_TRUE(shows(box, title, std::string(c.where) + "_title"));
    if (c.play) {
      click(box, e2e::kPlayX, e2e::kPlayY);
      EXPECT_TRUE(leaves(box, title, "run"));
      EXPECT_TRUE(e2e::waitUntil([&] { return out().find("Game Started") != std::string::npos; })) << out();
    }
    xdotool("windowactivate --sync WINDOW key Escape");
    EXPECT_EQ(game().waitExit(), 0) << err();
    EXPECT_EQ(out().find("Game Started") != std::string::npos, c.play) << out();
    EXPECT_EQ(e2e::slurp(dir / "player_data.txt"), e2e::kPlayedRecord);
  }
}

// The title's background, each of its variants made a plain colour of its own, shows the one
// the window's pixels per content unit call for: half-size art below 0.75, double-size art
// from 1.5 up.
TEST_F(GameWindow, TheWindowsPixelsPerUnitChooseTheArtVariant) {
  const fs::path built(RAINWAY_RESOURCE_DIR);
  const fs::path resources = dir / "resources";
  linkTree(built / "art", resources / "art");
  fs::create_directory_symlink(built / "fonts", resources / "fonts");
  fs::create_directory_symlink(built / "sound", resources / "sound");

  struct Case {
    Letterbox window;
    const char* file;
    Rgba colour;
  };
  const Case cases[] = {{{320, 480}, "bgimage_1@0_5x.png", Rgba::rgba(40, 40, 200)},
                        {{640, 960}, "bgimage_1.png", Rgba::rgba(200, 40, 40)},
                        {{960, 1440}, "bgimage_1@2x.png", Rgba::rgba(40, 200, 40)}};
  for (const Case& c : cases) {
    const fs::path file = resources / "art/ui" / c.file;
    fs::remove(file);
    eng::test::writeSolidPng(file, 8, 8, c.colour);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string size = std::to_string(c.window.width) + "x" + std::to_string(c.window.height);
    ASSERT_TRUE(startGame({"--window", size, "--resources", resources.string()})) << err();
    EXPECT_TRUE(showsUntil(
        [&](const Png& shot) {
          return shot.width() == c.window.width && shot.height() == c.window.height &&
                 e2e::near(e2e::pixelAt(shot, c.window, kAwayX, kAwayY), c.colour) &&
                 e2e::near(e2e::pixelAt(shot, c.window, 40, 600), c.colour);
        },
        size));
    xdotool("windowactivate --sync WINDOW key Escape");
    EXPECT_EQ(game().waitExit(), 0) << err();
  }
}

}  // namespace
