#pragma once

// The whole game in-process, at the title menu, with helpers to find the
// menus' objects and to touch them through the input script.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json.hpp"
#include "scenes/game_app_support.hpp"
#include "src/common/player_data_file.hpp"
#include "src/ui/title_screen.hpp"

namespace rw::test {

template <class T>
eng::Ref<T> findUnder(const eng::Ref<eng::DisplayObject>& root) {
  if (auto found = std::dynamic_pointer_cast<T>(root)) return found;
  if (const auto* group = dynamic_cast<const eng::Group*>(root.get())) {
    for (const auto& child : group->children()) {
      if (auto found = findUnder<T>(child)) return found;
    }
  }
  return nullptr;
}

inline eng::Vec2 centreOf(const eng::DisplayObject& object) {
  const eng::Bounds b = object.contentBounds();
  return {b.centerX(), b.centerY()};
}

class MenuApp : public GameApp {
 protected:
  // Failure messages go to the console, which the fixture captures.
  void TearDown() override {
    const std::string rest = console();
    if (HasFailure()) std::cerr << rest;
    GameApp::TearDown();
  }

  // The menus without the road world's behaviours, whose console lines are
  // their own business.
  void launch() { GameApp::launch({}); }

  void launchWith(const PlayerData& record) {
    ASSERT_TRUE(PlayerDataFile{eng::Documents{docs.path()}}.save(record));
    launch();
  }

  template <class T>
  eng::Ref<T> find() {
    return findUnder<T>(app().stage());
  }
  eng::Ref<TitleScreen> title() { return find<TitleScreen>(); }
  // Whether b lies wholly on the screen, in content units.
  bool onScreen(const eng::Bounds& b) {
    const eng::Screen& metrics = app().display().screen();
    return b.xMin >= metrics.screenOriginX() && b.xMax <= metrics.screenOriginX() + metrics.visibleWidth() &&
           b.yMin >= metrics.screenOriginY() && b.yMax <= metrics.screenOriginY() + metrics.visibleHeight();
  }
  PlayerData& record() { return *context().appState.player_data; }
  PlayerData savedRecord() {
    const auto text = eng::Documents{docs.path()}.read(kPlayerDataFile, kPlayerDataMaxBytes);
    const auto json = text ? eng::parseJson(*text) : std::nullopt;
    EXPECT_TRUE(json);
    return json ? playerDataFromJson(*json) : PlayerData{};
  }

  // Plays script steps ("tap x y", "drag x1 y1 x2 y2 ms", ...) each at its
  // offset in ms from now, then lets the frames run until they are done.
  struct Step {
    double at;
    std::string action;
  };
  void play(const std::vector<Step>& steps) {
    const double now = app().clock().now();
    std::ostringstream text;
    double last = 0;
    for (const Step& step : steps) {
      text << "at " << now + step.at << " " << step.action << "\n";
      last = std::max(last, step.at + lengthOf(step.action));
    }
    auto script = eng::parseInputScript(text.str());
    ASSERT_TRUE(std::holds_alternative<eng::InputScript>(script)) << text.str();
    input().playScript(std::get<eng::InputScript>(std::move(script)));
    runFor(last + 3 * eng::kFrameMs);
    ASSERT_FALSE(input().scriptError()) << input().scriptError()->message;
  }
  void tapAt(eng::Vec2 p) { play({{0, "tap " + coords(p)}}); }
  void tapOn(const eng::DisplayObject& object) { tapAt(centreOf(object)); }
  void drag(eng::Vec2 from, eng::Vec2 to, double ms = 200) {
    play({{0, "drag " + coords(from) + " " + coords(to) + " " + std::to_string(ms)}});
  }

  // Swipes through the tutorial's pages one at a time, leftwards.
  void swipeToNextPage() {
    drag({520, 480}, {200, 480}, 100);
    runFor(TutorialPanel::kSlideMs);
  }
  void tapThePage() { tapAt({320, 480}); }

  // One touch through the given points, straight into touch dispatch: began
  // at the first, moved to each next one, ended at the last.
  void stroke(const std::vector<eng::Vec2>& points) {
    constexpr eng::TouchId kFinger = 7;
    input().touch().feed(eng::TouchPhase::began, kFinger, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) input().touch().feed(eng::TouchPhase::moved, kFinger, points[i]);
    input().touch().feed(eng::TouchPhase::ended, kFinger, points.back());
    app().tick();
  }

  static std::string coords(eng::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

 private:
  // How long a drag step lasts.
  static double lengthOf(const std::string& action) {
    std::istringstream words(action);
    std::string kind;
    words >> kind;
    double x1, y1, x2, y2, ms = 0;
    if (kind == "drag") words >> x1 >> y1 >> x2 >> y2 >> ms;
    return ms;
  }
};

}  // namespace rw::test
