#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/clock.hpp"
#include "engine/display.hpp"
#include "engine/frame_listeners.hpp"
#include "engine/listener_list.hpp"
#include "engine/run_options.hpp"
#include "engine/scenes.hpp"
#include "engine/scope.hpp"
#include "engine/timers.hpp"
#include "engine/tweens.hpp"

namespace eng {

// The per-user folder the platform sets aside for one application.
struct UserFolder {
  std::string organisation;
  std::string application;
};

struct AppConfig {
  // No window and a virtual clock; nothing is drawn until a screenshot asks.
  bool headless = false;
  // A virtual clock in a window too, for benchmarks that compare the same
  // frames drawn.
  bool virtualClock = false;
  WindowSize window;
  // Starts each error line that create gives back.
  std::string name = "app";
  std::string title;
  std::filesystem::path resourceDir;
  std::filesystem::path documentsDir;
  // Where the documents live when documentsDir is empty; created if needed.
  std::optional<UserFolder> documentsFolder;
  std::uint32_t seed = 0;  // for the app's random numbers
  // Whether pictures are decoded ahead of their first draw, a slice at the
  // end of each tick; unset, in a window only: a headless app draws only when
  // a screenshot asks, and decodes what that shows then.
  std::optional<bool> decodeAhead;
  // Wall-clock time at the end of each tick for decoding ahead. A title frame
  // costs little, and a slice this long still leaves the frame within its
  // 16.7 ms.
  double decodeAheadMs = 4;
};

// Where a run stops besides a quit: after so many frames or once the clock
// has reached so many milliseconds.
struct RunLimit {
  std::optional<long> frames = std::nullopt;
  std::optional<double> ms = std::nullopt;
};

struct PumpHookTag;
// Run at the start of every tick with the frame time: the place for layers
// that queue work for the main thread (input scripts, end-of-playback notices).
using PumpHooks = ListenerList<PumpHookTag, double>;
struct EventHookTag;
// See every SDL event the tick takes from SDL's queue.
using EventHooks = ListenerList<EventHookTag, const SDL_Event&>;
struct ResizeHookTag;
// Run when the window has changed size, once the screen metrics are read anew.
using ResizeHooks = ListenerList<ResizeHookTag>;

// The running app: renderer and display (stage, screen metrics), clock,
// timers, tweens, per-frame listeners and scenes.
//
// One tick, in this order:
//   1. events: the pump hooks, then every SDL event waiting (the app itself
//      handles quit, window resizes and F11 for fullscreen, then hands each
//      event to the event hooks);
//   2. timers due;
//   3. tweens;
//   4. per-frame listeners;
//   5. scene step: a cross-fade moves on, a go-to asked during the tick runs;
//   6. render (windowed only);
//   7. pictures queued through the display decoded for decodeAheadMs, or,
//      while a cross-fade waits for them, for what is left of the frame.
// The clock moves on before step 1 and stands still through the tick.
class App {
 public:
  // The error is one line, ready for stderr.
  static std::variant<std::unique_ptr<App>, std::string> create(const AppConfig& config);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  bool isHeadless() const { return headless_; }
  // Nullptr headless.
  SDL_Window* window() const { return renderer_->window(); }
  const std::filesystem::path& documentsDir() const { return documentsDir_; }
  std::uint32_t seed() const { return seed_; }

  Clock& clock() { return clock_; }
  Display& display() { return display_; }
  const Ref<Group>& stage() const { return display_.stage(); }
  Timers& timers() { return timers_; }
  Tweens& tweens() { return tweens_; }
  FrameListeners& frameListeners() { return frameListeners_; }
  Scenes& scenes() { return scenes_; }
  PumpHooks& pumpHooks() { return pumpHooks_; }
  EventHooks& eventHooks() { return eventHooks_; }
  ResizeHooks& resizeHooks() { return resizeHooks_; }
  Scope makeScope() { return Scope(timers_, tweens_); }

  // One frame: a virtual clock moves on by `dtMs`, a real one reads the time.
  void tick(double dtMs = kFrameMs);
  long frameCount() const { return frames_; }

  // Ticks until a quit or the limit; windowed at most 60 times a second.
  void run(const RunLimit& limit);
  void quit() { quitting_ = true; }
  bool isQuitting() const { return quitting_; }

  // Draws the stage as it stands and writes the whole window as a PNG.
  bool saveScreenshot(const std::string& path);
  // Neither dims nor sleeps the screen while the app runs.
  static void keepScreenOn();

 private:
  App(const AppConfig& config, std::filesystem::path documentsDir, std::unique_ptr<Renderer> renderer);
  void pollEvents();
  void handle(const SDL_Event& event);
  void waitForFrameSlot();

  bool headless_;
  std::filesystem::path documentsDir_;
  std::uint32_t seed_;
  bool decodeAhead_;
  double decodeAheadMs_;
  std::unique_ptr<Renderer> renderer_;
  Display display_;
  Clock clock_;
  Timers timers_;
  Tweens tweens_;
  FrameListeners frameListeners_;
  PumpHooks pumpHooks_;
  EventHooks eventHooks_;
  ResizeHooks resizeHooks_;
  // Scene views live in the stage's first child, so whatever a scene puts at
  // the top level (a heads-up display, a panel) stays in front of every view.
  // Each scene building its view is laid out in the whole window.
  Scenes scenes_;
  long frames_ = 0;
  bool quitting_ = false;
  std::optional<double> nextFrameAt_;  // ms on SDL's performance counter
};

}  // namespace eng
