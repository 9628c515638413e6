// The voices the loops play and the parts the effects are built from.
#pragma once

#include <cstdint>
#include <span>

#include "assets/sound/dsp.hpp"

namespace rw::soundgen {

// Fills `seconds` of sound with `at(t)`, t in seconds from the start.
template <class Sample>
Mono synth(double seconds, Sample&& at) {
  Mono out(samplesFor(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<float>(at(secondsAt(i)));
  }
  return out;
}

// Multiplies every sample by `level(t)`.
template <class Level>
Mono shape(Mono sound, Level&& level) {
  for (std::size_t i = 0; i < sound.size(); ++i) {
    sound[i] = static_cast<float>(sound[i] * level(secondsAt(i)));
  }
  return sound;
}

// Eases the last `seconds` down to silence so a part never stops on a click.
inline Mono fadeOut(Mono sound, double seconds) {
  const std::size_t fade = std::min(sound.size(), samplesFor(seconds));
  for (std::size_t i = 0; i < fade; ++i) {
    float& sample = sound[sound.size() - 1 - i];
    sample = static_cast<float>(sample * static_cast<double>(i) / static_cast<double>(fade));
  }
  return sound;
}

// One note of a loop: pitch, how long it is held, how hard it is struck, and a
// seed so that noisy voices vary a little from hit to hit.
struct Hit {
  double hz = 0.0;
  double held = 0.0;
  double velocity = 1.0;
  std::uint64_t seed = 0;
};

using Voice = Mono (*)(const Hit&);

namespace voice {
Mono kick(const Hit& hit);
Mono snare(const Hit& hit);
Mono clap(const Hit& hit);
Mono closedHat(const Hit& hit);
Mono openHat(const Hit& hit);
Mono shaker(const Hit& hit);
Mono bass(const Hit& hit);
Mono roundBass(const Hit& hit);
Mono electricPiano(const Hit& hit);
Mono bell(const Hit& hit);
Mono pluck(const Hit& hit);
Mono lead(const Hit& hit);
Mono pad(const Hit& hit);
}  // namespace voice

// A resonance of a struck body: frequency, decay time constant, level.
struct Mode {
  double hz;
  double tau;
  double gain;
};

// Struck bodies: metal, glass, bells. Each mode starts at a random phase.
Mono modes(std::span<const Mode> body, double seconds, std::uint64_t seed);

// White noise through a band-pass that may move; unit gain at the centre.
Mono noise(double seconds, const Curve& centreHz, double q, std::uint64_t seed);

// A sine whose pitch and level follow curves: thuds, whines, chirps.
Mono tone(double seconds, const Curve& hz, const Curve& level);

// Rubber slipping on tarmac: a wandering whistle with its overtones and hiss.
Mono screech(double seconds, const Curve& hz, const Curve& level, double wander, std::uint64_t seed);

// A combustion engine from its crank speed: firing pulses ringing a body
// resonance, with exhaust rasp that grows with throttle.
struct Engine {
  int cylinders = 4;
  double bodyHz = 110.0;
  double rasp = 0.5;
};
Mono engine(double seconds, const Engine& build, const Curve& rpm, const Curve& level, std::uint64_t seed);

// A starter motor turning the engine over: whine pulsing with each compression.
Mono starter(double seconds, double strokesPerSecond, const Curve& level, std::uint64_t seed);

// Tiny tones rising in pitch, scattered over `seconds`: water gurgling away.
Mono bubbles(double seconds, int count, double lowHz, double highHz, std::uint64_t seed);

// Sparkles of breaking glass: short high pings, densest at the start.
Mono shards(double seconds, int count, std::uint64_t seed);

}  // namespace rw::soundgen
