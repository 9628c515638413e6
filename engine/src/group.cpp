/*
 * Keeps an ordered list of child objects and passes drawing, bounds and release down to them. Each
 * child's parent_ and its place in children_ change together, through insert and detach, so that a
 * child sits in one group at a time. List order is drawing order: the last child is painted over
 * the others.
 */
#include "engine/group.hpp"

#include <algorithm>

namespace eng {

Ref<Group> Group::create() { return std::make_shared<Group>(Pass{}); }

void Group::insert(const Ref<DisplayObject>& child) { insert(children_.size(), child); }

void Group::insert(std::size_t index, const Ref<DisplayObject>& child) {
  // Taking in itself or an ancestor would close a loop that the recursive draw and the walk up the
  // parents could not leave.
  if (!child || child->isReleased() || isReleased() || isSelfOrAncestor(*child)) return;
  // child may be the old parent's own slot, which detaching overwrites or destroys.
  const Ref<DisplayObject> moved = child;  // NOLINT(performance-unnecessary-copy-initialization)
  if (auto old = moved->parent()) {
    const std::size_t at = old->indexOf(*moved);
    old->detach(*moved);
    // Moving within this group: positions above the old one shift down.
    if (old.get() == this && at < index) --index;
  }
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), moved);
  moved->parent_ = std::static_pointer_cast<Group>(shared_from_this());
}

Ref<DisplayObject> Group::child(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

std::size_t Group::indexOf(const DisplayObject& c) const {
  // The size of the list stands for "not found", which detach and moveTo test for.
  const auto it =
      std::find_if(children_.begin(), children_.end(), [&c](const Ref<DisplayObject>& o) { return o.get() == &c; });
  return static_cast<std::size_t>(it - children_.begin());
}

void Group::detach(const DisplayObject& c) {
  const std::size_t at = indexOf(c);
  if (at == children_.size()) return;
  // Cleared before the erase, which may drop the last reference and destroy the child.
  children_[at]->parent_.reset();
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(at));
}

void Group::moveTo(const DisplayObject& c, bool front) {
  const std::size_t at = indexOf(c);
  if (at == children_.size()) return;
  const auto it = children_.begin() + static_cast<std::ptrdiff_t>(at);
  if (front) {
    // Rotating keeps the others in order: A to the front of [A, B, C] gives [B, C, A].
    std::rotate(it, it + 1, children_.end());
  } else {
    std::rotate(children_.begin(), it, it + 1);
  }
}

bool Group::isSelfOrAncestor(const DisplayObject& o) const {
  if (&o == this) return true;
  for (auto p = parent(); p; p = p->parent()) {
    if (p.get() == &o) return true;
  }
  return false;
}

void Group::releaseChildren() {
  // The list is emptied before any child is released, so a change to children_ during a release
  // cannot upset the loop.
  auto children = std::move(children_);
  children_.clear();
  for (auto& c : children) c->release();
}

Affine Group::localTransform() const { return Affine::place(x(), y(), rotation(), xScale(), yScale(), {0, 0}); }

void Group::draw(Canvas& canvas, const Affine& parentToPixels, double parentAlpha) const {
  double a = 0;
  if (!shown(parentAlpha, a)) return;
  const Affine m = parentToPixels * localTransform();
  for (const auto& c : children_) c->draw(canvas, m, a);
}

bool Group::accumulateBounds(const Affine& toContent, Bounds& acc) const {
  bool any = false;
  for (const auto& c : children_) {
    if (!c->isVisible()) continue;
    // The call stands left of the ||, so a child still adds its bounds after an earlier one has
    // set any.
    any = c->accumulateBounds(toContent * c->localTransform(), acc) || any;
  }
  return any;
}

}  // namespace eng
