// Signal building blocks for the sound generator: buffers, noise, oscillators,
// envelopes and filters. Header-only so the asset tests can measure with the
// same filters the generator uses.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace rw::soundgen {

inline constexpr double kRate = 44100.0;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Mono = std::vector<float>;
// One Mono per channel: effects have one, the music loops two (left, right).
using Channels = std::vector<Mono>;

inline std::size_t samplesFor(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kRate));
}

inline double secondsAt(std::size_t index) { return static_cast<double>(index) / kRate; }

inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Adds `source * gain` into `target` from `offset`; with `wrap` the part past the
// end continues at the start, which is how a loop carries its ringing tails over the seam.
inline void mixInto(Mono& target, const Mono& source, std::size_t offset, double gain, bool wrap) {
  const std::size_t size = target.size();
  if (size == 0) {
    return;
  }
  for (std::size_t i = 0; i < source.size(); ++i) {
    std::size_t at = offset + i;
    if (at >= size) {
      if (!wrap) {
        break;
      }
      at %= size;
    }
    target[at] += static_cast<float>(source[i] * gain);
  }
}

// Deterministic noise; every sound seeds its own so renders never depend on order.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}

  double uniform() {  // [0, 1)
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<double>((state_ * 0x2545F4914F6CDD1DULL) >> 11) * 0x1.0p-53;
  }
  double bipolar() { return 2.0 * uniform() - 1.0; }
  double range(double low, double high) { return low + (high - low) * uniform(); }

 private:
  std::uint64_t state_;
};

// A smooth random wander in [-1, 1] that picks a new target `rate` times a second.
class Drift {
 public:
  Drift(double rate, std::uint64_t seed) : rng_(seed), rate_(rate), from_(rng_.bipolar()), to_(rng_.bipolar()) {}

  double next() {
    position_ += rate_ / kRate;
    if (position_ >= 1.0) {
      position_ -= 1.0;
      from_ = to_;
      to_ = rng_.bipolar();
    }
    const double eased = position_ * position_ * (3.0 - 2.0 * position_);
    return from_ + (to_ - from_) * eased;
  }

 private:
  Rng rng_;
  double rate_;
  double from_;
  double to_;
  double position_ = 0.0;
};

// Phase in cycles; `step` advances by one sample at `hz` and returns the phase before.
struct Phasor {
  double phase = 0.0;
  double step(double hz) {
    const double now = phase;
    phase += hz / kRate;
    phase -= std::floor(phase);
    return now;
  }
};

inline double sine(double phase) { return std::sin(kTwoPi * phase); }

inline double triangle(double phase) { return 1.0 - 4.0 * std::abs(phase - std::floor(phase + 0.5)); }

// Band-limiting correction at a waveform step; `dt` is the phase increment.
inline double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

inline double saw(double phase, double dt) { return 2.0 * phase - 1.0 - polyBlep(phase, dt); }

// Piecewise-linear curve through (seconds, value) points, held flat past either end.
class Curve {
 public:
  Curve(std::initializer_list<std::pair<double, double>> points) : points_(points) {}

  double at(double t) const {
    if (t <= points_.front().first) {
      return points_.front().second;
    }
    for (std::size_t i = 1; i < points_.size(); ++i) {
      const auto [t1, v1] = points_[i];
      if (t <= t1) {
        const auto [t0, v0] = points_[i - 1];
        return v0 + (v1 - v0) * (t - t0) / std::max(t1 - t0, 1e-9);
      }
    }
    return points_.back().second;
  }

 private:
  std::vector<std::pair<double, double>> points_;
};

// Attack, then exponential decay with time constant `tau`.
inline double strike(double t, double attack, double tau) {
  if (t < attack) {
    return t / attack;
  }
  return std::exp(-(t - attack) / tau);
}

// Attack/decay/sustain while held for `held` seconds, then a linear release.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;

  double at(double t, double held) const {
    const auto level = [&](double u) {
      if (u < attack) {
        return u / attack;
      }
      return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t < held) {
      return level(t);
    }
    return level(held) * std::max(0.0, 1.0 - (t - held) / release);
  }
  double length(double held) const { return held + release; }
};

// Second-order section with the usual audio-cookbook designs.
class Biquad {
 public:
  static Biquad lowpass(double hz, double q) { return design(hz, q, Kind::low, 0.0); }
  static Biquad highpass(double hz, double q) { return design(hz, q, Kind::high, 0.0); }
  static Biquad highShelf(double hz, double q, double db) { return design(hz, q, Kind::shelf, db); }

  double process(double x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  enum class Kind { low, high, shelf };

  static Biquad design(double hz, double q, Kind kind, double db) {
    const double w = kTwoPi * std::clamp(hz, 10.0, 0.45 * kRate) / kRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    double b0 = 0;
    double b1 = 0;
    double b2 = 0;
    double a0 = 1.0 + alpha;
    double a1 = -2.0 * cw;
    double a2 = 1.0 - alpha;
    switch (kind) {
      case Kind::low:
        b0 = b2 = (1.0 - cw) / 2.0;
        b1 = 1.0 - cw;
        break;
      case Kind::high:
        b0 = b2 = (1.0 + cw) / 2.0;
        b1 = -(1.0 + cw);
        break;
      case Kind::shelf: {
        const double a = std::pow(10.0, db / 40.0);
        const double root = 2.0 * std::sqrt(a) * alpha;
        b0 = a * ((a + 1) + (a - 1) * cw + root);
        b1 = -2 * a * ((a - 1) + (a + 1) * cw);
        b2 = a * ((a + 1) + (a - 1) * cw - root);
        a0 = (a + 1) - (a - 1) * cw + root;
        a1 = 2 * ((a - 1) - (a + 1) * cw);
        a2 = (a + 1) - (a - 1) * cw - root;
        break;
      }
    }
    Biquad f;
    f.b0_ = b0 / a0;
    f.b1_ = b1 / a0;
    f.b2_ = b2 / a0;
    f.a1_ = a1 / a0;
    f.a2_ = a2 / a0;
    return f;
  }

  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// State-variable filter whose cutoff may move every sample (sweeps, wah, resonances).
class Svf {
 public:
  struct Out {
    double low;
    double band;
    double high;
  };

  Out process(double x, double hz, double q) {
    const double g = std::tan(std::numbers::pi * std::clamp(hz, 10.0, 0.45 * kRate) / kRate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + g * a1 * v3;
    const double v2 = ic2_ + g * v1;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k * v1 - v2};
  }

 private:
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

}  // namespace rw::soundgen
