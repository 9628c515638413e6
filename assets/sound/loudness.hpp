// Loudness as the ear roughly hears it: K-weighted power in short blocks, with
// silent and much quieter blocks gated out, so that a 0.2 s chime and a minute of
// music can be matched. Channel powers are averaged, so a mono file and the same
// file spread to stereo by the mixer measure alike.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/sound/dsp.hpp"

namespace rw::soundgen {

inline double loudnessDb(const Channels& channels) {
  const std::size_t size = channels.empty() ? 0 : channels.front().size();
  std::vector<double> weighted(size, 0.0);
  for (const Mono& channel : channels) {
    Biquad shelf = Biquad::highShelf(1500.0, std::sqrt(0.5), 4.0);
    Biquad rumble = Biquad::highpass(38.0, 0.5);
    for (std::size_t i = 0; i < size; ++i) {
      const double y = rumble.process(shelf.process(channel[i]));
      weighted[i] += y * y / static_cast<double>(channels.size());
    }
  }
  const std::size_t block = std::min(samplesFor(0.1), size);
  const std::size_t hop = std::max<std::size_t>(block / 4, 1);
  std::vector<double> blocks;
  for (std::size_t start = 0; block > 0 && start + block <= size; start += hop) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + block; ++i) {
      sum += weighted[i];
    }
    blocks.push_back(sum / static_cast<double>(block));
  }
  const auto gatedMean = [&](double floor) {
    double sum = 0.0;
    int count = 0;
    for (double power : blocks) {
      if (power > floor) {
        sum += power;
        ++count;
      }
    }
    return count > 0 ? sum / count : 0.0;
  };
  const auto power = [](double db) { return std::pow(10.0, db / 10.0); };
  const double absolute = gatedMean(power(-70.0));
  const double gated = gatedMean(absolute * power(-10.0));
  return gated > 0.0 ? 10.0 * std::log10(gated) : -200.0;
}

}  // namespace rw::soundgen
