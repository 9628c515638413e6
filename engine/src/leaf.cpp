/*
 * Gives objects without children their placement, colour and blending, and leaves the painting
 * itself to paint. The box from ownBox is the base: a reference point on it is the spot that x and
 * y position, and about which rotation and scale turn. Whatever changes the box or the reference
 * point must read referenceOffset first and pass it to keepPlaceAfterBoxChange.
 */
#include "engine/leaf.hpp"

#include "engine/canvas.hpp"

namespace eng {

namespace {

// Fractions of the box's width and height for each reference point.
Vec2 fractions(ReferencePoint p) {
  // The enum runs row by row, three to a row: value 5 gives column 2, row 1, so the fractions are
  // 1 and 0.5.
  const int i = static_cast<int>(p);
  const int column = i % 3;
  const int row = i / 3;
  return {column * 0.5, row * 0.5};
}

}  // namespace

Vec2 Leaf::referenceOffset() const {
  const Box b = ownBox();
  const Vec2 f = fractions(ref_);
  return {b.x + f.x * b.w, b.y + f.y * b.h};
}

Affine Leaf::localTransform() const {
  return Affine::place(x(), y(), rotation(), xScale(), yScale(), referenceOffset());
}

void Leaf::keepPlaceAfterBoxChange(Vec2 oldReference) {
  // The drawing stays put when (x, y) moves by the reference point's shift,
  // as the parent sees it.
  const Affine m = Affine::place(0, 0, rotation(), xScale(), yScale(), {0, 0});
  const Vec2 now = referenceOffset();
  // The shift is in the object's own units: a reference moving from 5 to 10 at scale 2, unrotated,
  // moves x by 10.
  const Vec2 shift = m.apply({now.x - oldReference.x, now.y - oldReference.y});
  setPosition(x() + shift.x, y() + shift.y);
}

void Leaf::setReferencePoint(ReferencePoint p) {
  if (isReleased()) return;
  const Vec2 old = referenceOffset();
  ref_ = p;
  keepPlaceAfterBoxChange(old);
}

void Leaf::placeTopLeft(double left, double top) {
  const Box b = ownBox();
  const Vec2 r = referenceOffset();
  // For a 40 by 20 box with a centred reference, placing at (10, 10) sets the position to (30,
  // 20). Rotation and scale are not considered.
  setPosition(left + r.x - b.x, top + r.y - b.y);
}

void Leaf::setBlendMode(BlendMode m) {
  if (!isReleased()) blend_ = m;
}

void Leaf::setFillColor(Color c) {
  if (!isReleased()) fill_ = c;
}

void Leaf::draw(Canvas& canvas, const Affine& parentToPixels, double parentAlpha) const {
  if (canvas.passesOver(*this)) return;
  double a = 0;
  if (!shown(parentAlpha, a)) return;
  paint(canvas, parentToPixels * localTransform(), a);
}

bool Leaf::accumulateBounds(const Affine& toContent, Bounds& acc) const {
  // toContent already contains this object's own transform, as Group::accumulateBounds multiplies
  // it in.
  acc.include(transformedBox(toContent, ownBox()));
  return true;
}

}  // namespace eng
