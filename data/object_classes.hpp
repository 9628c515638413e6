#pragma once

#include <span>

#include "src/types/object_record.hpp"

namespace rw {

// The records that a `class_file` and `class` pair can merge over an object.
// No record of the game names one.
std::span<const ClassEntry> objectClasses();

}  // namespace rw
