#pragma once

#include "engine/color.hpp"
#include "engine/display_object.hpp"

namespace eng {

// The nine points of an object's box that its x and y can address.
enum class ReferencePoint {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Center,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

// A display object that draws something of its own inside a box: shapes,
// lines, images, texts (and sprites). Its x and y place its reference point
// (the centre unless changed); scale and rotation turn about that point.
class Leaf : public DisplayObject {
 public:
  explicit Leaf(Pass p) : DisplayObject(p) {}

  // The box in own coordinates; bounds and the reference point derive from it.
  virtual Box ownBox() const = 0;
  double width() const { return ownBox().w; }
  double height() const { return ownBox().h; }

  ReferencePoint referencePoint() const { return ref_; }
  // Keeps the object where it is on screen: x and y move to where the new
  // point lies now, and address that point from then on.
  void setReferencePoint(ReferencePoint p);
  // Puts the box's top-left corner at (left, top) in parent coordinates,
  // as if neither scaled nor rotated.
  void placeTopLeft(double left, double top);

  BlendMode blendMode() const { return blend_; }
  void setBlendMode(BlendMode m);
  // Fill of shapes; tint of images and texts. White by default.
  Color fillColor() const { return fill_; }
  void setFillColor(Color c);

  Affine localTransform() const override;
  void draw(Canvas& canvas, const Affine& parentToPixels, double parentAlpha) const override;
  bool accumulateBounds(const Affine& toContent, Bounds& acc) const override;

 protected:
  // Draw own content; toPixels maps own coordinates to target pixels.
  virtual void paint(Canvas& canvas, const Affine& toPixels, double alpha) const = 0;
  // Subclasses call this after the box has changed shape under a fixed
  // drawing (a line gaining a point): shifts x and y so nothing moves.
  void keepPlaceAfterBoxChange(Vec2 oldReference);
  // The reference point in own coordinates.
  Vec2 referenceOffset() const;

 private:
  ReferencePoint ref_ = ReferencePoint::Center;
  BlendMode blend_ = BlendMode::Normal;
  Color fill_;
};

}  // namespace eng
