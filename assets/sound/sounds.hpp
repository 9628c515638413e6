// Every sound the game ships, by the base name of its file.
#pragma once

#include <span>
#include <string_view>

#include "assets/sound/dsp.hpp"

namespace rw::soundgen {

struct Sound {
  std::string_view name;
  Channels (*render)();
};

// The loops, which play round and round, and the one-shot effects.
std::span<const Sound> music();
std::span<const Sound> effects();

}  // namespace rw::soundgen
