#include "assets/sound/master.hpp"

#include <cstdint>
#include <fstream>

#include "assets/sound/loudness.hpp"

namespace rw::soundgen {
namespace {

// Runs `pass(index)` over every index, forwards or backwards. A loop goes round
// twice, so that its start already feels what happened at its end.
template <class Pass>
void sweep(std::size_t size, bool forward, bool loop, Pass&& pass) {
  const int rounds = loop ? 2 : 1;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t n = 0; n < size; ++n) {
      pass(forward ? n : size - 1 - n);
    }
  }
}

// Gain that keeps every sample under the ceiling: instant where a peak needs it,
// eased in over a few milliseconds before it and released slowly after it.
void limit(Channels& sound, bool loop) {
  const std::size_t size = sound.front().size();
  const double ceiling = dbToGain(kCeilingDb);
  std::vector<double> gain(size, 1.0);
  for (std::size_t i = 0; i < size; ++i) {
    for (const Mono& channel : sound) {
      const double peak = std::abs(channel[i]);
      if (peak > ceiling) {
        gain[i] = std::min(gain[i], ceiling / peak);
      }
    }
  }
  const auto smooth = [&](double seconds, bool forward) {
    const double coefficient = 1.0 - std::exp(-1.0 / (seconds * kRate));
    const std::vector<double> needed = gain;
    double held = 1.0;
    sweep(size, forward, loop, [&](std::size_t i) {
      held = std::min(needed[i], held + (1.0 - held) * coefficient);
      gain[i] = std::min(gain[i], held);
    });
  };
  smooth(0.08, true);
  smooth(0.002, false);
  for (Mono& channel : sound) {
    for (std::size_t i = 0; i < size; ++i) {
      channel[i] = static_cast<float>(channel[i] * gain[i]);
    }
  }
}

void scale(Channels& sound, double gain) {
  for (Mono& channel : sound) {
    for (float& sample : channel) {
      sample = static_cast<float>(sample * gain);
    }
  }
}

void put16(std::ofstream& out, std::uint16_t value) {
  const char bytes[] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
  out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t value) {
  put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

void master(Channels& sound, bool loop) {
  // Limiting lowers the loudness a little, so level and limit until both hold.
  for (int round = 0; round < 4; ++round) {
    scale(sound, dbToGain(kTargetLoudnessDb - loudnessDb(sound)));
    limit(sound, loop);
  }
}

bool writeWav(const std::string& path, const Channels& sound) {
  std::ofstream out(path, std::ios::binary);
  const auto channels = static_cast<std::uint16_t>(sound.size());
  const std::size_t frames = sound.front().size();
  const auto dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
  const auto rate = static_cast<std::uint32_t>(kRate);
  out.write("RIFF", 4);
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);
  put16(out, channels);
  put32(out, rate);
  put32(out, rate * channels * 2);
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  for (std::size_t i = 0; i < frames; ++i) {
    for (const Mono& channel : sound) {
      const double clamped = std::clamp(static_cast<double>(channel[i]), -1.0, 1.0);
      put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0))));
    }
  }
  return static_cast<bool>(out);
}

}  // namespace rw::soundgen
