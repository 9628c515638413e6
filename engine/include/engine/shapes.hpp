#pragma once

#include <vector>

#include "engine/leaf.hpp"

namespace eng {

// Fill and outline. The outline is centred on the shape's edge; it is not
// part of the bounds. No outline unless a stroke width is set.
class Shape : public Leaf {
 public:
  explicit Shape(Pass p) : Leaf(p) {}

  Color strokeColor() const { return strokeColor_; }
  void setStrokeColor(Color c);
  double strokeWidth() const { return strokeWidth_; }
  void setStrokeWidth(double w);

 protected:
  // Paints the convex outline's fill and stroke.
  void paintOutline(Canvas& canvas, const Affine& toPixels, double alpha, const std::vector<Vec2>& outline) const;

 private:
  Color strokeColor_;
  double strokeWidth_ = 0;
};

class Rect : public Shape {
 public:
  // Top-left corner at (left, top) of the parent.
  static Ref<Rect> create(double left, double top, double w, double h);
  Rect(Pass p, double w, double h);

  Box ownBox() const override { return {0, 0, w_, h_}; }

 protected:
  void paint(Canvas& canvas, const Affine& toPixels, double alpha) const override;

 private:
  double w_;
  double h_;
  std::vector<Vec2> outline_;
};

class RoundedRect : public Shape {
 public:
  // Top-left corner at (left, top); radius is capped at half the shorter side.
  static Ref<RoundedRect> create(double left, double top, double w, double h, double radius);
  RoundedRect(Pass p, double w, double h, double radius);

  Box ownBox() const override { return {0, 0, w_, h_}; }
  double cornerRadius() const { return radius_; }

 protected:
  void paint(Canvas& canvas, const Affine& toPixels, double alpha) const override;

 private:
  double w_;
  double h_;
  double radius_;
  std::vector<Vec2> outline_;
};

class Circle : public Shape {
 public:
  // Centred on (cx, cy) of the parent.
  static Ref<Circle> create(double cx, double cy, double radius);
  Circle(Pass p, double radius);

  Box ownBox() const override { return {0, 0, 2 * radius_, 2 * radius_}; }
  double radius() const { return radius_; }

 protected:
  void paint(Canvas& canvas, const Affine& toPixels, double alpha) const override;

 private:
  double radius_;
  std::vector<Vec2> outline_;
};

// An open polyline drawn with the stroke colour and width (1 by default);
// the fill colour is unused. Its box is the bounding box of its points.
class Line : public Shape {
 public:
  // From (x1, y1) to (x2, y2) in parent coordinates.
  static Ref<Line> create(double x1, double y1, double x2, double y2);
  Line(Pass p, Vec2 from, Vec2 to);

  // Adds a point, given in the frame the first two were given in; the points
  // drawn so far stay where they are.
  void append(double px, double py);
  const std::vector<Vec2>& points() const { return points_; }

  Box ownBox() const override { return box_; }

 protected:
  void paint(Canvas& canvas, const Affine& toPixels, double alpha) const override;

 private:
  std::vector<Vec2> points_;  // in the frame they were given in
  Box box_;
};

}  // namespace eng
