#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

struct WindowSize {
  int width = 640;
  int height = 960;
};

// What the command line asks of a run.
struct RunOptions {
  bool headless = false;              // --headless: no window, no sound device, virtual clock
  std::optional<long> frames;         // --frames N: stop after N frames
  std::optional<double> seconds;      // --seconds S: stop once S seconds have run
  WindowSize window;                  // --window WxH, in pixels
  std::optional<std::string> docs;    // --docs DIR: documents folder
  std::optional<std::uint32_t> seed;  // --seed N
  // --draws N,N,...: a test hook, the random numbers handed out in order in place of a seeded stream
  std::optional<std::vector<int>> draws;
  std::optional<std::string> screenshot;  // --screenshot FILE: PNG of the window at the end
  std::optional<std::string> resources;   // --resources DIR: resource root
  std::optional<std::string> input;       // --input FILE: a timed input script
};

struct RunOptionsError {
  std::string message;  // one line, for stderr after the program's name
};

// `args` are the command-line words after the program name.
std::variant<RunOptions, RunOptionsError> parseRunOptions(const std::vector<std::string>& args);

}  // namespace eng
