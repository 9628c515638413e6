// Decoding the generated sounds the way the game will, through SDL_mixer, and
// the measures the sound tests take of them.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/sound/dsp.hpp"

namespace sound_test {

using rw::soundgen::Channels;

inline constexpr int kRate = 44100;

inline std::string soundPath(std::string_view folder, std::string_view file) {
  return std::string(RAINWAY_RESOURCE_DIR) + "/sound/" + std::string(folder) + "/" + std::string(file);
}

// SDL's audio and the mixer opened on the dummy device, float stereo at 44.1 kHz,
// for as long as the object lives.
class MixerSession {
 public:
  MixerSession() { open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, 1024) == 0; }
  ~MixerSession() {
    if (open_) {
      Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  MixerSession(const MixerSession&) = delete;
  MixerSession& operator=(const MixerSession&) = delete;

  bool open() const { return open_; }

 private:
  bool open_ = false;
};

inline Channels deinterleave(const float* samples, std::size_t count) {
  Channels out(2);
  for (std::size_t i = 0; i + 1 < count; i += 2) {
    out[0].push_back(samples[i]);
    out[1].push_back(samples[i + 1]);
  }
  return out;
}

// The whole file decoded into the mixer's format; empty when it cannot be read.
inline std::optional<Channels> decode(const std::string& path) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) {
    return std::nullopt;
  }
  Channels out = deinterleave(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
  Mix_FreeChunk(chunk);
  return out;
}

inline double peak(const Channels& sound) {
  double top = 0.0;
  for (const auto& channel : sound) {
    for (float sample : channel) {
      top = std::max(top, static_cast<double>(std::abs(sample)));
    }
  }
  return top;
}

inline double rms(const rw::soundgen::Mono& channel, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = from; i < from + count; ++i) {
    sum += static_cast<double>(channel[i]) * channel[i];
  }
  return std::sqrt(sum / static_cast<double>(count));
}

// In-place radix-2 transform; the size must be a power of two.
inline void fft(std::vector<std::complex<double>>& x) {
  const std::size_t n = x.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -rw::soundgen::kTwoPi / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1.0;
      for (std::size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> odd = w * x[i + k + len / 2];
        x[i + k + len / 2] = x[i + k] - odd;
        x[i + k] += odd;
        w *= step;
      }
    }
  }
}

// Where a sound's energy lies in pitch: its power over the whole sound in
// third-octave bands from 50 Hz up, in dB about their mean, so that the level
// does not count. Two sounds that look alike in a spectrogram come out close.
inline std::vector<double> spectralEnvelope(const Channels& sound) {
  constexpr std::size_t kFrame = 2048;
  constexpr int kBands = 24;
  const double lowest = 50.0;
  const std::size_t size = sound.front().size();
  std::vector<double> power(kBands, 1e-12);
  std::vector<std::complex<double>> frame(kFrame);
  for (std::size_t start = 0; start + kFrame <= size; start += kFrame / 2) {
    for (std::size_t i = 0; i < kFrame; ++i) {
      double mono = 0.0;
      for (const auto& channel : sound) mono += channel[start + i];
      const double hann = 0.5 - 0.5 * std::cos(rw::soundgen::kTwoPi * static_cast<double>(i) / kFrame);
      frame[i] = mono * hann;
    }
    fft(frame);
    for (std::size_t bin = 1; bin < kFrame / 2; ++bin) {
      const double hz = static_cast<double>(bin) * kRate / kFrame;
      const int band = static_cast<int>(std::floor(3.0 * std::log2(hz / lowest)));
      if (band >= 0 && band < kBands) power[static_cast<std::size_t>(band)] += std::norm(frame[bin]);
    }
  }
  std::vector<double> db;
  for (double p : power) db.push_back(10.0 * std::log10(p));
  double mean = 0.0;
  for (double d : db) mean += d / kBands;
  for (double& d : db) d -= mean;
  return db;
}

// Root mean square difference of two envelopes, in dB.
inline double envelopeDistance(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum / static_cast<double>(a.size()));
}

inline double seconds(const Channels& sound) { return static_cast<double>(sound.front().size()) / kRate; }

}  // namespace sound_test
