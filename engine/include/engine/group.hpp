#pragma once

#include <cstddef>
#include <vector>

#include "engine/display_object.hpp"

namespace eng {

// A container. Its x and y place its origin; scale and rotation turn about
// the origin. Children draw in order, the last on top.
//
// Bounds: the union of the visible children's bounds (hidden children do not
// count, alpha 0 ones do). A group with nothing visible inside reports the
// zero-size box at its origin.
class Group : public DisplayObject {
 public:
  static Ref<Group> create();
  explicit Group(Pass p) : DisplayObject(p) {}

  // Appends child on top, taking it from any previous parent. Inserting a
  // released object, into a released group, or a group into itself or its
  // own descendant does nothing.
  void insert(const Ref<DisplayObject>& child);
  // Inserts at a position counted from the bottom (0); positions past the end
  // append.
  void insert(std::size_t index, const Ref<DisplayObject>& child);

  std::size_t numChildren() const { return children_.size(); }
  // Empty past the end.
  Ref<DisplayObject> child(std::size_t index) const;
  const std::vector<Ref<DisplayObject>>& children() const { return children_; }
  // Position among the children, or numChildren() when not a child.
  std::size_t indexOf(const DisplayObject& child) const;

  Affine localTransform() const override;
  void draw(Canvas& canvas, const Affine& parentToPixels, double parentAlpha) const override;
  bool accumulateBounds(const Affine& toContent, Bounds& acc) const override;

 protected:
  void releaseChildren() override;

 private:
  friend class DisplayObject;
  void detach(const DisplayObject& child);
  void moveTo(const DisplayObject& child, bool front);
  bool isSelfOrAncestor(const DisplayObject& o) const;

  std::vector<Ref<DisplayObject>> children_;
};

}  // namespace eng
