#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/app.hpp"
#include "engine/input.hpp"
#include "engine/input_script.hpp"

namespace eng {

// Plays an input script into an Input, step by step on the app's clock.
class ScriptPlayer {
 public:
  ScriptPlayer(InputScript script, Input& input, App& app);

  // Tick step: moves the gestures under way on, then carries out the lines
  // that are due.
  void step(double now);
  const std::optional<ScriptError>& error() const { return error_; }

 private:
  // A tap is a gesture of no duration: it ends on the next step.
  struct Gesture {
    TouchId id = 0;
    Vec2 from;
    Vec2 to;
    double startedAt = 0;
    double durationMs = 0;
  };

  void moveGesturesOn(double now);
  void carryOut(const ScriptStep& step, double now);
  void begin(TouchId id, Vec2 from, Vec2 to, double durationMs, double now);
  // Taps what was found, or fails naming what was not.
  void tapFound(const ScriptStep& step, const char* kind, const std::string& wanted, double now,
                std::optional<Vec2> at);
  void fail(const ScriptStep& step, std::string message);

  InputScript script_;
  Input& input_;
  App& app_;
  std::size_t next_ = 0;
  std::vector<Gesture> gestures_;
  bool backHeld_ = false;
  std::optional<ScriptError> error_;
};

}  // namespace eng
