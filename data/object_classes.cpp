/*
 * Supplies an empty class table, so there is nothing to merge.
 */
#include "data/object_classes.hpp"

namespace rw {

std::span<const ClassEntry> objectClasses() { return {}; }

}  // namespace rw
