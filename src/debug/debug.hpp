#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/clock.hpp"
#include "engine/display.hpp"
#include "engine/frame_listeners.hpp"
#include "engine/timers.hpp"

namespace rw {

// Development overlays (texture memory, frame rate, version) and console
// helpers. The game carries it but does not use it while it runs. Overlays
// stay for the rest of the launch once started; the instance must outlive
// them, so it cancels them when it goes.
class Debug {
 public:
  Debug(eng::Display& display, const eng::Clock& clock, eng::Timers& timers, eng::FrameListeners& frames)
      : display_(display), clock_(clock), timers_(timers), frames_(frames) {}
  ~Debug();
  Debug(const Debug&) = delete;
  Debug& operator=(const Debug&) = delete;

  // The console line "~~~!!!~~~Error: <text>~~~!!!~~~".
  static void print(std::string_view text);
  // Lines of "<tabs>key<TAB>value"; a nested value is its key line followed
  // by its own lines one tab further in. The references an object carries
  // ("player", "game", "soundMgr", "objBhvrMap") get their key line only.
  static void printTable(const nlohmann::json& table);

  // Every rateSeconds, the texture memory in use.
  void trackMemory(double rateSeconds = 5);
  // Every rateSeconds, the average frame rate since the last display.
  void trackFPS(double rateSeconds = 5);
  void enableFullDebugging();
  // Shown only when both are given; kept on top on every frame.
  void showVersion(std::optional<std::string> ver, std::optional<double> size);

 private:
  eng::Ref<eng::Text> overlay(const std::string& text, double size, eng::Color color);
  void showFrameRate();

  eng::Display& display_;
  const eng::Clock& clock_;
  eng::Timers& timers_;
  eng::FrameListeners& frames_;

  bool checkMemory_ = false;
  bool checkFrameRate_ = false;
  bool displayVersion_ = false;
  eng::Ref<eng::Text> memoryText_;
  eng::Ref<eng::Text> frameRateText_;
  eng::Ref<eng::Text> versionText_;
  double previousFrame_ = 0;
  double frameRateSum_ = 0;
  long frameRateCount_ = 0;
  eng::TimerHandle memoryTimer_;
  eng::TimerHandle frameRateTimer_;
  eng::FrameListenerHandle frameRateListener_;
  eng::FrameListenerHandle versionListener_;
};

}  // namespace rw
