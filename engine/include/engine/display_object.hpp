#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.hpp"

namespace eng {

template <class T>
using Ref = std::shared_ptr<T>;
template <class T>
using WeakRef = std::weak_ptr<T>;

class Canvas;
class Group;
// Filled in by the touch layer; the display list only holds and drops it.
struct TouchListeners;

// Base of everything on the display list. See engine/display.hpp for the
// coordinate conventions.
//
// Objects live in shared handles. A parent owns its children; the link back
// to the parent is weak. removeSelf() detaches the object and releases it and
// everything below it: a released handle stays safe to hold, reports
// isReleased(), and every later operation on it does nothing.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 protected:
  // Only subclasses can make one, and only into a shared handle.
  struct Pass {
    explicit Pass() = default;
  };

 public:
  using ObserverId = std::uint64_t;

  explicit DisplayObject(Pass) {}
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  double x() const { return x_; }
  double y() const { return y_; }
  double xScale() const { return xScale_; }
  double yScale() const { return yScale_; }
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool isVisible() const { return visible_; }

  void setX(double v);
  void setY(double v);
  void setPosition(double xv, double yv);
  void setXScale(double v);
  void setYScale(double v);
  void setScale(double sx, double sy);
  void setRotation(double degrees);
  // Clamped to 0..1.
  void setAlpha(double v);
  void setVisible(bool v);

  // Empty for the stage, for a released object and for one never inserted.
  Ref<Group> parent() const { return parent_.lock(); }
  bool isReleased() const { return released_; }

  // Raise to the top of / lower to the bottom of the parent's children.
  void toFront();
  void toBack();
  // Detach from the parent and release this object and all below it.
  void removeSelf();

  // Own coordinates -> parent coordinates.
  virtual Affine localTransform() const = 0;
  // Own coordinates -> content units, through every ancestor.
  Affine contentTransform() const;
  // Axis-aligned box in content units of what this object covers (all zero
  // once released).
  Bounds contentBounds() const;

  // Called once when the object is released (before its children are).
  ObserverId addReleaseObserver(std::function<void()> fn);
  void removeReleaseObserver(ObserverId id);

  // The touch layer's per-object slot; dropped on release.
  Ref<TouchListeners>& touchListeners() { return touch_; }

  // Renderer entry: draws this object (and its children) unless hidden or
  // fully transparent. parentAlpha is the product of the ancestors' alphas.
  virtual void draw(Canvas& canvas, const Affine& parentToPixels, double parentAlpha) const = 0;

  // Adds what this object covers, mapped by toContent (its own coordinates ->
  // content units), to acc. Returns false when it covers nothing.
  virtual bool accumulateBounds(const Affine& toContent, Bounds& acc) const = 0;

 protected:
  // True when draw should go ahead; yields the object's own alpha product.
  bool shown(double parentAlpha, double& alphaOut) const;
  // Children are released by Group.
  virtual void releaseChildren() {}

 private:
  friend class Group;
  void release();
  // Released objects keep their last values.
  void assign(double& field, double v);

  double x_ = 0;
  double y_ = 0;
  double xScale_ = 1;
  double yScale_ = 1;
  double rotation_ = 0;
  double alpha_ = 1;
  bool visible_ = true;
  bool released_ = false;
  WeakRef<Group> parent_;
  struct Observer {
    ObserverId id;
    std::function<void()> fn;
  };
  std::vector<Observer> observers_;
  ObserverId nextObserver_ = 1;
  Ref<TouchListeners> touch_;
};

}  // namespace eng
