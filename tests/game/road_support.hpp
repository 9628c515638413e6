#pragma once

// A run on the real road: a headless app on the virtual clock with the
// generated art, the app context with the road's libraries and the vehicle
// stand-ins, the console captured, and a driver that swipes at corners.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio_recording.hpp"
#include "engine/input.hpp"
#include "engine/random.hpp"
#include "game/lend_obstacles.hpp"
#include "game/road_stand_ins.hpp"
#include "src/app/app_context.hpp"
#include "src/game/behavior/road_behavior_layout.hpp"
#include "support/scratch_dir.hpp"
#include "support/scripted_random.hpp"

namespace rw::test {

class RoadTest : public ::testing::Test {
  struct Chooser final : eng::Random {
    explicit Chooser(std::function<int(int, int)> f) : choose(std::move(f)) {}
    int random(int m, int n) override { return choose(m, n); }
    std::function<int(int, int)> choose;
  };

 protected:
  // Which way to swipe in the turn area of a corner of that type; none for no swipe.
  using SwipePolicy = std::function<std::optional<Turn>(TileType)>;
  static std::optional<Turn> rightTurn(TileType type) { return turnLayout(type)->turn; }

  // The window is 640 wide, so the letterbox margin is (windowHeight - 960) / 2.
  void launch(int windowHeight = 960, std::span<const BhvrLibraryEntry> libraries = kRoadLibraries) {
    close();
    eng::AppConfig config;
    config.headless = true;
    config.window = {640, windowHeight};
    config.resourceDir = RAINWAY_RESOURCE_DIR;
    config.documentsDir = docs.path();
    auto created = eng::App::create(config);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<eng::App>>(created)) << std::get<std::string>(created);
    app_ = std::move(std::get<std::unique_ptr<eng::App>>(created));
    input_ = std::make_unique<eng::Input>(*app_);
    audio_ = std::make_unique<eng::RecordingAudio>(RAINWAY_RESOURCE_DIR);
    context_ =
        std::make_unique<AppContext>(*app_, *input_, *audio_, eng::DeviceInfo{"Linux", "device", "x86_64"}, libraries);
    context_->soundMgr.init("sound/music/", "sound/sfx/");
    PlayerData record;
    record.tutorialComplete = 1;
    context_->appState.player_data = record;
    if (!capturing_) testing::internal::CaptureStdout();
    capturing_ = true;
  }

  // gtest writes failures to the captured console: console() and the end of
  // the test show them again, with what followed each, on the error stream.
  void TearDown() override {
    if (capturing_) {
      const std::string out = testing::internal::GetCapturedStdout();
      if (HasFailure()) showFailures(out);
    }
    close();
  }

  // The random draws of the road come from this script (see test_support::ScriptedRandom).
  test_support::ScriptedRandom& script(std::vector<int> values) {
    auto random = std::make_unique<test_support::ScriptedRandom>(std::move(values));
    test_support::ScriptedRandom& kept = *random;
    context_->random = std::move(random);
    return kept;
  }

  // The random draws of the road come from this function of the asked range.
  void choose(std::function<int(int, int)> chooser) {
    context_->random = std::make_unique<Chooser>(std::move(chooser));
  }

  // Builds the run: the roadway lays its first tiles and the countdown starts.
  void startRun() {
    view_ = app_->display().newGroup();
    game().setView(view_);
    game().initGame();
    // The first tiles are not counted among those laid while ticking.
    noteLaidTile();
    laid.clear();
  }
  // Through the countdown: the car drives and every object is updated.
  void startDriving() {
    startRun();
    driveUntil([this] { return now() >= 3600; });
  }

  void tick(double dt = eng::kFrameMs) {
    app_->tick(dt);
    noteLaidTile();
    swipeAtCorners();
  }
  // Frames until done() holds, at most maxFrames; false when it never did.
  bool driveUntil(const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      tick();
    }
    return done();
  }

  // Everything printed since the last call.
  std::string console() {
    std::string out = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    if (HasFailure()) showFailures(out);
    return out;
  }

  double now() const { return app_->clock().now(); }
  AppContext& context() { return *context_; }
  Game& game() { return context_->game; }
  GameObject& car() { return *game().player; }
  GameObject& roadway() { return *game().roadway; }
  FdRoadwayState& stream() { return roadway().state.fd_roadway; }
  FdRoadwayLibrary& road() { return *context_->objBhvrMap.library<FdRoadwayLibrary>(FdRoadwayLibrary::kType); }
  RoadTileManager& pool() { return road().tileManager(); }
  void lendAllObstacles() { test::lendAllObstacles(*context_); }
  eng::Display& display() { return app_->display(); }

  static TileType typeOf(const GameObject& tile) { return *tileTypeNamed(*tile.tileType); }
  std::vector<TileType> typesInPlay() {
    std::vector<TileType> types;
    for (const auto& tile : stream().objects) types.push_back(typeOf(*tile));
    return types;
  }

  // The point of the world under (320, car y) of the view, in content units.
  eng::Vec2 carPoint() { return game().gameView->contentTransform().apply({320, car().y()}); }
  // The visible tile in play under that point, if any.
  GameObject* tileUnderCar() {
    const eng::Vec2 p = carPoint();
    for (const auto& tile : stream().objects) {
      if (tile->isVisible() && tile->contentBounds().contains(p)) return tile.get();
    }
    return nullptr;
  }

  // The corner tile whose turn area has just let the car swipe.
  GameObject* cornerInReach() {
    for (const auto& tile : stream().objects) {
      const auto& set = tile->state.roadBehavior.turnElementSet;
      if (set && set->area->state.obstacles.status == TurnAreaStatus::enabled) return tile.get();
    }
    return nullptr;
  }

  void swipe(Turn turn) {
    eng::TouchEvent e;
    e.phase = eng::TouchPhase::ended;
    e.xStart = 320;
    e.yStart = 600;
    e.x = turn == Turn::right ? 520 : 120;
    e.y = 600;
    game().touch(e);
  }

  test_support::ScratchDir docs;
  // How the driver swipes; by default the right way at every corner.
  SwipePolicy swipes = rightTurn;
  // Corners reached so far, by type, in order.
  std::vector<TileType> cornersReached;
  // Every tile laid while the test ticked, in order.
  std::vector<TileType> laid;

 private:
  void close() {
    view_.reset();
    context_.reset();
    audio_.reset();
    input_.reset();
    app_.reset();
    lastCorner_ = nullptr;
    lastLaid_ = nullptr;
    cornersReached.clear();
    laid.clear();
  }

  static void showFailures(const std::string& out) {
    int following = 0;
    std::size_t start = 0;
    while (start < out.size()) {
      const std::size_t end = std::min(out.find('\n', start), out.size());
      const std::string_view line(out.data() + start, end - start);
      if (line.find(": Failure") != std::string_view::npos) following = 12;
      if (following > 0) {
        std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
        --following;
      }
      start = end + 1;
    }
  }

  void noteLaidTile() {
    if (!game().roadway || stream().objects.empty()) return;
    const GameObject* last = stream().objects.back().get();
    const eng::Vec2 at = stream().tileLocations.back();
    if (last == lastLaid_ && at.x == lastLaidAt_.x && at.y == lastLaidAt_.y) return;
    lastLaid_ = last;
    lastLaidAt_ = at;
    laid.push_back(typeOf(*last));
  }

  // Once each time a corner's turn area opens.
  void swipeAtCorners() {
    GameObject* corner = game().player && car().turnEnabled ? cornerInReach() : nullptr;
    if (corner == lastCorner_) return;
    lastCorner_ = corner;
    if (!corner) return;
    cornersReached.push_back(typeOf(*corner));
    if (const std::optional<Turn> turn = swipes(typeOf(*corner))) swipe(*turn);
  }

  std::unique_ptr<eng::App> app_;
  std::unique_ptr<eng::Input> input_;
  std::unique_ptr<eng::RecordingAudio> audio_;
  std::unique_ptr<AppContext> context_;
  eng::Ref<eng::Group> view_;
  bool capturing_ = false;
  const GameObject* lastCorner_ = nullptr;
  const GameObject* lastLaid_ = nullptr;
  eng::Vec2 lastLaidAt_;
};

}  // namespace rw::test
