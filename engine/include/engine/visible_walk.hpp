#pragma once

#include <cstddef>
#include <memory>

#include "engine/group.hpp"

namespace eng {

// An object is shown when it is visible with alpha above 0 (however small).
inline bool isShownItself(const DisplayObject& object) { return object.isVisible() && object.alpha() > 0; }

// Visits every object of the tree under root that is shown along with all its
// ancestors in the tree, topmost first: a group's children from the last to
// the first, each (with what it holds) before the group itself. Stops as soon
// as visit returns true, and says whether it did.
template <class Visit>
bool walkTopmostFirst(const Ref<DisplayObject>& root, Visit&& visit) {
  if (!root || !isShownItself(*root)) return false;
  if (const auto* group = dynamic_cast<const Group*>(root.get())) {
    const auto& children = group->children();
    for (std::size_t i = children.size(); i-- > 0;) {
      if (walkTopmostFirst(children[i], visit)) return true;
    }
  }
  return visit(root);
}

}  // namespace eng
