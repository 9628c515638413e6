#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "src/types/side.hpp"

namespace rw {

enum class ShapeType { rect, circle };

// The visual of an object without an image: a rectangle of width by height or
// a circle of radius, with optional fill, stroke colour and stroke width.
struct ShapeDesc {
  ShapeType type = ShapeType::rect;
  double width = 0;
  double height = 0;
  double radius = 0;
  std::optional<eng::Color> fill_color;
  std::optional<eng::Color> stroke_color;
  std::optional<double> stroke_width;

  bool operator==(const ShapeDesc&) const = default;
};

// One behaviour of an object: the library it lives in and its name there.
struct BhvrEntry {
  std::string type;
  std::string key;

  bool operator==(const BhvrEntry&) const = default;
};

// The keys of a record that stay on the object as its fields. An absent key is
// not copied; see GameObject::loadData.
struct ObjectKeys {
  // Read by the object model and the run controller.
  std::optional<std::string> name;
  std::optional<int> layer;
  std::vector<BhvrEntry> bhvrs;
  std::optional<double> start_x;
  std::optional<double> start_y;
  std::optional<std::string> img;
  // The image is drawn at this size only when both are present.
  std::optional<double> imgRectW;
  std::optional<double> imgRectH;
  std::optional<double> imgRotation;
  std::optional<ShapeDesc> shape;
  std::optional<eng::BlendMode> blendMode;
  // The display list has no masks and no record uses one: kept as data only.
  std::optional<std::string> mask;
  // Merge of a fixed class record over the object (`class` in the data).
  std::optional<std::string> class_name;
  std::optional<std::string> class_file;
  std::optional<std::string> groupID;

  // Behaviour parameters.
  std::optional<std::string> sprite;
  std::optional<std::string> anim_set;
  // Where the sprite sits inside its object.
  std::optional<double> offset_x;
  std::optional<double> offset_y;
  // Lifetime in ms of an object with the "normal" animation behaviour.
  std::optional<double> ani_duration;
  std::optional<std::string> ride_name;
  std::optional<double> move_vel_y;
  std::optional<double> move_vel_x;
  std::optional<double> num_coins;
  std::optional<double> bonus_distance;
  std::optional<double> speedometer_minRotation;
  std::optional<double> speedometer_maxRotation;
  std::optional<double> speedometer_minSpeed;
  std::optional<double> speedometer_maxSpeed;
  std::optional<double> tile_img_w;
  std::optional<double> tile_img_h;
  std::optional<std::string> tileType;
  std::optional<Side> lastEnd;
  std::optional<Side> nextStart;
  std::optional<bool> isDeadEnd;
  std::optional<double> scroll_factor;
  std::optional<int> difficulty;
  std::optional<std::string> tileImg;
  std::optional<double> tileImgW;
  std::optional<double> tileImgH;
  std::optional<double> speedThreshold;
  std::optional<std::string> obstacleType;

  bool operator==(const ObjectKeys&) const = default;

  // Copies every key present in `from` over this one. An empty `bhvrs` counts
  // as absent.
  void merge(const ObjectKeys& from);
};

// A plain record from which one object is built. Copies are deep, so one
// record may be changed and passed again to build the next object.
struct ObjectRecord : ObjectKeys {
  // Display properties, set on the object's group when the record is copied.
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> xScale;
  std::optional<double> yScale;
  std::optional<double> alpha;
  std::optional<double> rotation;
  std::optional<bool> isVisible;

  bool operator==(const ObjectRecord&) const = default;
};

// A record that a `class_file` / `class` pair merges over an object.
struct ClassEntry {
  std::string class_file;
  std::string class_name;
  ObjectRecord record;
};

}  // namespace rw
