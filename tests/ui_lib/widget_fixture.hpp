#pragma once

// A headless app over a scratch resource folder with a few button faces, the
// engine's touch dispatch on its stage, and a full-screen backdrop under
// everything that logs (and swallows) what falls through.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/app.hpp"
#include "engine/display_support.hpp"
#include "engine/touch.hpp"
#include "support/scratch_dir.hpp"

namespace ui_lib_test {

inline std::string phaseName(eng::TouchPhase phase) {
  switch (phase) {
    case eng::TouchPhase::began: return "began";
    case eng::TouchPhase::moved: return "moved";
    case eng::TouchPhase::ended: return "ended";
    case eng::TouchPhase::cancelled: return "cancelled";
  }
  return "?";
}

class WidgetTest : public ::testing::Test {
 protected:
  // Faces written for every test, sizes in pixels.
  static constexpr int kFaceW = 100, kFaceH = 50;  // "face.png"
  static constexpr int kPauseSize = 80;            // "up.png", "dn.png"
  static constexpr int kDotSize = 30;              // "off.png", "on.png"

  void SetUp() override {
    eng::test::writeSolidPng(dir_.path() / "face.png", kFaceW, kFaceH, eng::Color::rgba(0, 120, 200));
    eng::test::writeSolidPng(dir_.path() / "up.png", kPauseSize, kPauseSize, eng::Color::rgba(200, 0, 0));
    eng::test::writeSolidPng(dir_.path() / "dn.png", kPauseSize, kPauseSize, eng::Color::rgba(100, 0, 0));
    eng::test::writeSolidPng(dir_.path() / "off.png", kDotSize, kDotSize, eng::Color::rgba(90, 90, 90));
    eng::test::writeSolidPng(dir_.path() / "on.png", kDotSize, kDotSize, eng::Color::rgba(250, 250, 250));
    eng::AppConfig config;
    config.headless = true;
    config.resourceDir = dir_.path();
    auto created = eng::App::create(config);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<eng::App>>(created)) << std::get<std::string>(created);
    app_ = std::move(std::get<std::unique_ptr<eng::App>>(created));
    touch_ = std::make_unique<eng::Touch>(app_->stage());
    backdrop_ = app_->display().newRect(0, 0, eng::kContentWidth, eng::kContentHeight);
    touch_->addListener(backdrop_, [this](const eng::TouchEvent& e) {
      below_.push_back(phaseName(e.phase));
      return true;
    });
  }

  void TearDown() override {
    touch_.reset();
    app_.reset();
  }

  eng::Display& display() { return app_->display(); }
  eng::Touch& touch() { return *touch_; }
  void feed(eng::TouchPhase phase, eng::Vec2 at, eng::TouchId id = 1) { touch_->feed(phase, id, at); }
  // Began at from, then ended there: one tap.
  void tap(eng::Vec2 at, eng::TouchId id = 1) {
    feed(eng::TouchPhase::began, at, id);
    feed(eng::TouchPhase::ended, at, id);
  }
  // Phases that fell through to the backdrop, in order.
  const std::vector<std::string>& below() const { return below_; }

  test_support::ScratchDir dir_;
  std::unique_ptr<eng::App> app_;
  std::unique_ptr<eng::Touch> touch_;
  eng::Ref<eng::Rect> backdrop_;
  std::vector<std::string> below_;
};

}  // namespace ui_lib_test
