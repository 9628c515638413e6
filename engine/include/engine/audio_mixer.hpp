#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio.hpp"

namespace eng {

// Audio through SDL_mixer on the default output device. Without a device (no audio driver, or
// the device will not open) every load gives an empty handle, so the game runs silent. SDL_mixer
// is one per process: while one is open, a second opens silent.
std::unique_ptr<Audio> openMixerAudio(std::filesystem::path resourceRoot);

}  // namespace eng
