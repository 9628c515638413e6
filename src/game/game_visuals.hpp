#pragma once

#include "engine/display_object.hpp"

namespace rw {

// Pictures whose file is missing are absent; showing or hiding one does nothing.
inline void setShown(const eng::Ref<eng::DisplayObject>& object, bool shown) {
  if (object) object->setVisible(shown);
}

}  // namespace rw
