/*
 * Builds a complete game context in a scratch folder and lets tests run it frame by frame.
 * GameTest::launch creates the app, input, audio and context in that order; startRun then gives
 * the game a view and builds the run. The fake libraries write hook calls into their own lists,
 * which tests read through calls and count, while the fake panels write to the fixture's panelLog.
 * A new launch replaces the context, so a game or record reference taken before it must not be
 * used afterwards.
 */
#pragma once

// A run controller over a headless app with a virtual clock, the recording
// audio backend, a scratch documents folder, PNGs written at test time for the
// run's pictures, and fake behaviour libraries under the level record's types.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "data/sound_groups.hpp"
#include "engine/app.hpp"
#include "engine/audio_recording.hpp"
#include "engine/display_support.hpp"
#include "engine/input.hpp"
#include "src/app/app_context.hpp"
#include "src/common/player_data_file.hpp"
#include "src/game/game.hpp"
#include "support/scratch_dir.hpp"

namespace rw::test {

// A fake library notes each hook call as "<object> <key>.<hook>".
class FakeLibrary : public BhvrLibrary {
 public:
  // One list for all keys of a library, so the order of calls between different behaviours can be
  // checked as well.
  std::vector<std::string> calls;

 protected:
  void note(const GameObject& o, const std::string& what) { calls.push_back(o.name.value_or("?") + " " + what); }
  // Returned by value, so a fake can add an update or wrap the init before it defines the key.
  BhvrDef noting(const std::string& key) {
    BhvrDef def;
    // The hook writes through this, so the library must stay alive and in place for as long as the
    // hook can be called.
    def.init = [this, key](GameObject& o) { note(o, key + ".init"); };
    return def;
  }
};

// simple_move: moves the object by its speeds.
class FakeBasic : public FakeLibrary {
 public:
  FakeBasic() {
    BhvrDef move = noting("simple_move");
    move.update = [](GameObject& o, double dt) {
      // Speeds are units per second and dt is in milliseconds: -600 over 20 ms moves y by -12. A
      // speed that is not set counts as 0.
      o.setPosition(o.x() + o.move_vel_x.value_or(0) * dt / 1000, o.y() + o.move_vel_y.value_or(0) * dt / 1000);
    };
    define("simple_move", move);
  }
};

class FakeControls : public FakeLibrary, public ControlsHooks {
 public:
  FakeControls() { define("flood_drive", noting("flood_drive")); }
  void globalTouch(GameObject& p, const eng::TouchEvent&) override { note(p, "globalTouch"); }
  void globalAccelerometer(GameObject& p, const eng::GyroscopeEvent&) override { note(p, "globalAccelerometer"); }
  void globalAccelerometerAndroid(GameObject& p, const eng::AccelerometerEvent&) override {
    note(p, "globalAccelerometerAndroid");
  }
};

class FakePlayer : public FakeLibrary {
 public:
  FakePlayer() {
    for (const char* key : {"statsTracker", "speedometer", "failMessage"}) define(key, noting(key));
    BhvrDef gauge = noting("waveIndicator");
    gauge.update = [this](GameObject& o, double dt) {
      // Noted during a flood clean-up alone, as a note in every frame would swamp the list. The
      // cast drops the fraction, so 16.67 ms is written as 16.
      if (o.flood_clean_up) note(o, "waveIndicator.update " + std::to_string(static_cast<int>(dt)));
    };
    define("waveIndicator", gauge);
    BhvrDef busPass = noting("busPassIndicator");
    // inner takes a copy of the noting hook before the assignment replaces it. Calling
    // busPass.init through a reference instead would make the new hook call itself.
    busPass.init = [inner = busPass.init](GameObject& o) {
      inner(o);
      o.busPassDisplay = eng::Group::create();
      o.busPassDisplay->setAlpha(0);
    };
    define("busPassIndicator", busPass);
  }
};

// The sprite behaviour plays a requested set once and clears the request.
class FakeAnimation : public FakeLibrary {
 public:
  FakeAnimation() {
    BhvrDef sprite = noting("sprite");
    sprite.update = [this](GameObject& o, double dt) {
      // A dt of 0 marks an update made outside the normal frames. Requests met in a normal frame
      // are cleared without a note, which keeps the list short.
      if (o.animation && dt == 0) note(o, "sprite shows " + *o.animation);
      o.animation.reset();
    };
    define("sprite", sprite);
  }
};

// The roadway's init builds a small pool the way the real road world does:
// tiles and obstacles uninitialised, a turn sensor initialised as it is built,
// and a relayer after each tile laid.
class FakeRoadway : public FakeLibrary, public RoadwayHooks {
 public:
  FakeRoadway() {
    BhvrDef roadway = noting("tile_roadway");
    roadway.init = [inner = roadway.init](GameObject& o) {
      inner(o);
      Game& game = *o.game;
      // Out of order and with layer 3 twice, so that relayer has something to sort and a tie to
      // keep stable.
      for (int layer : {8, 3, 5, 3}) game.initLoadObject(pooled(layer));
      ObjectRecord sensor = pooled(6);
      sensor.name = "sensor";
      game.dynamicLoadObject(sensor);
      // Whoever called this init finds the object list five entries longer and in a new order when
      // it returns.
      game.relayer();
    };
    define("tile_roadway", roadway);
    define("pooled", noting("pooled"));
  }
  void replaceRoadTiles(GameObject& road) override { note(road, "replaceRoadTiles"); }

 private:
  // The name stays unset, so the game numbers these objects itself. Their behaviour belongs to the
  // roadway's own library, so their init notes land in the same list as the roadway's.
  static ObjectRecord pooled(int layer) {
    ObjectRecord r;
    r.layer = layer;
    r.bhvrs = {{"fd_roadway", "pooled"}};
    return r;
  }
};

// The table holds makers, not libraries: one is made when its type is first used, which is why
// calls must cope with finding none.
inline const BhvrLibraryEntry kFakeLibraries[] = {
    {"basic", makeLibrary<FakeBasic>},        {"controls", makeLibrary<FakeControls>},
    {"player", makeLibrary<FakePlayer>},      {"animation", makeLibrary<FakeAnimation>},
    {"fd_roadway", makeLibrary<FakeRoadway>},
};

// A panel that notes that it was built and released.
class FakePanel : public RunPanel {
 public:
  // Public because make_shared has to reach it. The log is held by reference and must outlive the
  // panel.
  FakePanel(Pass p, std::vector<std::string>& log, std::string name) : RunPanel(p), log_(log), name_(std::move(name)) {}
  static eng::Ref<FakePanel> create(std::vector<std::string>& log, std::string name) {
    return std::make_shared<FakePanel>(Pass{}, log, std::move(name));
  }
  void cleanUp() override {
    // Written on each call with no guard, so cleaning a panel up twice would show as two entries.
    log_.push_back(name_ + " cleanUp");
    removeSelf();
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

class GameTest : public ::testing::Test {
 protected:
  GameTest() { launch(kDesktop); }

  void launch(const eng::DeviceInfo& device, eng::WindowSize window = {}) {
    // The context refers to the input and the app, and the input to the app, so they go in this
    // order before the app is replaced.
    context_.reset();
    input.reset();
    for (const char* image : {"art/ui/countdown_4.png", "art/ui/countdown_3.png", "art/ui/countdown_2.png",
                              "art/ui/countdown_1.png", "art/ui/pauseBtnUp.png", "art/ui/pauseBtnDn.png",
                              "art/ui/busPassIndicators/bus.png", "art/ui/towtruck_sprite.png"}) {
      eng::test::writeSolidPng(dir.path() / "res" / image, 8, 8, eng::Color::grey(90));
    }
    // The file names come from the sound group itself, so a sound added there gets its file here
    // without a change.
    const SoundGroup gameplay = *soundGroup(groups::gameplay);
    for (const auto& [name, entry] : gameplay.music) dir.write("res/sound/music/" + entry.strSound);
    for (const auto& [name, entry] : gameplay.effects) dir.write("res/sound/sfx/" + entry.strSound);
    std::filesystem::create_directories(dir.path() / "docs");

    eng::AppConfig config;
    config.headless = true;
    config.window = window;
    config.resourceDir = dir.path() / "res";
    config.documentsDir = dir.path() / "docs";
    auto created = eng::App::create(config);
    // The result is either the app or an error text. ADD_FAILURE does not stop the function; after
    // an error std::get throws, with the cause already reported.
    if (auto* error = std::get_if<std::string>(&created)) ADD_FAILURE() << *error;
    app = std::move(std::get<std::unique_ptr<eng::App>>(created));
    input = std::make_unique<eng::Input>(*app);
    audio = std::make_unique<eng::RecordingAudio>(dir.path() / "res");
    context_ = std::make_unique<AppContext>(*app, *input, *audio, device, kFakeLibraries);
    context_->soundMgr.init("sound/music/", "sound/sfx/");
    // record() dereferences this optional, so it must be filled before the next line.
    context_->appState.player_data = PlayerData{};
    record().tutorialComplete = 1;
    game().panels = makers();
  }

  RunPanelMakers makers() {
    auto maker = [this](std::string name) {
      // name is captured by value because the returned maker outlives the call that built it.
      return [this, name](Game&) -> eng::Ref<RunPanel> {
        panelLog.push_back(name);
        auto panel = FakePanel::create(panelLog, name);
        app->stage()->insert(panel);
        return panel;
      };
    };
    // The score maker also takes the crash reason, so it does not fit the shared maker and is
    // filled in below.
    RunPanelMakers m{maker("tutorial"), maker("pause"), maker("towOffer"), nullptr};
    m.score = [this](Game&, std::optional<CrashReason> reason) -> eng::Ref<RunPanel> {
      // The reason is logged as its number, with -1 for a run that ended without one, as in "score
      // -1".
      panelLog.push_back("score " + std::to_string(reason ? static_cast<int>(*reason) : -1));
      auto panel = FakePanel::create(panelLog, "score");
      app->stage()->insert(panel);
      return panel;
    };
    return m;
  }

  Game& game() { return context_->game; }
  PlayerData& record() { return *context_->appState.player_data; }
  const ObjBhvrMap& bhvrMap() const { return context_->objBhvrMap; }

  // The game scene's part: the view handed over, then the run built.
  void startRun() {
    view = app->display().newGroup();
    game().setView(view);
    game().initGame();
  }

  // Through the countdown and the start-car step, driving.
  void startDriving() {
    startRun();
    // The last countdown image is due at 3500 ms, so this leaves a few frames of driving. Counting
    // from now lets a test start a second run.
    tickUntil(now() + 3600);
  }

  void tick(double dt = eng::kFrameMs) { app->tick(dt); }
  void ticks(int n, double dt = eng::kFrameMs) {
    for (int i = 0; i < n; ++i) tick(dt);
  }
  // Frames of the usual length until the clock reaches ms.
  void tickUntil(double ms) {
    while (app->clock().now() + eng::kTimeSlackMs < ms) tick();
  }
  double now() const { return app->clock().now(); }

  std::vector<std::string> effectsPlayed() const {
    std::vector<std::string> paths;
    for (const auto& played : audio->callsOf<eng::audio_call::Played>()) paths.push_back(played.path);
    return paths;
  }

  PlayerData savedRecord() const { return PlayerDataFile{eng::Documents(dir.path() / "docs")}.load(); }

  // The calls noted by the fake library of that type (none before its first use).
  std::vector<std::string> calls(std::string_view type) const {
    const auto* library = bhvrMap().library<FakeLibrary>(type);
    return library ? library->calls : std::vector<std::string>{};
  }
  int count(std::string_view type, const std::string& call) const {
    const std::vector<std::string> all = calls(type);
    // Compares the whole text, object name included: "sensor pooled.init" matches, "pooled.init"
    // alone does not.
    return static_cast<int>(std::count(all.begin(), all.end(), call));
  }

  static inline const eng::DeviceInfo kDesktop{"Linux", "device", "x86_64"};
  static inline const eng::DeviceInfo kAndroid{"Android", "device", "Pixel"};

  // Declared first and so destroyed last: the folder outlives the app and the audio that were
  // given its path.
  test_support::ScratchDir dir;
  std::unique_ptr<eng::App> app;
  std::unique_ptr<eng::Input> input;
  std::unique_ptr<eng::RecordingAudio> audio;
  std::vector<std::string> panelLog;
  eng::Ref<eng::Group> view;

 private:
  // Declared last and so destroyed first, while the app, input and audio it refers to still exist.
  std::unique_ptr<AppContext> context_;
};

}  // namespace rw::test
