#pragma once

// Plays input-script lines into an in-process game and keeps them as a script
// for the headless runner. A line lands on the next frame, stamped with that
// frame's time rounded down to the millisecond: played from launch by the
// runner, it lands on the same frame, as the same step (touch ids are line
// numbers, so those match too).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "engine/app.hpp"
#include "engine/input.hpp"
#include "engine/input_script.hpp"

namespace rw::test {

class ScriptRecorder {
 public:
  ScriptRecorder(eng::App& app, eng::Input& input) : app_(app), input_(input) {}

  // `action` as a script line has it ("gyro 1", "drag 320 500 620 500 40"),
  // carried out on the next frame.
  void play(const std::string& action) {
    const std::string line = stamp(action);
    auto parsed = eng::parseInputScript(line);
    ASSERT_TRUE(std::holds_alternative<eng::InputScript>(parsed)) << line;
    eng::ScriptStep step = std::get<eng::InputScript>(parsed).steps.front();
    step.line = lines_;
    // Playing a script replaces the one before, gestures under way and all:
    // the steps of one frame go together, after every earlier touch ended.
    if (frameSteps_.steps.empty() || frameSteps_.steps.back().atMs != step.atMs) {
      ASSERT_FALSE(busy()) << "a touch is under way: " << line;
      frameSteps_.steps.clear();
    }
    frameSteps_.steps.push_back(step);
    input_.playScript(frameSteps_);
    const double begins = app_.clock().now() + eng::kFrameMs;
    if (const auto* drag = std::get_if<eng::script::Drag>(&step.action)) {
      gestureEnds_ = begins + std::max(drag->durationMs, eng::kFrameMs);
    } else if (std::holds_alternative<eng::script::Tap>(step.action) ||
               std::holds_alternative<eng::script::TapImage>(step.action) ||
               std::holds_alternative<eng::script::TapText>(step.action)) {
      gestureEnds_ = begins + eng::kFrameMs;
    }
  }

  // Kept for the runner only, on the next frame's time: what the test does
  // itself in-process (a screenshot, a dump).
  void note(const std::string& action) { stamp(action); }

  // A touch begun by a line has not ended yet: a new line now would drop it.
  bool busy() const { return app_.clock().now() + eng::kTimeSlackMs < gestureEnds_; }

  const std::string& script() const { return script_; }

 private:
  std::string stamp(const std::string& action) {
    const auto at = static_cast<long long>(std::floor(app_.clock().now() + eng::kFrameMs));
    const std::string line = "at " + std::to_string(at) + " " + action;
    script_ += line + "\n";
    ++lines_;
    return line;
  }

  eng::App& app_;
  eng::Input& input_;
  std::string script_;
  int lines_ = 0;
  eng::InputScript frameSteps_;
  double gestureEnds_ = 0;
};

}  // namespace rw::test
