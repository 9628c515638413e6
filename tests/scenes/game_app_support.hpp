#pragma once

// The whole game in-process: a headless app on the virtual clock, its input,
// the recording audio backend and the app context, over a scratch documents
// folder. The console is captured from start-up on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/audio_recording.hpp"
#include "engine/image.hpp"
#include "engine/input.hpp"
#include "engine/text.hpp"
#include "engine/visible_walk.hpp"
#include "src/app/app_context.hpp"
#include "src/app/startup.hpp"
#include "src/scenes/scene_names.hpp"
#include "support/scratch_dir.hpp"

namespace rw::test {

inline const eng::DeviceInfo kDesktop{"Linux", "device", "x86_64"};
inline const std::string kPlayImage = "art/ui/ui_main/play.png";

class GameApp : public ::testing::Test {
 protected:
  // The game's own behaviour libraries unless a test gives others.
  void launch(std::span<const BhvrLibraryEntry> libraries = bhvrLibraries()) {
    eng::AppConfig config;
    config.headless = true;
    config.window = window;
    config.resourceDir = RAINWAY_RESOURCE_DIR;
    config.documentsDir = docs.path();
    config.seed = seed;
    if (decodesAhead) config.decodeAhead = true;
    auto created = eng::App::create(config);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<eng::App>>(created)) << std::get<std::string>(created);
    app_ = std::move(std::get<std::unique_ptr<eng::App>>(created));
    input_ = std::make_unique<eng::Input>(*app_);
    audio_ = std::make_unique<eng::RecordingAudio>(RAINWAY_RESOURCE_DIR);
    context_ = std::make_unique<AppContext>(*app_, *input_, *audio_, kDesktop, libraries);
    noBehaviours_ = libraries.empty();
    testing::internal::CaptureStdout();
    capturing_ = true;
    startUp(*context_);
  }

  void TearDown() override {
    if (capturing_) endCapture();
    context_.reset();
    audio_.reset();
    input_.reset();
    app_.reset();
  }

  // Everything printed since launch (or the last call). Launched without
  // behaviours, a run finds none of its types: those lines are left out.
  std::string console() {
    if (!capturing_) return {};
    std::string out = endCapture();
    testing::internal::CaptureStdout();
    capturing_ = true;
    return noBehaviours_ ? withoutUnknownTypes(out) : out;
  }

  void runFor(double ms) {
    const double end = app_->clock().now() + ms;
    while (app_->clock().now() + eng::kTimeSlackMs < end) app_->tick();
  }

  // Taps the topmost visible text that reads so, and lets the next frame run.
  void tapText(const std::string& text) { tapFound("taptext " + text); }
  // Taps the topmost visible image made from that path, likewise.
  void tapImage(const std::string& path) { tapFound("tapimg " + path); }
  void tapFound(const std::string& step) {
    const double now = app_->clock().now();
    auto script = eng::parseInputScript("at " + std::to_string(now) + " " + step);
    ASSERT_TRUE(std::holds_alternative<eng::InputScript>(script));
    input_->playScript(std::get<eng::InputScript>(std::move(script)));
    runFor(3 * eng::kFrameMs);
    ASSERT_FALSE(input_->scriptError()) << input_->scriptError()->message;
  }

  bool showsText(const std::string& text) {
    return eng::walkTopmostFirst(app_->stage(), [&](const eng::Ref<eng::DisplayObject>& object) {
      const auto shown = std::dynamic_pointer_cast<eng::Text>(object);
      return shown && shown->text() == text;
    });
  }

  bool showsImage(const std::string& path) {
    return eng::walkTopmostFirst(app_->stage(), [&](const eng::Ref<eng::DisplayObject>& object) {
      const auto shown = std::dynamic_pointer_cast<eng::Image>(object);
      return shown && shown->path() == path;
    });
  }

  void notice(eng::SystemNotice n) {
    input_->systemNotices().post(n);
    app_->tick();
  }
  // Whether a listener took the back key's press.
  bool pressBack() {
    const bool consumed = input_->keys().feed({eng::KeyPhase::down, SDL_SCANCODE_AC_BACK});
    input_->keys().feed({eng::KeyPhase::up, SDL_SCANCODE_AC_BACK});
    return consumed;
  }

  // From the title, through PLAY and the cross-fade, into a run (past the
  // first-run tutorial, closed as its last page closes it). Decoding ahead,
  // the fade may first wait for the run's pictures, up to half a second.
  void playToRun() {
    tapImage(kPlayImage);
    runFor(250);
    for (int i = 0; i < eng::kMostFadeWaitFrames && app().scenes().current() != kGameScene; ++i) app().tick();
    ASSERT_EQ(app().scenes().current(), kGameScene);
    if (game().tutorial_panel) game().tutorialComplete();
  }

  eng::App& app() { return *app_; }
  eng::Input& input() { return *input_; }
  eng::RecordingAudio& audio() { return *audio_; }
  AppContext& context() { return *context_; }
  Game& game() { return context_->game; }

  test_support::ScratchDir docs;
  // The window launch() opens, in pixels.
  eng::WindowSize window;
  // The seed of the random road and layouts.
  std::uint32_t seed = 0;
  // Pictures decoded ahead as in a window, not when first drawn.
  bool decodesAhead = false;

 private:
  static std::string withoutUnknownTypes(const std::string& out) {
    std::string kept;
    for (std::size_t at = 0; at < out.size();) {
      const std::size_t end = std::min(out.find('\n', at), out.size() - 1) + 1;
      const std::string_view line(out.data() + at, end - at);
      if (!line.starts_with("Unknown behaviour type \"")) kept += line;
      at = end;
    }
    return kept;
  }

  // Failures print to stdout too: once the test has failed, what the capture
  // took is shown as well.
  std::string endCapture() {
    capturing_ = false;
    std::string out = testing::internal::GetCapturedStdout();
    if (HasFailure()) std::fputs(out.c_str(), stderr);
    return out;
  }

  std::unique_ptr<eng::App> app_;
  std::unique_ptr<eng::Input> input_;
  std::unique_ptr<eng::RecordingAudio> audio_;
  std::unique_ptr<AppContext> context_;
  bool capturing_ = false;
  bool noBehaviours_ = false;
};

}  // namespace rw::test
