#pragma once

#include "engine/display_object.hpp"
#include "engine/shapes.hpp"

namespace rw {

class GameObject;

// What of an obstacle the car must touch to hit it, in the obstacle's own
// coordinates (so it turns and mirrors with the obstacle).
struct HitRect {
  double width;
  double height;
  // Centre, relative to the obstacle's origin.
  double x;
  double y;
};

// The crown of a fallen tree and the pole of a fallen streetlamp.
inline constexpr HitRect kTreeHit{130, 100, -40, 10};
inline constexpr HitRect kStreetlampHit{256, 50, 0, 25};
// A coin is collected by touching this circle about its centre.
inline constexpr double kCoinHitRadius = 30;

// Makes the shape the object's collisionArea, all but transparent (it counts
// for bounds and is hardly seen); an object that has one keeps it.
void giveHitShape(GameObject& obj, eng::Ref<eng::Shape> shape);
void removeHitShape(GameObject& obj);
// The object is shown and its hit shape overlaps the car.
bool hitShapeTouchesCar(const GameObject& obj);

}  // namespace rw
