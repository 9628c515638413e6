#pragma once

// Touch dispatch.
//
// A touch event goes to the listening objects under the finger, topmost
// first (children before the group that holds them), then to the app-wide
// listeners, until a listener returns true (consumed). An object takes
// touches when it and every ancestor up to the stage are visible with alpha
// above 0; the hit test uses its contentBounds().
//
// Focus: an object that takes the focus of a touch gets every later event of
// that touch, wherever the finger goes, followed by the app-wide listeners if
// it does not consume them. The focus ends when it is released, when the
// object is removed, or when the touch ends or is cancelled.
//
// The targets of an event are fixed when it is dispatched; a listener may
// remove itself, other listeners or objects (its own included), and a removed
// object or listener gets nothing more.
//
// While blocked (the scene manager's cross-fade), events reach no one: a touch
// that begins then is ignored to its end, and one already under way loses the
// events that fall inside the block.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/display_object.hpp"
#include "engine/geometry.hpp"
#include "engine/group.hpp"
#include "engine/handler_list.hpp"

namespace eng {

enum class TouchPhase { began, moved, ended, cancelled };

using TouchId = std::int64_t;
// The mouse's touch on desktop; SDL finger ids are 0 or more.
inline constexpr TouchId kMouseTouchId = -1;

// Positions in content units.
struct TouchEvent {
  TouchPhase phase = TouchPhase::began;
  double x = 0;
  double y = 0;
  // Where the touch began.
  double xStart = 0;
  double yStart = 0;
  TouchId id = 0;
};

struct TouchListenerTag;
// Returns true when it consumed the event.
using TouchListener = std::function<bool(const TouchEvent&)>;

// The listeners of one display object, kept in the object's touch slot so
// that they go when it is released.
struct TouchListeners {
  HandlerList<TouchListenerTag, TouchEvent> handlers;
};

// Names one listener. Safe to keep after its object is released.
struct TouchListenerHandle {
  WeakRef<DisplayObject> object;
  Handle<TouchListenerTag> key;
  bool appWide = false;
};

class Touch {
 public:
  // Hit tests walk the tree under stage.
  explicit Touch(Ref<Group> stage);
  Touch(const Touch&) = delete;
  Touch& operator=(const Touch&) = delete;

  TouchListenerHandle addListener(const Ref<DisplayObject>& object, TouchListener listener);
  // The app-wide listener(s): last in line for every event.
  TouchListenerHandle addAppListener(TouchListener listener);
  // True when the listener was still registered.
  bool removeListener(const TouchListenerHandle& handle);

  // Later events of touch `id` go to object. Ignored for a touch not under
  // way or an object already released.
  void setFocus(const Ref<DisplayObject>& object, TouchId id);
  void releaseFocus(TouchId id);
  // Empty when the touch has no focus (or its object was removed).
  Ref<DisplayObject> focusOf(TouchId id) const;

  void setBlocked(std::function<bool()> isBlocked) { isBlocked_ = std::move(isBlocked); }

  // The way in for every source (mouse, fingers, the input script); at is in
  // content units. A began for a touch under way, and any other phase for a
  // touch not under way, are dropped.
  void feed(TouchPhase phase, TouchId id, Vec2 at);
  // The same for a touch over nothing, which only the app-wide listeners see
  // (the desktop's key swipes).
  void feedOverNothing(TouchPhase phase, TouchId id, Vec2 at);
  // Cancels every touch under way, where each last was (the app leaving the
  // foreground).
  void cancelAll();

  // Whether object would take touches now (see above).
  static bool takesTouches(const DisplayObject& object);

 private:
  struct Active {
    TouchId id;
    Vec2 start;
    Vec2 last;
    WeakRef<DisplayObject> focus;
    bool ignored;  // began while blocked
    bool overNothing;
  };

  void feed(TouchPhase phase, TouchId id, Vec2 at, bool overNothing);
  Active* find(TouchId id);
  const Active* find(TouchId id) const;
  void dispatch(const TouchEvent& event, Active& touch);
  void collectTargets(const Ref<DisplayObject>& root, Vec2 at, std::vector<WeakRef<DisplayObject>>& out) const;
  static bool offer(const Ref<DisplayObject>& object, const TouchEvent& event);

  Ref<Group> stage_;
  HandlerList<TouchListenerTag, TouchEvent> appListeners_;
  std::vector<Active> active_;
  // Kept between events so that dispatching does not allocate; a nested
  // dispatch (a listener feeding a touch) uses its own.
  std::vector<WeakRef<DisplayObject>> targets_;
  int depth_ = 0;
  std::function<bool()> isBlocked_;
};

}  // namespace eng
