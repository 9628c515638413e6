/*
 * Routes SDL events, sensor readings and scripted input to the touch, key, tilt and notice
 * objects. The constructor registers two hooks with the app: handle takes single events, and pump
 * does the timed work. Suspend and resume may arise on another thread, so the event watch only
 * posts them, and handle or pump delivers them later. The destructor undoes each registration,
 * since the hooks and the watch hold a pointer to this object.
 */
#include "engine/input.hpp"

#include "script_player.hpp"

namespace eng {

Input::Input(App& app) : app_(app), touch_(app.stage()), keys_([&app] { app.quit(); }), keySwipes_(touch_) {
  // Mouse and fingers each arrive once, as themselves.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Makes the Android back button arrive as a key event instead of closing the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

  touch_.setBlocked([&app] { return app.scenes().isTransitioning(); });
  // First in line, so that the app's listeners find no touch under way.
  notices_.addListener([this](SystemNotice notice) {
    if (notice == SystemNotice::suspend) touch_.cancelAll();
  });
  // A watch sees an event as it is queued, before the app polls it, which matters when the system
  // is about to stop the app.
  SDL_AddEventWatch(&Input::watch, this);
  if (!app.isHeadless()) openSensors();

  pumpHook_ = app.pumpHooks().add([this](double now) { pump(now); });
  eventHook_ = app.eventHooks().add([this](const SDL_Event& event) { handle(event); });
}

Input::~Input() {
  app_.pumpHooks().remove(pumpHook_);
  app_.eventHooks().remove(eventHook_);
  SDL_DelEventWatch(&Input::watch, this);
  for (SDL_Sensor* sensor : sensors_) SDL_SensorClose(sensor);
  // The sensors are closed before their subsystem, which is shut down only if it was started here.
  if (sensorsStarted_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void Input::openSensors() {
  // Without the subsystem sensors_ stays empty, and input carries on without tilt from the device.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  sensorsStarted_ = true;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    const SDL_SensorType type = SDL_SensorGetDeviceType(i);
    if (type != SDL_SENSOR_GYRO && type != SDL_SENSOR_ACCEL) continue;
    if (SDL_Sensor* sensor = SDL_SensorOpen(i)) sensors_.push_back(sensor);
  }
}

void Input::readSensor(const SDL_SensorEvent& event) {
  SDL_Sensor* sensor = SDL_SensorFromInstanceID(event.which);
  if (!sensor) return;
  switch (SDL_SensorGetType(sensor)) {
    // data[1] is the rotation rate about the device's y axis, in radians per second.
    case SDL_SENSOR_GYRO: tilt_.setRotationRate(event.data[1]); break;
    // Division turns m/s² into g and the sign is flipped: a reading of half of standard gravity on
    // x becomes -0.5.
    case SDL_SENSOR_ACCEL: tilt_.setGravity(-event.data[0] / SDL_STANDARD_GRAVITY); break;
    default: break;
  }
}

int Input::watch(void* self, SDL_Event* event) {
  // May run on another thread: only post.
  auto* input = static_cast<Input*>(self);
  if (event->type == SDL_APP_WILLENTERBACKGROUND) input->notices_.post(SystemNotice::suspend);
  if (event->type == SDL_APP_DIDENTERFOREGROUND) input->notices_.post(SystemNotice::resume);
  // SDL ignores what a watch returns.
  return 1;
}

// Tilt and key swipes see the key before the listeners do, so a listener that consumes it cannot
// hide a release from them.
void Input::feedKey(const KeyEvent& event) {
  tilt_.feedKey(event.scancode, event.phase == KeyPhase::down);
  keySwipes_.feedKey(event.scancode, event.phase == KeyPhase::down);
  keys_.feed(event);
}

void Input::feedMouse(TouchPhase phase, int x, int y) {
  touch_.feed(phase, kMouseTouchId, app_.display().screen().windowToContent(x, y));
}

void Input::handle(const SDL_Event& event) {
  const Screen& screen = app_.display().screen();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events that SDL makes out of touches are skipped, as the finger events already
      // report them.
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        feedMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended, event.button.x,
                  event.button.y);
      }
      break;
    case SDL_MOUSEMOTION:
      // Motion counts as a moving touch only while the left button is held; plain hovering is
      // dropped.
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0 && event.motion.which != SDL_TOUCH_MOUSEID) {
        feedMouse(TouchPhase::moved, event.motion.x, event.motion.y);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::began
                               : event.type == SDL_FINGERUP ? TouchPhase::ended
                                                            : TouchPhase::moved;
      // Finger positions are fractions of the window: 0.5 in a window 800 wide becomes 400 before
      // the conversion to content coordinates.
      touch_.feed(phase, event.tfinger.fingerId,
                  screen.windowToContent(double(event.tfinger.x) * screen.windowWidth(),
                                         double(event.tfinger.y) * screen.windowHeight()));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is dropped, so a held key gives one down and one up.
      if (event.key.repeat == 0) {
        feedKey({event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up, event.key.keysym.scancode});
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) notices_.post(SystemNotice::suspend);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) notices_.post(SystemNotice::resume);
      notices_.deliver();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      // Posted by the watch when SDL took the event in.
      notices_.deliver();
      break;
    case SDL_SENSORUPDATE: readSensor(event.sensor); break;
    default: break;
  }
}

void Input::pump(double now) {
  // The script goes first, so that whatever it posts or feeds is delivered and sampled in this
  // same pump.
  if (script_) script_->step(now);
  notices_.deliver();
  tilt_.sample(now);
}

// A second call replaces the script under way.
void Input::playScript(InputScript script) { script_ = std::make_unique<ScriptPlayer>(std::move(script), *this, app_); }

std::optional<ScriptError> Input::scriptError() const { return script_ ? script_->error() : std::nullopt; }

}  // namespace eng
