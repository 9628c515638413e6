#pragma once

#include <span>

#include "src/game/bhvr_def.hpp"

namespace rw {

// The game's fixed table of behaviour libraries, one line per library.
std::span<const BhvrLibraryEntry> bhvrLibraries();

}  // namespace rw
