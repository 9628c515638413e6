#pragma once

// The whole game in-process (see scenes/game_app_support.hpp) with what the
// end of a run needs: a record written before launch, a run driven past its
// countdown, a crash with a chosen distance and coins, the run's panels, and
// touches fed where they are.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/display_support.hpp"
#include "engine/visible_walk.hpp"
#include "scenes/game_app_support.hpp"
#include "src/common/player_data_file.hpp"
#include "src/ui/defeat_panel.hpp"
#include "src/ui/pause_panel.hpp"
#include "src/ui/tow_panel.hpp"

namespace rw::test {

// The topmost shown object of that kind under root that passes the test, or none.
template <class T, class Test>
eng::Ref<T> shownUnder(const eng::Ref<eng::DisplayObject>& root, Test test) {
  eng::Ref<T> found;
  eng::walkTopmostFirst(root, [&](const eng::Ref<eng::DisplayObject>& object) {
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (typed && test(*typed)) found = std::move(typed);
    return found != nullptr;
  });
  return found;
}

inline eng::Ref<eng::Image> shownImage(const eng::Ref<eng::DisplayObject>& root, const std::string& path) {
  return shownUnder<eng::Image>(root, [&](const eng::Image& image) { return image.path() == path; });
}

inline eng::Ref<eng::Text> shownText(const eng::Ref<eng::DisplayObject>& root, const std::string& text) {
  return shownUnder<eng::Text>(root, [&](const eng::Text& shown) { return shown.text() == text; });
}

// The content's own size, a tall phone and a wide tablet.
inline const eng::WindowSize kScreens[] = {{640, 960}, {1080, 2340}, {1536, 2048}};

inline std::string screenName(const ::testing::TestParamInfo<eng::WindowSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class PanelApp : public GameApp {
 protected:
  // A record that skips the tutorial, with whatever the test changes on it.
  static PlayerData playedRecord() {
    PlayerData record;
    record.tutorialComplete = 1;
    return record;
  }

  // Writes the record where the title screen reads it, then launches.
  void launchWith(const PlayerData& record) {
    ASSERT_TRUE(PlayerDataFile{eng::Documents(docs.path())}.save(record));
    launch();
  }

  // From the title into a run whose countdown is over: the vehicle drives.
  void driveRun() {
    playToRun();
    runFor(3600);
  }

  // The run ends: the vehicle stands `feet` up the road from its start with
  // `coins`, and crashes for the reason.
  void crash(CrashReason reason, double feet = 0, double coins = 0) {
    game().gameOver(reason);
    GameObject& player = *game().player;
    player.setY(player.start_y.value_or(0) - feet * kUnitsPerFoot);
    player.num_coins = coins;
  }

  // Frames of the usual length until the 3000 ms step after the crash has run.
  void untilCrashEnds() {
    while (!game().game_paused) app().tick();
  }

  // A crash that ends in the score panel, and the panel.
  DefeatPanel& crashToScore(CrashReason reason, double feet = 0, double coins = 0) {
    crash(reason, feet, coins);
    while (!game().def_panel) app().tick();
    return *scorePanel();
  }

  // A run whose player owns `trucks` tow trucks has crashed and is past its
  // 3000 ms step: the offer is up.
  void openTowOffer(std::int64_t trucks = 1) {
    PlayerData record = playedRecord();
    record.towTruckCount = trucks;
    launchWith(record);
    driveRun();
    crash(CrashReason::tree, 100);
    untilCrashEnds();
    ASSERT_TRUE(towPanel());
  }

  eng::Ref<DefeatPanel> scorePanel() { return std::dynamic_pointer_cast<DefeatPanel>(game().def_panel); }
  eng::Ref<PausePanel> pausePanel() { return std::dynamic_pointer_cast<PausePanel>(game().pause_panel); }
  eng::Ref<TowPanel> towPanel() { return std::dynamic_pointer_cast<TowPanel>(game().tow_panel); }

  // A finger on the touch screen, in content units.
  void touch(eng::TouchPhase phase, eng::Vec2 at, eng::TouchId id = 1) { input().touch().feed(phase, id, at); }
  static eng::Vec2 centreOf(const eng::DisplayObject& object) {
    const eng::Bounds b = object.contentBounds();
    return {b.centerX(), (b.yMin + b.yMax) / 2};
  }
  // From now on `below` gets the phase of every touch event that reaches the
  // app-wide listeners, which consume none.
  void listenBelow() {
    input().touch().addAppListener([this](const eng::TouchEvent& event) {
      below.push_back(event.phase);
      return false;
    });
  }
  std::vector<eng::TouchPhase> below;

  // Down and up on the object's centre between two frames, then a frame.
  void tap(eng::Ref<eng::DisplayObject> object) {
    ASSERT_TRUE(object);
    const eng::Vec2 at = centreOf(*object);
    touch(eng::TouchPhase::began, at);
    touch(eng::TouchPhase::ended, at);
    app().tick();
  }

  // The visible screen in content units, letterbox margins included.
  eng::Bounds screenBounds() {
    const eng::Screen& screen = app().display().screen();
    return {screen.screenOriginX(), screen.screenOriginY(), screen.screenOriginX() + screen.visibleWidth(),
            screen.screenOriginY() + screen.visibleHeight()};
  }

  PlayerData savedRecord() const { return PlayerDataFile{eng::Documents(docs.path())}.load(); }

  // A picture of the screen as it stands. With RAINWAY_SHOTS naming a folder,
  // a copy goes there to be looked at.
  std::unique_ptr<eng::test::Picture> screenshot(const std::string& name) {
    const std::filesystem::path file = docs.path() / name;
    EXPECT_TRUE(app().saveScreenshot(file.string()));
    if (const char* shots = std::getenv("RAINWAY_SHOTS")) {
      std::filesystem::create_directories(shots);
      std::filesystem::copy_file(file, std::filesystem::path(shots) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return std::make_unique<eng::test::Picture>(file);
  }
};

// The same on each of kScreens.
class PanelOnScreen : public PanelApp, public ::testing::WithParamInterface<eng::WindowSize> {
 protected:
  PanelOnScreen() { window = GetParam(); }
  std::string shotName(const std::string& what) const {
    return what + "_" + std::to_string(window.width) + "x" + std::to_string(window.height) + ".png";
  }
};

}  // namespace rw::test
