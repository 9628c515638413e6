/*
 * Describes a display tree as nested JSON, one object per node with its type, bounds, visibility
 * and alpha, where dumpTree() calls itself for the children of a group.
 */
#include "engine/stage_dump.hpp"

#include "engine/group.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/sprite.hpp"
#include "engine/text.hpp"

namespace eng {

namespace {

// The type name and what the node shows, when it shows something named.
void describe(const DisplayObject& node, nlohmann::json& out) {
  // The first cast that fits decides, so a type has to be tested before any type it derives from;
  // keep RoundedRect above Rect when adding branches.
  if (const auto* image = dynamic_cast<const Image*>(&node)) {
    out["type"] = "image";
    out["image"] = image->path();
  } else if (const auto* text = dynamic_cast<const Text*>(&node)) {
    out["type"] = "text";
    out["text"] = text->text();
  } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    out["type"] = "sprite";
    out["image"] = sprite->imagePath();
  } else if (dynamic_cast<const Group*>(&node)) {
    out["type"] = "group";
  } else if (dynamic_cast<const RoundedRect*>(&node)) {
    out["type"] = "roundedRect";
  } else if (dynamic_cast<const Rect*>(&node)) {
    out["type"] = "rect";
  } else if (dynamic_cast<const Circle*>(&node)) {
    out["type"] = "circle";
  } else if (dynamic_cast<const Line*>(&node)) {
    out["type"] = "line";
  } else {
    // Types without a branch above still get an entry, only without a name of their own.
    out["type"] = "object";
  }
}

}  // namespace

nlohmann::json dumpTree(const DisplayObject& root) {
  nlohmann::json out = nlohmann::json::object();
  describe(root, out);
  const Bounds b = root.contentBounds();
  out["bounds"] = {{"xMin", b.xMin}, {"yMin", b.yMin}, {"xMax", b.xMax}, {"yMax", b.yMax}};
  out["visible"] = root.isVisible();
  out["alpha"] = root.alpha();
  if (const auto* group = dynamic_cast<const Group*>(&root)) {
    // Made even for a group with no children, so an empty group shows an empty array while other
    // nodes have no such key.
    nlohmann::json children = nlohmann::json::array();
    for (const auto& child : group->children()) children.push_back(dumpTree(*child));
    out["children"] = std::move(children);
  }
  return out;
}

}  // namespace eng
