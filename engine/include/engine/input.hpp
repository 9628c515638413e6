#pragma once

// The platform's input for one app: touches, keys, system notices and tilt,
// fed from SDL's events and, when given one, an input script.
//
// Sources, all through the same entries:
// - mouse, left button: began, moved while held, ended (desktop); SDL's
//   fingers: began, moved, ended; both mapped from the window through the
//   letterbox into content units. SDL's own mouse-to-touch and touch-to-mouse
//   synthesis is switched off so that nothing arrives twice.
// - keys: SDL key events (repeats dropped); the back key's platform action
//   quits the app. The Android back button is trapped so that it arrives as
//   a key.
// - system notices: SDL's app-lifecycle events through an event watch
//   (entering the background suspends, having come back resumes); window
//   minimised and restored on desktop.
// - tilt: SDL's gyroscope and accelerometer where the device has them; the
//   stand-in keys (engine/tilt.hpp).
// - the downward swipe's stand-in keys (engine/key_swipes.hpp).
// Touches are blocked while the scene manager cross-fades, and those under
// way are cancelled when the app is suspended.
//
// At the start of each tick, in this order: the script's due steps, the
// system notices that have arrived, the tilt readings that are due. SDL's
// events follow in the tick's event step.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.hpp"
#include "engine/input_script.hpp"
#include "engine/key_swipes.hpp"
#include "engine/keys.hpp"
#include "engine/system_notices.hpp"
#include "engine/tilt.hpp"
#include "engine/touch.hpp"

namespace eng {

class ScriptPlayer;

// Make one right after the app, before anything else adds pump hooks, and
// drop it before the app.
class Input {
 public:
  explicit Input(App& app);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  Touch& touch() { return touch_; }
  Keys& keys() { return keys_; }
  SystemNotices& systemNotices() { return notices_; }
  Tilt& tilt() { return tilt_; }

  // A key going down or up, from SDL or the script: the stand-in tilt and
  // swipe keys and the key listeners all see it.
  void feedKey(const KeyEvent& event);

  // Plays the script from now on, replacing any earlier one.
  void playScript(InputScript script);
  // Set once a step could not be carried out; the app has then been asked
  // to quit.
  std::optional<ScriptError> scriptError() const;

 private:
  void pump(double now);
  void handle(const SDL_Event& event);
  void feedMouse(TouchPhase phase, int x, int y);
  void openSensors();
  void readSensor(const SDL_SensorEvent& event);
  static int watch(void* self, SDL_Event* event);

  App& app_;
  Touch touch_;
  Keys keys_;
  SystemNotices notices_;
  Tilt tilt_;
  KeySwipes keySwipes_;
  std::unique_ptr<ScriptPlayer> script_;
  std::vector<SDL_Sensor*> sensors_;
  bool sensorsStarted_ = false;
  PumpHooks::Key pumpHook_;
  EventHooks::Key eventHook_;
};

}  // namespace eng
