#pragma once

// The input script of the headless runner (`--input FILE`): one step
// a line, "at <ms> <action> ...", times in ms of the virtual clock since
// launch, in order (a line may not go back in time), coordinates in content
// units. Blank lines and lines starting with '#' are comments. Parsing needs
// nothing of SDL.

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.hpp"

namespace eng {

namespace script {
// Began, then ended at the same point on the next frame.
struct Tap {
  Vec2 at;
};
// A tap on the centre of the topmost visible image of that path.
struct TapImage {
  std::string path;
};
// A tap on the centre of the topmost visible text that reads exactly so.
struct TapText {
  std::string text;
};
// Began at from, moved on every frame in between along the line, ended at to.
struct Drag {
  Vec2 from;
  Vec2 to;
  double durationMs = 0;
};
// Held until the next line of its kind.
struct Gyroscope {
  double yRotation = 0;
};
struct Accelerometer {
  double xGravity = 0;
};
// Down, then up on the next frame.
struct BackKey {};
struct Suspend {};
struct Resume {};
struct Screenshot {
  std::string file;
};
// The display tree as JSON.
struct Dump {
  std::string file;
};
using Action =
    std::variant<Tap, TapImage, TapText, Drag, Gyroscope, Accelerometer, BackKey, Suspend, Resume, Screenshot, Dump>;
}  // namespace script

struct ScriptStep {
  double atMs = 0;
  int line = 0;  // 1-based, for messages
  script::Action action;
};

struct InputScript {
  std::vector<ScriptStep> steps;  // in time order
};

struct ScriptError {
  int line = 0;  // 0 when the file itself cannot be read
  std::string message;
  // "<file>:<line>: <message>", ready for stderr.
  std::string describe(const std::string& file) const;
};

std::variant<InputScript, ScriptError> parseInputScript(std::string_view text);
std::variant<InputScript, ScriptError> loadInputScript(const std::filesystem::path& file);

}  // namespace eng
