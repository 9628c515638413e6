#pragma once

#include "engine/shapes.hpp"
#include "src/types/object_record.hpp"

namespace rw {

// Builds the visual of a shape description, with its fill, stroke width and
// stroke colour when given.
struct Shapes {
  // width by height, top-left corner on the parent's origin.
  static eng::Ref<eng::Rect> rect(const ShapeDesc& shape);
  // radius, centred on the parent's origin.
  static eng::Ref<eng::Circle> circle(const ShapeDesc& shape);
  // The builder the description's type names.
  static eng::Ref<eng::Shape> build(const ShapeDesc& shape);
};

}  // namespace rw
