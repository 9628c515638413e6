// The twelve effects of a run, each built from the parts in instruments.hpp.
#include <array>
#include <cmath>

#include "assets/sound/instruments.hpp"
#include "assets/sound/sounds.hpp"

namespace rw::soundgen {
namespace {

// Layers parts into one effect of `seconds`, each at its start time and gain.
// Every part, and the whole, closes with a short fade so nothing ends on a click.
struct Layer {
  double start;
  double gain;
  Mono sound;
};

Channels layered(double seconds, std::initializer_list<Layer> layers) {
  Mono out(samplesFor(seconds), 0.0f);
  for (const Layer& layer : layers) {
    mixInto(out, fadeOut(layer.sound, 0.005), samplesFor(layer.start), layer.gain, false);
  }
  return {fadeOut(std::move(out), 0.012)};
}

Curve hold(double value) { return Curve{{0.0, value}}; }

// The weight of a hit: a low tone falling as it dies.
Mono thud(double seconds, double fromHz, double toHz) {
  return tone(seconds, Curve{{0.0, fromHz}, {0.12, toHz}},
              Curve{{0.0, 0.0}, {0.002, 1.0}, {0.1, 0.35}, {seconds, 0.0}});
}

// Bent metal and grit: noise darkening as it dies, with crackles through it.
Mono crunch(double seconds, double brightHz, std::uint64_t seed) {
  Rng grit(seed);
  double crackle = 0.0;
  return shape(noise(seconds, Curve{{0.0, brightHz}, {seconds, 400.0}}, 0.9, seed), [&](double t) {
    if (grit.uniform() < 0.004) {
      crackle = grit.range(0.5, 1.0);
    }
    crackle *= 0.995;
    return strike(t, 0.001, seconds / 5.0) * (0.55 + crackle);
  });
}

// The pads biting: a low groan and the rumble of the road through the car,
// both juddering as the wheels grip and slip, dying as the car slows. No
// screech: this is a controlled stop.
Channels brakes() {
  constexpr double kSeconds = 0.8;
  const auto judder = [](double t) {
    const double rate = 15.0 - 5.0 * t / kSeconds;
    const double pulse = 0.5 + 0.5 * std::sin(kTwoPi * rate * t);
    return (0.25 + 0.75 * pulse * pulse) * strike(t, 0.01, 0.45);
  };
  const Curve groanHz{{0.0, 230.0}, {kSeconds, 150.0}};
  const Curve groanLevel{{0.0, 0.0}, {0.02, 1.0}, {0.5, 0.7}, {kSeconds, 0.0}};
  Mono groan = tone(kSeconds, groanHz, groanLevel);
  mixInto(groan, tone(kSeconds, Curve{{0.0, 460.0}, {kSeconds, 300.0}}, groanLevel), 0, 0.35, false);
  return layered(kSeconds, {{0.0, 1.0, shape(noise(kSeconds, Curve{{0.0, 520.0}, {kSeconds, 260.0}}, 1.4, 11), judder)},
                            {0.0, 0.6, shape(std::move(groan), judder)}});
}

// Longer and wilder, and high: the tyres shriek as the car slews across the
// puddle, throwing up a hiss of spray.
Channels squeal() {
  constexpr double kSeconds = 1.3;
  const Curve hz{{0.0, 2700.0}, {0.35, 3100.0}, {0.8, 2600.0}, {kSeconds, 2300.0}};
  const Curve level{{0.0, 0.0}, {0.03, 1.0}, {1.0, 0.75}, {kSeconds, 0.0}};
  return layered(kSeconds,
                 {{0.0, 1.0, screech(kSeconds, hz, level, 0.07, 21)},
                  {0.0, 0.7, shape(noise(kSeconds, Curve{{0.0, 7500.0}, {kSeconds, 5000.0}}, 0.8, 22), [](double t) {
                     return strike(t, 0.02, 0.6);
                   })}});
}

// A quick chirp of the tyres and a swish of air.
Channels turning() {
  return layered(0.35, {{0.0, 1.0,
                         screech(0.35, Curve{{0.0, 1150.0}, {0.35, 1400.0}},
                                 Curve{{0.0, 0.0}, {0.03, 1.0}, {0.2, 0.6}, {0.35, 0.0}}, 0.015, 31)},
                        {0.0, 0.5, shape(noise(0.35, Curve{{0.0, 600.0}, {0.35, 2400.0}}, 0.8, 32), [](double t) {
                           return std::sin(std::numbers::pi * t / 0.35);
                         })}});
}

// Into a tree or a lamp post: thud, crunch, a ringing panel and a shower of glass.
Channels collide1() {
  const std::array<Mode, 4> panel{{{210.0, 0.25, 1.0}, {537.0, 0.18, 0.7}, {1123.0, 0.12, 0.5}, {1860.0, 0.09, 0.4}}};
  return layered(1.0, {{0.0, 1.0, thud(0.5, 120.0, 42.0)},
                       {0.0, 0.9, crunch(0.6, 3200.0, 41)},
                       {0.005, 0.25, modes(panel, 0.6, 42)},
                       {0.03, 0.5, shards(0.95, 28, 43)}});
}

// Head on into a dead end: deeper, more metal, a second crunch as it settles.
Channels collide2() {
  const std::array<Mode, 5> panel{
      {{160.0, 0.3, 1.0}, {410.0, 0.22, 0.8}, {890.0, 0.16, 0.6}, {1430.0, 0.12, 0.5}, {2210.0, 0.08, 0.3}}};
  return layered(1.0, {{0.0, 1.0, thud(0.55, 100.0, 36.0)},
                       {0.0, 1.0, crunch(0.7, 2400.0, 51)},
                       {0.004, 0.4, modes(panel, 0.8, 52)},
                       {0.25, 0.6, crunch(0.35, 1800.0, 53)},
                       {0.05, 0.25, shards(0.8, 10, 54)}});
}

// A short knock.
Channels hit1() { return layered(0.35, {{0.0, 1.0, thud(0.35, 150.0, 60.0)}, {0.0, 0.6, crunch(0.2, 2200.0, 61)}}); }

// Into a turn barrier: a thump and the clang of its steel rail.
Channels hit2() {
  const std::array<Mode, 6> barrier{{{320.0, 0.2, 1.0},
                                     {781.0, 0.16, 0.8},
                                     {1247.0, 0.13, 0.6},
                                     {1903.0, 0.1, 0.45},
                                     {2690.0, 0.07, 0.3},
                                     {3410.0, 0.05, 0.2}}};
  return layered(0.75, {{0.0, 0.9, thud(0.3, 130.0, 55.0)},
                        {0.0, 0.5, crunch(0.15, 4000.0, 71)},
                        {0.002, 0.7, modes(barrier, 0.75, 72)}});
}

// The starter turning the engine over for `crankSeconds`, then the engine
// catching and following `rpm`, dying away by `seconds`.
Channels engineStart(double crankSeconds, const Engine& build, const Curve& rpm, double seconds, std::uint64_t seed) {
  const Curve crankLevel{{0.0, 0.0}, {0.004, 1.0}, {crankSeconds - 0.05, 1.0}, {crankSeconds + 0.1, 0.0}};
  const Curve runLevel{{0.0, 0.0}, {0.05, 1.0}, {seconds - crankSeconds - 0.6, 0.9}, {seconds - crankSeconds, 0.0}};
  return layered(seconds, {{0.0, 0.6, starter(crankSeconds + 0.1, 1.0 / 0.11, crankLevel, seed)},
                           {crankSeconds, 1.0, engine(seconds - crankSeconds, build, rpm, runLevel, seed + 1)}});
}

// The sports car: a short crank, a hard bark and a second blip before a lumpy idle.
Channels engineStart1() {
  return engineStart(0.45, Engine{6, 140.0, 0.9},
                     Curve{{0.0, 400.0}, {0.25, 5200.0}, {0.7, 1500.0}, {1.0, 3800.0}, {1.4, 1100.0}, {2.4, 1000.0}},
                     2.9, 81);
}

// Any other car: a longer crank, a mild rev and a steady idle.
Channels engineStart2() {
  return engineStart(0.8, Engine{4, 95.0, 0.35}, Curve{{0.0, 300.0}, {0.3, 2300.0}, {0.9, 850.0}, {2.2, 800.0}}, 3.1,
                     91);
}

// A gulp, then the water gurgling away with the hiss sinking in pitch.
Channels drain() {
  const Mono gulp = tone(0.06, Curve{{0.0, 420.0}, {0.06, 800.0}}, Curve{{0.0, 0.0}, {0.003, 1.0}, {0.06, 0.0}});
  return layered(
      0.9,
      {{0.0, 0.5,
        shape(noise(0.9, Curve{{0.0, 1400.0}, {0.9, 250.0}}, 1.5, 101), [](double t) { return strike(t, 0.01, 0.3); })},
       {0.0, 1.0, gulp},
       {0.0, 1.0, bubbles(0.9, 22, 350.0, 900.0, 102)}});
}

// Two bright notes a fourth apart, the second ringing on: over well inside 250 ms.
Channels coin() {
  const auto note = [](double hz) {
    const std::array<Mode, 3> chime{{{hz, 0.06, 1.0}, {hz * 2.0, 0.035, 0.35}, {hz * 3.0, 0.02, 0.15}}};
    return modes(chime, 0.16, 111);
  };
  return layered(0.22, {{0.0, 0.8, note(987.77)}, {0.055, 1.0, note(1318.51)}});
}

// The shutter's two clicks, then the flash charging up with a rising whine.
Channels camera() {
  const auto click = [](std::uint64_t seed) {
    const std::array<Mode, 2> blade{{{2600.0, 0.006, 1.0}, {4100.0, 0.004, 0.6}}};
    Mono out = shape(noise(0.03, hold(3500.0), 1.5, seed), [](double t) { return strike(t, 0.0005, 0.004); });
    mixInto(out, modes(blade, 0.03, seed + 1), 0, 0.5, false);
    return out;
  };
  return layered(
      0.42,
      {{0.0, 1.0, click(121)},
       {0.065, 0.8, click(123)},
       {0.1, 0.18,
        tone(0.32, Curve{{0.0, 1900.0}, {0.32, 5600.0}}, Curve{{0.0, 0.0}, {0.05, 1.0}, {0.26, 1.0}, {0.32, 0.0}})}});
}

constexpr std::array kEffects{
    Sound{"brakes", brakes},
    Sound{"collide1", collide1},
    Sound{"collide2", collide2},
    Sound{"engine_start1", engineStart1},
    Sound{"engine_start2", engineStart2},
    Sound{"hit1", hit1},
    Sound{"hit2", hit2},
    Sound{"squeal", squeal},
    Sound{"Car-Turning-SFX", turning},
    Sound{"Water-Draining-SFX", drain},
    Sound{"Coin-Collection-SFX", coin},
    Sound{"camera", camera},
};

}  // namespace

std::span<const Sound> effects() { return kEffects; }

}  // namespace rw::soundgen
