#pragma once

// A run of the real vehicle behaviours: a headless app on a virtual clock
// over the generated art and sounds, the recording audio backend, a scratch
// documents folder, and the libraries of the player, tyres and smoke (no
// road world, so nothing but the test gets in the car's way).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/app.hpp"
#include "engine/audio_recording.hpp"
#include "engine/input.hpp"
#include "src/app/app_context.hpp"
#include "src/game/behavior/animation.hpp"
#include "src/game/behavior/basic.hpp"
#include "src/game/behavior/controls.hpp"
#include "src/game/behavior/player.hpp"
#include "src/game/behavior/player_screen.hpp"
#include "src/game/game.hpp"
#include "support/scratch_dir.hpp"

namespace rw::test {

inline const BhvrLibraryEntry kVehicleLibraries[] = {
    {"basic", makeLibrary<BasicLibrary>},
    {"controls", makeLibrary<ControlsLibrary>},
    {"player", makeLibrary<PlayerLibrary>},
    {"animation", makeLibrary<AnimationLibrary>},
};

class VehicleRunTest : public ::testing::Test {
 protected:
  VehicleRunTest() { launch(640, 960); }

  void launch(int windowW, int windowH) {
    context_.reset();
    input_.reset();
    std::filesystem::create_directories(dir.path() / "docs");
    eng::AppConfig config;
    config.headless = true;
    config.window = {windowW, windowH};
    config.resourceDir = RAINWAY_RESOURCE_DIR;
    config.documentsDir = dir.path() / "docs";
    auto created = eng::App::create(config);
    if (auto* error = std::get_if<std::string>(&created)) ADD_FAILURE() << *error;
    app = std::move(std::get<std::unique_ptr<eng::App>>(created));
    input_ = std::make_unique<eng::Input>(*app);
    audio_ = std::make_unique<eng::RecordingAudio>(RAINWAY_RESOURCE_DIR);
    context_ = std::make_unique<AppContext>(*app, *input_, *audio_, eng::DeviceInfo{"Linux", "device", "x86_64"},
                                            kVehicleLibraries);
    context_->soundMgr.init("sound/music/", "sound/sfx/");
    context_->appState.player_data = PlayerData{};
    record().tutorialComplete = 1;
  }

  Game& game() { return context_->game; }
  GameObject& player() { return *game().player; }
  GameObject& tyres() { return *game().tires_1; }
  PlayerData& record() { return *context_->appState.player_data; }
  eng::Touch& touch() { return input_->touch(); }
  AppContext& context() { return *context_; }

  // The run built in a view of the game scene's, before its countdown.
  void startRun() {
    view = app->display().newGroup();
    game().setView(view);
    game().initGame();
  }
  // Through the countdown and the start ramp: cruising, braking allowed.
  void startDriving() {
    startRun();
    tickUntil([this] { return player().state.controls.brakingAllowed; });
  }

  void tick(double dt = eng::kFrameMs) { app->tick(dt); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }
  // Frames until pred holds (at most a minute of them); false if it never did.
  template <class Pred>
  bool tickUntil(Pred pred) {
    for (int i = 0; i < 3600; ++i) {
      if (pred()) return true;
      tick();
    }
    ADD_FAILURE() << "never happened";
    return false;
  }
  double now() const { return app->clock().now(); }

  // A swipe from the middle of the screen, in one tick.
  void swipe(double dx, double dy) {
    const eng::Vec2 from{320, 400};
    touch().feed(eng::TouchPhase::began, 1, from);
    touch().feed(eng::TouchPhase::ended, 1, {from.x + dx, from.y + dy});
  }
  void tap(eng::Vec2 at) {
    touch().feed(eng::TouchPhase::began, 2, at);
    touch().feed(eng::TouchPhase::ended, 2, at);
  }
  // A brake and its whole cycle, until braking is allowed again.
  void brakeCycle() {
    swipe(0, 300);
    tick();
    tickUntil([this] { return player().state.controls.brakingAllowed || player().gameover; });
  }

  double gaugeLevel() { return player().waveIndicatorFill->yScale(); }

  int timesPlayed(const std::string& effect) const {
    int n = 0;
    for (const auto& played : audio_->callsOf<eng::audio_call::Played>()) {
      n += played.path.find("/" + effect + ".") != std::string::npos;
    }
    return n;
  }

  // Writes a screenshot beside the test's build for a person to look at, and gives its file.
  std::filesystem::path screenshot(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(RAINWAY_RESOURCE_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    EXPECT_TRUE(app->saveScreenshot(file.string()));
    return file;
  }

  test_support::ScratchDir dir;
  std::unique_ptr<eng::App> app;
  eng::Ref<eng::Group> view;

 private:
  std::unique_ptr<eng::Input> input_;
  std::unique_ptr<eng::RecordingAudio> audio_;
  std::unique_ptr<AppContext> context_;
};

}  // namespace rw::test
