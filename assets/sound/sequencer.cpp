/*
 * Turns written patterns into note lists and renders tracks of such notes into a two-channel loop.
 * Text is split into words, whose note letters become pitch numbers or chord roots. Note positions
 * count sixteenth-note steps until rendering turns them into seconds and samples. Each track is
 * mixed dry, ducked and panned, then added both to the output and to a send that feeds one shared
 * reverb. Names that can't be read throw std::invalid_argument.
 */
#include "assets/sound/sequencer.hpp"

#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

namespace rw::soundgen {
namespace {

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \n\t|", at);
    if (start == std::string_view::npos) {
      break;
    }
    // With no separator left the search gives npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find_first_of(" \n\t|", start), text.size());
    out.push_back(text.substr(start, end - start));
    at = end;
  }
  return out;
}

// Pitch class of a note letter with its sharps and flats; `used` gets the characters read.
int pitchClass(std::string_view name, std::size_t& used) {
  static constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') {
    throw std::invalid_argument("not a note: " + std::string(name));
  }
  int pitch = kLetters[static_cast<std::size_t>(name[0] - 'A')];
  used = 1;
  for (; used < name.size() && (name[used] == '#' || name[used] == 'b'); ++used) {
    pitch += name[used] == '#' ? 1 : -1;
  }
  // Brings accidentals that cross the octave back into 0 to 11: Cb gives -1 and becomes 11, B#
  // gives 12 and becomes 0.
  return (pitch + 12) % 12;
}

// The octave must be exactly one digit after the accidentals. A4 gives 12 * (4 + 1) + 9 = 69.
int noteNumber(std::string_view name) {
  std::size_t used = 0;
  const int pitch = pitchClass(name, used);
  const std::string_view octave = name.substr(used);
  if (octave.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave[0]))) {
    throw std::invalid_argument("note without an octave: " + std::string(name));
  }
  return 12 * (octave[0] - '0' + 1) + pitch;
}

// A stereo room: parallel damped combs into allpasses, one set per side with
// slightly different lengths so the echo spreads.
class Room {
 public:
  Room() {
    static constexpr std::array<std::size_t, 6> kCombs{1116, 1188, 1277, 1356, 1422, 1491};
    static constexpr std::array<std::size_t, 3> kPasses{556, 441, 341};
    for (std::size_t side = 0; side < 2; ++side) {
      for (std::size_t length : kCombs) {
        // The second side's lines are 23 samples longer, so 1116 becomes 1139.
        sides_[side].combs.push_back({Mono(length + 23 * side, 0.0f)});
      }
      for (std::size_t length : kPasses) {
        sides_[side].passes.push_back({Mono(length + 23 * side, 0.0f)});
      }
    }
  }

  // Takes one sample and moves that side's delay lines on by one, so each side needs its samples
  // in order, one call apiece. The lines keep their contents between calls.
  double process(std::size_t side, double in) {
    Side& s = sides_[side];
    double out = 0.0;
    for (Line& comb : s.combs) {
      const double delayed = comb.buffer[comb.at];
      // Smooths the echo before it is fed back, keeping 0.3 of the previous value, so high
      // frequencies fade sooner. The 0.8 feedback below one makes the echo die away.
      comb.memory = delayed + (comb.memory - delayed) * 0.3;
      comb.write(in + comb.memory * 0.8);
      out += delayed;
    }
    out /= static_cast<double>(s.combs.size());
    for (Line& pass : s.passes) {
      const double delayed = pass.buffer[pass.at];
      // Stores the input before out is replaced, since the new out is the next line's input.
      pass.write(out + delayed * 0.5);
      out = delayed - out * 0.5;
    }
    return out;
  }

 private:
  struct Line {
    Mono buffer;
    std::size_t at = 0;
    double memory = 0.0;
    void write(double value) {
      buffer[at] = static_cast<float>(value);
      at = (at + 1) % buffer.size();
    }
  };
  struct Side {
    std::vector<Line> combs;
    std::vector<Line> passes;
  };
  std::array<Side, 2> sides_;
};

// Pushes the track down at each beat and lets it swell back, as a kick would.
void duck(Mono& sound, double depth, double beatSeconds) {
  if (depth <= 0.0) {
    return;
  }
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double sinceBeat = std::fmod(secondsAt(i), beatSeconds);
    // The push climbs from 0 to 1 in 5 ms, which avoids a sudden jump, then decays. At 0.125 s it
    // is about 0.37, so a depth of 0.5 leaves about 0.82 of the level.
    const double push = sinceBeat < 0.005 ? sinceBeat / 0.005 : std::exp(-(sinceBeat - 0.005) / 0.12);
    sound[i] = static_cast<float>(sound[i] * (1.0 - depth * push));
  }
}

}  // namespace

Channels renderLoop(const Song& song) {
  // A step is a quarter of a beat: at 120 bpm it lasts 0.125 s, and 8 bars take 16 s.
  const double stepSeconds = 60.0 / song.bpm / 4.0;
  const std::size_t length = samplesFor(song.bars * kStepsPerBar * stepSeconds);
  Channels mix(2, Mono(length, 0.0f));
  Channels send(2, Mono(length, 0.0f));
  std::uint64_t seed = 1;
  for (const Track& track : song.tracks) {
    Mono dry(length, 0.0f);
    for (const Note& note : track.notes) {
      // Each note gets its own seed, counted in track and note order, so reordering notes changes
      // the seeds they get.
      const Hit hit{midiToHz(note.pitch), note.length * stepSeconds, note.velocity, seed++};
      mixInto(dry, track.voice(hit), samplesFor(note.step * stepSeconds), 1.0, true);
    }
    // Ducking comes before the split, so the reverb send dips with the dry sound.
    duck(dry, track.duck, 4.0 * stepSeconds);
    const double angle = (track.pan + 1.0) * std::numbers::pi / 4.0;
    const std::array<double, 2> sides{std::cos(angle), std::sin(angle)};
    for (std::size_t side = 0; side < 2; ++side) {
      // The square root of two brings a centred track to a gain of 1 per side. A track panned
      // fully to one side gets about 1.41 there.
      const double gain = dbToGain(track.gainDb) * sides[side] * std::numbers::sqrt2;
      mixInto(mix[side], dry, 0, gain, false);
      mixInto(send[side], dry, 0, gain * track.reverb, false);
    }
  }
  // Two turns through the room: the second starts with the first one's echo
  // still sounding, which is what the loop's start hears when it comes round.
  Room room;
  for (int turn = 0; turn < 2; ++turn) {
    for (std::size_t i = 0; i < length; ++i) {
      for (std::size_t side = 0; side < 2; ++side) {
        const double wet = room.process(side, send[side][i]);
        if (turn == 1) {
          mix[side][i] += static_cast<float>(wet);
        }
      }
    }
  }
  return mix;
}

Notes beat(std::string_view grid, int times, int pitch) {
  Notes out;
  int step = 0;
  for (int round = 0; round < times; ++round) {
    for (char c : grid) {
      if (c == 'x' || c == 'o') {
        out.push_back({static_cast<double>(step), 1.0, pitch, c == 'x' ? 1.0 : 0.55});
      }
      // Other characters take no time. The step count runs on between rounds, so "x.o." twice hits
      // at 0, 2, 4 and 6.
      if (c == 'x' || c == 'o' || c == '.') {
        ++step;
      }
    }
  }
  return out;
}

Notes tune(std::string_view text) {
  Notes out;
  int step = 0;
  bool holding = false;
  for (std::string_view word : words(text)) {
    // A hold needs a sounding note. After a rest or at the start, "-" falls through to noteNumber
    // and throws.
    if (word == "-" && holding) {
      out.back().length += 1.0;
    } else if (word == ".") {
      holding = false;
    } else {
      out.push_back({static_cast<double>(step), 1.0, noteNumber(word), 1.0});
      holding = true;
    }
    ++step;
  }
  return out;
}

Notes later(Notes notes, int bars) {
  for (Note& note : notes) {
    note.step += bars * kStepsPerBar;
  }
  return notes;
}

Notes join(std::initializer_list<Notes> parts) {
  Notes out;
  for (const Notes& part : parts) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

std::vector<Chord> progression(std::string_view names) {
  std::vector<Chord> out;
  for (std::string_view name : words(names)) {
    std::size_t used = 0;
    const int root = pitchClass(name, used);
    // Accidentals are already consumed, so "Bbm7" leaves "m7" here.
    const std::string_view quality = name.substr(used);
    if (quality.empty()) {
      out.push_back({root, {0, 4, 7}});
    } else if (quality == "m") {
      out.push_back({root, {0, 3, 7}});
    } else if (quality == "7") {
      out.push_back({root, {0, 4, 7, 10}});
    } else if (quality == "m7") {
      out.push_back({root, {0, 3, 7, 10}});
    } else if (quality == "maj7") {
      out.push_back({root, {0, 4, 7, 11}});
    } else {
      throw std::invalid_argument("unknown chord: " + std::string(name));
    }
  }
  return out;
}

Notes follow(const std::vector<Chord>& chords, std::string_view grid, double length, const Pick& pick) {
  const Notes hits = beat(grid);
  Notes out;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    for (std::size_t n = 0; n < hits.size(); ++n) {
      // The hit number restarts in each bar, and an empty pick leaves the hit silent.
      for (int pitch : pick(chords[bar], static_cast<int>(n))) {
        const double step = hits[n].step + static_cast<double>(bar) * kStepsPerBar;
        out.push_back({step, length, pitch, hits[n].velocity});
      }
    }
  }
  return out;
}

int chordTone(const Chord& chord, int degree, int octave) {
  const int size = static_cast<int>(chord.intervals.size());
  // Rounds down for negative degrees too, keeping index within the chord, which must have at least
  // one interval. For a C major triad in octave 4, degree 3 climbs one octave to 72, while degree
  // -1 drops one and takes the fifth, 55.
  const int climb = degree >= 0 ? degree / size : -((-degree + size - 1) / size);
  const int index = degree - climb * size;
  return 12 * (octave + 1 + climb) + chord.root + chord.intervals[static_cast<std::size_t>(index)];
}

}  // namespace rw::soundgen
