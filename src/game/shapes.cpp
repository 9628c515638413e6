/*
 * Creates the engine visual a shape description asks for: build picks the creator from the type,
 * and both creators pass their new shape through styled, so fill and stroke follow one rule.
 */
#include "src/game/shapes.hpp"

namespace rw {
namespace {

// Templated on the concrete type so that rect and circle get back the same kind of reference they
// passed in; a property absent from the description keeps what the engine gave it.
template <class S>
eng::Ref<S> styled(eng::Ref<S> made, const ShapeDesc& shape) {
  if (shape.fill_color) made->setFillColor(*shape.fill_color);
  if (shape.stroke_width) made->setStrokeWidth(*shape.stroke_width);
  if (shape.stroke_color) made->setStrokeColor(*shape.stroke_color);
  return made;
}

}  // namespace

eng::Ref<eng::Rect> Shapes::rect(const ShapeDesc& shape) {
  return styled(eng::Rect::create(0, 0, shape.width, shape.height), shape);
}

eng::Ref<eng::Circle> Shapes::circle(const ShapeDesc& shape) {
  return styled(eng::Circle::create(0, 0, shape.radius), shape);
}

eng::Ref<eng::Shape> Shapes::build(const ShapeDesc& shape) {
  switch (shape.type) {
    case ShapeType::circle: return circle(shape);
    case ShapeType::rect: break;
  }
  return rect(shape);
}

}  // namespace rw
