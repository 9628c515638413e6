#pragma once

// The display tree as JSON, for checking a run from outside. One object per
// node: "type" ("group", "image", "text", "rect", "roundedRect", "circle",
// "line", "sprite" or "object"); "image" (the path an image was made from, a
// sprite's sheet image) or "text"; "bounds" {"xMin", "yMin", "xMax", "yMax"}
// in content units; "visible" and "alpha", the node's own; for a group,
// "children", bottom first.

#include <nlohmann/json.hpp>

#include "engine/display_object.hpp"

namespace eng {

nlohmann::json dumpTree(const DisplayObject& root);

}  // namespace eng
