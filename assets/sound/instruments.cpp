/*
 * Synthesises drum hits, pitched notes and effect parts as mono buffers. A builder keeps phases,
 * filters and seeded noise as locals and gives synth() or shape() a lambda over them, which runs
 * once per sample, in order, before the locals go away. Envelopes and curves read the time t,
 * while pitch comes from accumulated phase, so a changing frequency bends without a jump.
 * Randomness comes only from the caller's seed. Larger sounds layer such buffers with mixInto().
 */
#include "assets/sound/instruments.hpp"

#include <array>

namespace rw::soundgen {
namespace {

// Cents to a frequency ratio, for the slight detuning that thickens a voice.
double cents(double amount) { return std::pow(2.0, amount / 1200.0); }

// Saws detuned around `hz`, summed and scaled back to unit level.
class SawStack {
 public:
  // Detune values are in cents, and the list must not be empty because next() divides by the voice
  // count. At 110 Hz, -6 and +6 cents give about 109.62 and 110.38 Hz, whose fundamentals beat
  // 0.76 times a second.
  SawStack(double hz, std::initializer_list<double> detune) {
    for (double c : detune) {
      voices_.push_back({Phasor{}, hz * cents(c)});
    }
  }

  double next(double bend = 1.0) {
    double sum = 0.0;
    for (auto& [phasor, hz] : voices_) {
      const double dt = hz * bend / kRate;
      sum += saw(phasor.step(hz * bend), dt);
    }
    return sum / static_cast<double>(voices_.size());
  }

 private:
  std::vector<std::pair<Phasor, double>> voices_;
};

// Two-operator phase modulation: the electric piano and bell timbres.
Mono fm(const Hit& hit, double ratio, double index, double indexTau, const Adsr& amp) {
  Phasor carrier;
  Phasor modulator;
  return synth(amp.length(hit.held), [&](double t) {
    // The bell's index of 2.2 starts at a depth of 2.3 and falls to about 0.91 after 0.12 s; the
    // 0.1 keeps a trace of overtones after that. Dividing by kTwoPi turns radians into the cycles
    // sine() takes.
    const double depth = index * std::exp(-t / indexTau) + 0.1;
    const double mod = sine(modulator.step(hit.hz * ratio)) * depth / kTwoPi;
    return hit.velocity * amp.at(t, hit.held) * sine(carrier.step(hit.hz) + mod);
  });
}

}  // namespace

namespace voice {

Mono kick(const Hit& hit) {
  Phasor body;
  Rng rng(hit.seed);
  return synth(0.42, [&](double t) {
    const double hz = 44.0 + 110.0 * std::exp(-t / 0.03);
    const double click = rng.bipolar() * strike(t, 0.0005, 0.003) * 0.3;
    return hit.velocity * (sine(body.step(hz)) * strike(t, 0.001, 0.14) + click);
  });
}

Mono snare(const Hit& hit) {
  Phasor body;
  Mono out = shape(noise(0.3, Curve{{0.0, 3200.0}}, 0.7, hit.seed),
                   [&](double t) { return 1.4 * hit.velocity * strike(t, 0.001, 0.085); });
  mixInto(out, synth(0.3, [&](double t) { return sine(body.step(190.0 - 30.0 * t)) * strike(t, 0.001, 0.05); }), 0,
          0.55 * hit.velocity, false);
  return out;
}

Mono clap(const Hit& hit) {
  return shape(noise(0.32, Curve{{0.0, 1300.0}}, 1.4, hit.seed), [&](double t) {
    // Holds a burst at zero until its start, so strike() is never given a negative time. The
    // bursts begin at 0, 11 and 22 ms, and the last rings longest.
    const auto from = [t](double start, double tau) { return t < start ? 0.0 : strike(t - start, 0.0005, tau); };
    return hit.velocity * 1.6 * (from(0.0, 0.005) + from(0.011, 0.005) + from(0.022, 0.07));
  });
}

Mono closedHat(const Hit& hit) {
  return shape(noise(0.1, Curve{{0.0, 9000.0}}, 0.8, hit.seed),
               [&](double t) { return hit.velocity * strike(t, 0.0005, 0.022); });
}

Mono openHat(const Hit& hit) {
  return shape(noise(0.45, Curve{{0.0, 8500.0}}, 0.8, hit.seed),
               [&](double t) { return hit.velocity * strike(t, 0.001, 0.11); });
}

Mono shaker(const Hit& hit) {
  return shape(noise(0.14, Curve{{0.0, 6000.0}}, 1.2, hit.seed),
               [&](double t) { return hit.velocity * strike(t, 0.008, 0.035); });
}

Mono bass(const Hit& hit) {
  const Adsr amp{0.003, 0.15, 0.65, 0.04};
  SawStack saws(hit.hz, {-6.0, 6.0});
  Phasor sub;
  Svf filter;
  return synth(amp.length(hit.held), [&](double t) {
    // Velocity sets brightness here and does not scale the output: 1.0 opens the filter at 2020
    // Hz, 0.5 at 1120 Hz, and both settle towards 220 Hz.
    const double cutoff = 220.0 + 1800.0 * hit.velocity * std::exp(-t / 0.07);
    const double raw = saws.next() + 0.6 * sine(sub.step(hit.hz));
    return amp.at(t, hit.held) * filter.process(raw, cutoff, 1.3).low;
  });
}

Mono roundBass(const Hit& hit) {
  const Adsr amp{0.006, 0.25, 0.55, 0.08};
  Phasor phase;
  return synth(amp.length(hit.held), [&](double t) {
    const double p = phase.step(hit.hz);
    return hit.velocity * amp.at(t, hit.held) * (sine(p) + 0.25 * triangle(p + 0.25));
  });
}

Mono electricPiano(const Hit& hit) { return fm(hit, 1.0, 1.6, 0.35, Adsr{0.002, 0.7, 0.35, 0.3}); }

// The ratio of 3.5 puts sidebands off the harmonic series: a 440 Hz note gets them at 1980 and
// 1100 Hz. The piano's 1.0 keeps them on whole multiples.
Mono bell(const Hit& hit) { return fm(hit, 3.5, 2.2, 0.12, Adsr{0.001, 0.35, 0.0, 0.4}); }

Mono pluck(const Hit& hit) {
  SawStack saws(hit.hz, {-7.0, 7.0});
  Svf filter;
  return synth(hit.held + 0.3, [&](double t) {
    const double cutoff = 300.0 + 4200.0 * std::exp(-t / 0.08);
    // After release the note fades with a 0.05 s constant; the extra 0.3 s of buffer is six of
    // those, leaving about 0.25% at the cut.
    const double gate = t < hit.held ? 1.0 : std::exp(-(t - hit.held) / 0.05);
    return hit.velocity * strike(t, 0.002, 0.2) * gate * filter.process(saws.next(), cutoff, 1.8).low;
  });
}

Mono lead(const Hit& hit) {
  const Adsr amp{0.012, 0.25, 0.75, 0.12};
  SawStack saws(hit.hz, {-9.0, 0.0, 9.0});
  Phasor vibrato;
  Svf filter;
  return synth(amp.length(hit.held), [&](double t) {
    // Vibrato waits 0.2 s, then grows to 0.6% of the pitch, about 10 cents, by 0.5 s, so short
    // notes stay steady.
    const double depth = std::clamp((t - 0.2) / 0.3, 0.0, 1.0) * 0.006;
    const double bend = 1.0 + depth * sine(vibrato.step(5.5));
    return hit.velocity * amp.at(t, hit.held) * filter.process(saws.next(bend), 3200.0, 0.9).low;
  });
}

Mono pad(const Hit& hit) {
  const Adsr amp{0.3, 1.2, 0.8, 0.5};
  SawStack saws(hit.hz, {-14.0, -4.0, 5.0, 13.0});
  Biquad filter = Biquad::lowpass(1500.0, 0.7);
  return synth(amp.length(hit.held),
               [&](double t) { return hit.velocity * amp.at(t, hit.held) * filter.process(saws.next()); });
}

}  // namespace voice

Mono modes(std::span<const Mode> body, double seconds, std::uint64_t seed) {
  Rng rng(seed);
  Mono out(samplesFor(seconds), 0.0f);
  for (const Mode& mode : body) {
    const double start = rng.uniform();
    Phasor phase{start};
    mixInto(out, synth(seconds, [&](double t) { return sine(phase.step(mode.hz)) * strike(t, 0.0008, mode.tau); }), 0,
            mode.gain, false);
  }
  return fadeOut(std::move(out), 0.005);
}

Mono noise(double seconds, const Curve& centreHz, double q, std::uint64_t seed) {
  Rng rng(seed);
  Svf filter;
  // The band output peaks at about q, so dividing by it keeps narrow and wide bands level at the
  // centre; q must not be zero.
  return synth(seconds, [&](double t) { return filter.process(rng.bipolar(), centreHz.at(t), q).band / q; });
}

Mono tone(double seconds, const Curve& hz, const Curve& level) {
  Phasor phase;
  return synth(seconds, [&](double t) { return sine(phase.step(hz.at(t))) * level.at(t); });
}

Mono screech(double seconds, const Curve& hz, const Curve& level, double wander, std::uint64_t seed) {
  Phasor phase;
  // Neighbouring seeds give pitch, flutter and hiss their own random streams, so they do not move
  // in step.
  Drift pitch(9.0, seed);
  Drift flutter(35.0, seed + 1);
  Rng rng(seed + 2);
  Svf hiss;
  return synth(seconds, [&](double t) {
    const double f = hz.at(t) * (1.0 + wander * pitch.next());
    const double p = phase.step(f);
    const double whistle = sine(p) + 0.45 * sine(2.0 * p) + 0.2 * sine(3.0 * p);
    const double air = hiss.process(rng.bipolar(), f, 5.0).band;
    return level.at(t) * (0.8 + 0.2 * flutter.next()) * (whistle + 0.6 * air);
  });
}

Mono engine(double seconds, const Engine& build, const Curve& rpm, const Curve& level, std::uint64_t seed) {
  Phasor firing;
  Rng rng(seed);
  Svf body;
  Svf rumble;
  Svf exhaust;
  Biquad dc = Biquad::highpass(28.0, 0.7);
  double strength = 1.0;
  double last = 0.0;
  return synth(seconds, [&](double t) {
    const double crank = rpm.at(t);
    // In a four-stroke each cylinder fires once every two turns: 3000 rpm with four cylinders
    // gives 100 Hz. Working in double from the left keeps odd counts exact, so three give 75 Hz.
    const double hz = crank / 60.0 * build.cylinders / 2.0;
    const double p = firing.step(hz);
    // A falling phase means a new firing has begun; its random strength, 0.75 to 1.25, then holds
    // until the next.
    if (p < last) {
      strength = 0.75 + 0.5 * rng.uniform();
    }
    last = p;
    // The decay follows phase, not time, so pulses shorten as the engine speeds up and each fades
    // before the next.
    const double kick = strength * std::exp(-p * 7.0);
    const double pop = rng.bipolar() * strength * std::exp(-p * 4.0);
    const double mix = body.process(kick, build.bodyHz, 3.0).band + 0.8 * rumble.process(kick, hz * 1.5, 0.7).low +
                       build.rasp * (crank / 3000.0) * exhaust.process(pop, 700.0 + crank * 0.2, 1.5).band;
    // The kick is never negative and so carries an offset, which the high-pass removes before
    // tanh; otherwise the clipping would be lopsided.
    return level.at(t) * std::tanh(1.8 * dc.process(mix));
  });
}

Mono starter(double seconds, double strokesPerSecond, const Curve& level, std::uint64_t seed) {
  Phasor stroke;
  Phasor motor;
  Phasor thump;
  Rng rng(seed);
  Svf whine;
  return synth(seconds, [&](double t) {
    const double s = stroke.step(strokesPerSecond);
    // Zero at both ends of a stroke and one in the middle, where the motor slows from 175 to 150
    // Hz and its whine is loudest.
    const double load = std::pow(std::sin(std::numbers::pi * s), 2.0);
    const double hz = 150.0 + 25.0 * (1.0 - load);
    const double dt = hz / kRate;
    const double buzz = whine.process(saw(motor.step(hz), dt) + 0.2 * rng.bipolar(), 900.0, 1.2).band;
    const double knock = sine(thump.step(65.0)) * std::exp(-s * 5.0);
    return level.at(t) * ((0.35 + 0.65 * load) * buzz + 0.5 * knock);
  });
}

Mono bubbles(double seconds, int count, double lowHz, double highHz, std::uint64_t seed) {
  Rng rng(seed);
  Mono out(samplesFor(seconds), 0.0f);
  for (int n = 0; n < count; ++n) {
    // Leaves room for the longest blip, 0.08 s, before the end, so `seconds` must exceed 0.09.
    const double onset = rng.range(0.0, seconds - 0.09);
    // Later bubbles sink lower as the water runs away.
    const double sink = 1.0 - 0.5 * onset / seconds;
    const double hz = rng.range(lowHz, highHz) * sink;
    const double life = rng.range(0.03, 0.08);
    const Mono blip = tone(life, Curve{{0.0, hz}, {life, hz * 1.9}}, Curve{{0.0, 0.0}, {0.003, 1.0}, {life, 0.0}});
    mixInto(out, blip, samplesFor(onset), rng.range(0.4, 1.0), false);
  }
  return out;
}

Mono shards(double seconds, int count, std::uint64_t seed) {
  Rng rng(seed);
  Mono out(samplesFor(seconds), 0.0f);
  for (int n = 0; n < count; ++n) {
    // Squaring crowds the onsets forward: a draw of 0.5 lands at 15% of the length, and none falls
    // past 60%.
    const double onset = 0.6 * seconds * std::pow(rng.uniform(), 2.0);
    const double hz = rng.range(2500.0, 9000.0);
    const double tau = rng.range(0.015, 0.06);
    const std::array<Mode, 2> ping{{{hz, tau, 1.0}, {hz * 1.47, tau * 0.7, 0.5}}};
    // Six time constants let the slower mode die to about 0.25%; each ping gets its own seed and
    // so its own phases.
    mixInto(out, modes(ping, 6.0 * tau, seed + 100 + n), samplesFor(onset), rng.range(0.3, 1.0), false);
  }
  return out;
}

}  // namespace rw::soundgen
