/*
 * Holds an object's placement, alpha and visibility, and ends its life exactly once. Released
 * objects stay valid for whoever still holds a handle, but the setters no longer change them.
 * Content coordinates are found by climbing the parent chain, so nothing is cached that a moved
 * parent could make stale.
 */
#include "engine/display_object.hpp"

#include <algorithm>

#include "engine/group.hpp"

namespace eng {

void DisplayObject::assign(double& field, double v) {
  if (!released_) field = v;
}

void DisplayObject::setX(double v) { assign(x_, v); }
void DisplayObject::setY(double v) { assign(y_, v); }
void DisplayObject::setXScale(double v) { assign(xScale_, v); }
void DisplayObject::setYScale(double v) { assign(yScale_, v); }
void DisplayObject::setRotation(double degrees) { assign(rotation_, degrees); }
void DisplayObject::setAlpha(double v) { assign(alpha_, std::clamp(v, 0.0, 1.0)); }

void DisplayObject::setPosition(double xv, double yv) {
  setX(xv);
  setY(yv);
}

void DisplayObject::setScale(double sx, double sy) {
  setXScale(sx);
  setYScale(sy);
}

void DisplayObject::setVisible(bool v) {
  if (!released_) visible_ = v;
}

void DisplayObject::toFront() {
  if (auto p = parent()) p->moveTo(*this, true);
}

void DisplayObject::toBack() {
  if (auto p = parent()) p->moveTo(*this, false);
}

void DisplayObject::removeSelf() {
  if (released_) return;
  // Hold ourselves: the parent may hold the last handle.
  const Ref<DisplayObject> keep = shared_from_this();
  // Detaching comes before release, which clears parent_ and would leave no parent to detach from.
  if (auto p = parent()) p->detach(*this);
  release();
}

void DisplayObject::release() {
  if (released_) return;
  // Set before the observers run, so that one calling back into release or removeSelf returns at
  // once.
  released_ = true;
  parent_.reset();
  touch_.reset();
  // Observers may drop their own registration while being told.
  auto observers = std::move(observers_);
  observers_.clear();
  for (auto& o : observers) o.fn();
  releaseChildren();
}

Affine DisplayObject::contentTransform() const {
  Affine m = localTransform();
  // Each parent multiplies from the left: the object's own transform acts on a point first, the
  // outermost group's last.
  for (auto p = parent(); p; p = p->parent()) m = p->localTransform() * m;
  return m;
}

Bounds DisplayObject::contentBounds() const {
  if (released_) return {};
  const Affine m = contentTransform();
  Bounds acc = Bounds::none();
  if (accumulateBounds(m, acc)) return acc;
  // With nothing to measure, the answer is the object's own origin in content coordinates, not
  // Bounds::none().
  return Bounds::at(m.apply({0, 0}));
}

DisplayObject::ObserverId DisplayObject::addReleaseObserver(std::function<void()> fn) {
  // Here fn is dropped without being called, and 0 comes back in place of an id.
  if (released_) return 0;
  const ObserverId id = nextObserver_++;
  observers_.push_back({id, std::move(fn)});
  return id;
}

void DisplayObject::removeReleaseObserver(ObserverId id) {
  std::erase_if(observers_, [id](const Observer& o) { return o.id == id; });
}

bool DisplayObject::shown(double parentAlpha, double& alphaOut) const {
  // Written even when the result is false. An alpha of 0.5 under a parent's 0.5 gives 0.25.
  alphaOut = parentAlpha * alpha_;
  return visible_ && alphaOut > 0;
}

}  // namespace eng
