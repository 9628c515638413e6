#pragma once

// A run of the whole game with its own behaviour libraries and generated art,
// headless on the virtual clock, for the road's obstacles: the console is
// captured, the road's random draws are scripted (by default every draw is 1:
// straight road, each straight with level-1 layout 1, which blocks no lane),
// and helpers put pooled obstacles where the test wants them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio_fake.hpp"
#include "engine/input.hpp"
#include "engine/random.hpp"
#include "src/app/app_context.hpp"
#include "src/game/behavior/obstacles.hpp"
#include "support/scratch_dir.hpp"

namespace rw::test {

class ObstacleTest : public ::testing::Test {
 protected:
  ObstacleTest() { launch(); }
  // gtest writes failures to the captured console: they are shown again, with
  // what the game printed around them, on the error stream.
  void TearDown() override {
    const std::string out = testing::internal::GetCapturedStdout();
    capturing_ = false;
    if (HasFailure()) showFailures(out);
  }
  ~ObstacleTest() override {
    if (capturing_) testing::internal::GetCapturedStdout();
  }

  void launch() {
    eng::AppConfig config;
    config.headless = true;
    config.resourceDir = RAINWAY_RESOURCE_DIR;
    config.documentsDir = docs.path();
    auto created = eng::App::create(config);
    if (auto* error = std::get_if<std::string>(&created)) ADD_FAILURE() << *error;
    app_ = std::move(std::get<std::unique_ptr<eng::App>>(created));
    input_ = std::make_unique<eng::Input>(*app_);
    audio_ = std::make_unique<eng::FakeAudio>(RAINWAY_RESOURCE_DIR);
    context_ = std::make_unique<AppContext>(*app_, *input_, *audio_, eng::DeviceInfo{"Linux", "device", "x86_64"});
    context_->soundMgr.init("sound/music/", "sound/sfx/");
    PlayerData record;
    record.tutorialComplete = 1;
    context_->appState.player_data = record;
    script({1});
    testing::internal::CaptureStdout();
    capturing_ = true;
  }

  // The road's and the layouts' random draws come from this script.
  eng::ScriptedRandom& script(std::vector<int> values) {
    auto random = std::make_unique<eng::ScriptedRandom>(std::move(values));
    eng::ScriptedRandom& kept = *random;
    context_->random = std::move(random);
    return kept;
  }

  void startRun() {
    view_ = app_->display().newGroup();
    game().setView(view_);
    game().initGame();
  }
  // Through the countdown and the start ramp; then the car stands still at
  // the bottom of its first tile, every object updated each frame.
  void startDriving() {
    startRun();
    while (now() < kDrivingAt) tick();
    car().move_vel_y = 0;
  }

  void tick(double dt = eng::kFrameMs) { app_->tick(dt); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }

  // Everything printed since the last call.
  std::string console() {
    std::string out = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    if (HasFailure()) showFailures(out);
    return out;
  }
  static int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  double now() const { return app_->clock().now(); }
  AppContext& context() { return *context_; }
  Game& game() { return context_->game; }
  ObjectDef& car() { return *game().player; }
  ObstaclesLibrary& obstacles() { return *context_->objBhvrMap.library<ObstaclesLibrary>(ObstaclesLibrary::kType); }
  RoadObstacleManager& obstaclePool() { return obstacles().obstacleManager(); }
  RoadDecorationManager& decorationPool() { return obstacles().decorationManager(); }

  // The world point (in the content layer's own coordinates) under a content point.
  eng::Vec2 worldAt(eng::Vec2 content) { return game().gameContentLayer->contentTransform().inverse().apply(content); }
  // Takes one of the kind from its pool, places its origin under that content
  // point and puts it in play.
  eng::Ref<ObjectDef> lend(ObstacleKind kind, eng::Vec2 content) {
    eng::Ref<ObjectDef> obj = obstaclePool().requestObstacle(kind);
    if (!obj) {
      ADD_FAILURE() << "no free " << obstacleKindName(kind);
      return obj;
    }
    const eng::Vec2 at = worldAt(content);
    obj->setPosition(at.x, at.y);
    obstacles().reset(*obj);
    return obj;
  }
  eng::Vec2 carCentre() {
    const eng::Bounds b = car().contentBounds();
    return {b.centerX(), b.centerY()};
  }

  // One touch at a content point: began, then ended a frame later.
  void tap(eng::Vec2 at) {
    input_->touch().feed(eng::TouchPhase::began, 1, at);
    tick();
    input_->touch().feed(eng::TouchPhase::ended, 1, at);
    tick();
  }
  eng::Touch& touch() { return input_->touch(); }

  static constexpr double kDrivingAt = 4200;
  test_support::ScratchDir docs;

 private:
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

  std::unique_ptr<eng::App> app_;
  std::unique_ptr<eng::Input> input_;
  std::unique_ptr<eng::FakeAudio> audio_;
  std::unique_ptr<AppContext> context_;
  eng::Ref<eng::Group> view_;
  bool capturing_ = false;
};

}  // namespace rw::test
