/*
 * Routes touches to listeners on display objects and to app-wide listeners. feed() tracks each
 * touch from began until ended or cancelled, and dispatch() offers its event to the focus object
 * if there is one, otherwise to the objects under the touch, topmost first, until one consumes it.
 * What nobody consumes goes to the app listeners. Listeners may change the stage, release objects
 * or feed further touches while this runs, so targets are held weakly and checked again just
 * before use.
 */
#include "engine/touch.hpp"

#include <algorithm>
#include <utility>

#include "engine/visible_walk.hpp"

namespace eng {

namespace {
constexpr std::size_t kTypicalTouches = 10;
constexpr std::size_t kTypicalTargets = 16;
}  // namespace

Touch::Touch(Ref<Group> stage) : stage_(std::move(stage)) {
  active_.reserve(kTypicalTouches);
  targets_.reserve(kTypicalTargets);
}

// Creates the object's listener list on first use. A null or released object yields an empty
// handle, for which removeListener() returns false.
TouchListenerHandle Touch::addListener(const Ref<DisplayObject>& object, TouchListener listener) {
  if (!object || object->isReleased()) return {};
  Ref<TouchListeners>& slot = object->touchListeners();
  if (!slot) slot = std::make_shared<TouchListeners>();
  return {object, slot->handlers.add(std::move(listener)), false};
}

TouchListenerHandle Touch::addAppListener(TouchListener listener) {
  return {{}, appListeners_.add(std::move(listener)), true};
}

bool Touch::removeListener(const TouchListenerHandle& handle) {
  if (handle.appWide) return appListeners_.remove(handle.key);
  const Ref<DisplayObject> object = handle.object.lock();
  if (!object || object->isReleased() || !object->touchListeners()) return false;
  return object->touchListeners()->handlers.remove(handle.key);
}

const Touch::Active* Touch::find(TouchId id) const {
  const auto it = std::find_if(active_.begin(), active_.end(), [id](const Active& a) { return a.id == id; });
  return it == active_.end() ? nullptr : &*it;
}

Touch::Active* Touch::find(TouchId id) { return const_cast<Active*>(std::as_const(*this).find(id)); }

void Touch::setFocus(const Ref<DisplayObject>& object, TouchId id) {
  Active* touch = find(id);
  if (touch && object && !object->isReleased()) touch->focus = object;
}

void Touch::releaseFocus(TouchId id) {
  if (Active* touch = find(id)) touch->focus.reset();
}

Ref<DisplayObject> Touch::focusOf(TouchId id) const {
  const Active* touch = find(id);
  if (!touch) return nullptr;
  Ref<DisplayObject> object = touch->focus.lock();
  return object && !object->isReleased() ? object : nullptr;
}

// One hidden ancestor is enough to refuse, so the whole parent chain is checked.
bool Touch::takesTouches(const DisplayObject& object) {
  if (object.isReleased() || !isShownItself(object)) return false;
  for (auto p = object.parent(); p; p = p->parent()) {
    if (!isShownItself(*p)) return false;
  }
  return true;
}

void Touch::feed(TouchPhase phase, TouchId id, Vec2 at) { feed(phase, id, at, false); }

void Touch::feedOverNothing(TouchPhase phase, TouchId id, Vec2 at) { feed(phase, id, at, true); }

void Touch::feed(TouchPhase phase, TouchId id, Vec2 at, bool overNothing) {
  const bool blocked = isBlocked_ && isBlocked_();
  Active* touch = find(id);
  if (phase == TouchPhase::began) {
    // A second began for an id still under way is dropped; other phases of an unknown id are
    // dropped below.
    if (touch) return;
    // A touch that begins while blocked is ignored for its whole life, even if the block is lifted
    // before it ends. One that began earlier only misses the events that arrive during the block.
    active_.push_back({id, at, at, {}, blocked, overNothing});
    touch = &active_.back();
  } else if (!touch) {
    return;
  }
  touch->last = at;
  if (!touch->ignored && !blocked) {
    const TouchEvent event{phase, at.x, at.y, touch->start.x, touch->start.y, id};
    dispatch(event, *touch);
  }
  if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) {
    // Looked up by id again, because a listener may have fed other touches and moved the entries,
    // leaving the pointer stale.
    std::erase_if(active_, [id](const Active& a) { return a.id == id; });
  }
}

void Touch::cancelAll() {
  // Only the touches under way now, even if a listener begins another.
  for (std::size_t left = active_.size(); left > 0 && !active_.empty(); --left) {
    // A copy, since feed() erases the entry. The plain overload will do: for a touch under way the
    // stored overNothing decides, not the argument.
    const Active touch = active_.front();
    feed(TouchPhase::cancelled, touch.id, touch.last);
  }
}

void Touch::collectTargets(const Ref<DisplayObject>& root, Vec2 at, std::vector<WeakRef<DisplayObject>>& out) const {
  walkTopmostFirst(root, [&](const Ref<DisplayObject>& object) {
    const Ref<TouchListeners>& slot = object->touchListeners();
    // The list stays on the object after its last listener is removed, so the count is checked as
    // well.
    if (slot && slot->handlers.count() > 0 && object->contentBounds().contains(at)) {
      out.push_back(object);
    }
    return false;
  });
}

bool Touch::offer(const Ref<DisplayObject>& object, const TouchEvent& event) {
  if (!object || object->isReleased()) return false;
  // Held here: releasing the object drops its slot, not the list being walked.
  const Ref<TouchListeners> listeners = object->touchListeners();
  if (!listeners) return false;
  return listeners->handlers.dispatchWhile(event, [&object] { return !object->isReleased(); });
}

// Reads and changes the touch only before the first listener runs; a listener that feeds a new
// touch may reallocate the list the reference points into.
void Touch::dispatch(const TouchEvent& event, Active& touch) {
  if (touch.overNothing) {
    appListeners_.dispatch(event);
    return;
  }
  Ref<DisplayObject> focus = touch.focus.lock();
  if (focus && focus->isReleased()) {
    // A released focus object gives up the touch, and this event already goes to whatever lies
    // under it.
    touch.focus.reset();
    focus.reset();
  }
  if (focus) {
    // The focus object gets the event wherever the touch is. If it declines, no other object is
    // tried.
    if (!offer(focus, event)) appListeners_.dispatch(event);
    return;
  }

  std::vector<WeakRef<DisplayObject>> nested;
  // A listener may feed a touch while the outer call is still walking targets_, so nested calls
  // collect into a list of their own.
  std::vector<WeakRef<DisplayObject>>& targets = depth_ == 0 ? targets_ : nested;
  targets.clear();
  // The list is complete before any listener runs, so changes they make to the stage do not
  // disturb this walk.
  collectTargets(stage_, {event.x, event.y}, targets);
  ++depth_;
  bool consumed = false;
  for (const WeakRef<DisplayObject>& target : targets) {
    if (offer(target.lock(), event)) {
      consumed = true;
      break;
    }
  }
  --depth_;
  targets.clear();
  if (!consumed) appListeners_.dispatch(event);
}

}  // namespace eng
