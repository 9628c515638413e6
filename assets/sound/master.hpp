// The last stage of every sound: level matching and the WAV file lame encodes.
#pragma once

#include <string>

#include "assets/sound/dsp.hpp"

namespace rw::soundgen {

// Every file is brought to this loudness (see loudness.hpp) under this peak,
// so music and effects sit together at the game's common volume.
inline constexpr double kTargetLoudnessDb = -16.0;
inline constexpr double kCeilingDb = -1.5;

// Normalises `sound` to the target and limits its peaks to the ceiling. A loop is
// limited as a circle, so the gain at its end flows into its start.
void master(Channels& sound, bool loop);

// 16-bit PCM; returns false when the file cannot be written.
bool writeWav(const std::string& path, const Channels& sound);

}  // namespace rw::soundgen
