/*
 * Moves properties of display objects from their current values to given ones over time. to()
 * stores a tween with one track per requested property, and step() advances each stored tween
 * until it is done or its object is gone. Callbacks may cancel the tween they belong to, so they
 * are moved out of it before they run, and the tween is looked up again if it is still needed.
 */
#include "engine/tweens.hpp"

#include <algorithm>
#include <utility>

namespace eng {

TweenHandle Tweens::to(const Ref<DisplayObject>& target, TweenParams params) {
  Tween tween{target,
              {},
              0,
              clock_.now() + std::max(params.delay, 0.0),
              std::max(params.time, 0.0),
              params.easing,
              false,
              std::move(params.onStart),
              std::move(params.onComplete)};
  // The pairs refer to the optionals inside params, which outlive this table; only the callbacks
  // have been moved from.
  const std::pair<Property, const std::optional<double>&> wanted[] = {{Property::x, params.x},
                                                                      {Property::y, params.y},
                                                                      {Property::xScale, params.xScale},
                                                                      {Property::yScale, params.yScale},
                                                                      {Property::rotation, params.rotation},
                                                                      {Property::alpha, params.alpha}};
  for (const auto& [property, value] : wanted) {
    if (value) {
      // The starting value 0 is a placeholder until advance() reads the real one.
      tween.tracks[tween.trackCount++] = Track{property, 0.0, *value};
    }
  }
  return tweens_.insert(std::move(tween));
}

bool Tweens::cancel(TweenHandle handle) { return tweens_.erase(handle); }

void Tweens::step(double now) {
  tweens_.forEachInOrder([&](TweenHandle handle) { advance(handle, now); });
}

void Tweens::advance(TweenHandle handle, double now) {
  Tween* tween = tweens_.find(handle);
  // The tween does not keep its object alive, but this reference does for the rest of the call,
  // callbacks included.
  Ref<DisplayObject> target = tween->target.lock();
  if (!target || target->isReleased()) {
    tweens_.erase(handle);
    return;
  }
  if (now + kTimeSlackMs < tween->startAt) {
    return;
  }
  if (!tween->started) {
    tween->started = true;
    for (std::size_t i = 0; i < tween->trackCount; ++i) {
      // Read at the start, not in to(): a delayed tween on x sets out from wherever an earlier one
      // has left the object by then.
      tween->tracks[i].from = get(*target, tween->tracks[i].property);
    }
    if (tween->onStart) {
      // If onStart cancels the tween, the stored function is destroyed with it, so the one that
      // runs must be a local.
      std::function<void()> onStart = std::move(tween->onStart);
      onStart();
      // onStart may have cancelled this tween or released its object.
      tween = tweens_.find(handle);
      if (tween == nullptr || target->isReleased()) {
        tweens_.erase(handle);
        return;
      }
    }
  }
  const bool done = now + kTimeSlackMs >= tween->startAt + tween->time;
  // done is tested first, which keeps a time of 0 from dividing: such a tween is done on the step
  // that starts it.
  const double eased = done ? 1.0 : ease(tween->easing, (now - tween->startAt) / tween->time);
  // From 100 to 200 over 400 ms, 100 ms after the start, progress is 0.25, and an easing that
  // returns it unchanged gives 125. The last step sets the target value itself, free of rounding.
  for (std::size_t i = 0; i < tween->trackCount; ++i) {
    const Track& track = tween->tracks[i];
    set(*target, track.property, done ? track.to : track.from + (track.to - track.from) * eased);
  }
  if (done) {
    std::function<void()> onComplete = std::move(tween->onComplete);
    // Erased before onComplete runs, so the callback finds this tween gone and can start a new one
    // on the same object.
    tweens_.erase(handle);
    if (onComplete) {
      onComplete();
    }
  }
}

// Reads the property that set() writes; a new Property needs a case in both and an entry in to().
double Tweens::get(const DisplayObject& object, Property property) {
  switch (property) {
    case Property::x: return object.x();
    case Property::y: return object.y();
    case Property::xScale: return object.xScale();
    case Property::yScale: return object.yScale();
    case Property::rotation: return object.rotation();
    case Property::alpha: return object.alpha();
  }
  return 0.0;
}

void Tweens::set(DisplayObject& object, Property property, double value) {
  switch (property) {
    case Property::x: object.setX(value); return;
    case Property::y: object.setY(value); return;
    case Property::xScale: object.setXScale(value); return;
    case Property::yScale: object.setYScale(value); return;
    case Property::rotation: object.setRotation(value); return;
    case Property::alpha: object.setAlpha(value); return;
  }
}

}  // namespace eng
