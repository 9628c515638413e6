#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "engine/clock.hpp"
#include "engine/display_object.hpp"
#include "engine/easing.hpp"
#include "engine/slot_map.hpp"

namespace eng {

struct TweenTag;
using TweenHandle = Handle<TweenTag>;

// What a tween changes and how. Properties left empty are not touched, so
// several tweens can drive different properties of one object.
struct TweenParams {
  std::optional<double> x = std::nullopt;
  std::optional<double> y = std::nullopt;
  std::optional<double> xScale = std::nullopt;
  std::optional<double> yScale = std::nullopt;
  std::optional<double> rotation = std::nullopt;
  std::optional<double> alpha = std::nullopt;
  double time = 500;  // ms
  double delay = 0;   // ms
  Easing easing = Easing::linear;
  std::function<void()> onStart = nullptr;
  std::function<void()> onComplete = nullptr;
};

// Time-based tweens of display objects.
//
// A tween starts at its creation time plus its delay: in the first step at or
// after that moment it reads its start values from the object, calls onStart,
// and from then on sets the eased values. In the first step at or after its
// end it sets the end values exactly, then calls onComplete. Tweens step in
// creation order, so when two drive the same property the later one wins.
// A tween made inside a step first runs at the next step. A tween whose
// object has been released, or that is cancelled, stops without calling back.
class Tweens {
 public:
  explicit Tweens(const Clock& clock) : clock_(clock), tweens_(kRoom) {}

  TweenHandle to(const Ref<DisplayObject>& target, TweenParams params);
  // True when the tween was still running.
  bool cancel(TweenHandle handle);
  bool isRunning(TweenHandle handle) const { return tweens_.contains(handle); }
  std::size_t runningCount() const { return tweens_.size(); }

  // Tick step.
  void step(double now);

 private:
  enum class Property { x, y, xScale, yScale, rotation, alpha };
  struct Track {
    Property property;
    double from;
    double to;
  };
  struct Tween {
    WeakRef<DisplayObject> target;
    std::array<Track, 6> tracks;
    std::size_t trackCount;
    double startAt;
    double time;
    Easing easing;
    bool started;
    std::function<void()> onStart;
    std::function<void()> onComplete;
  };

  // Enough at once for a busy scene: past it, making one may allocate.
  static constexpr std::size_t kRoom = 64;

  static double get(const DisplayObject& object, Property property);
  static void set(DisplayObject& object, Property property, double value);
  // Moves one tween on; drops it once done or once its object is gone.
  void advance(TweenHandle handle, double now);

  const Clock& clock_;
  SlotMap<Tween, TweenTag> tweens_;
};

}  // namespace eng
