// A small pattern sequencer: notes on a grid of sixteenth-note steps, a written
// notation for beats, tunes and chord progressions, and a renderer that plays a
// song as a seamless circle.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "assets/sound/instruments.hpp"

namespace rw::soundgen {

inline constexpr int kStepsPerBar = 16;

struct Note {
  double step = 0.0;    // from the start of the loop
  double length = 1.0;  // in steps
  int pitch = 60;       // MIDI note number
  double velocity = 1.0;
};

using Notes = std::vector<Note>;

struct Track {
  Voice voice = nullptr;
  Notes notes;
  double gainDb = 0.0;
  double pan = 0.0;     // -1 left to 1 right
  double reverb = 0.0;  // share sent to the room
  double duck = 0.0;    // how far each beat's kick pushes the track down
};

struct Song {
  double bpm = 120.0;
  int bars = 8;
  std::vector<Track> tracks;
};

// Renders the song as one turn of a loop: notes and the room's echo that ring past
// the end carry on at the start, so the last sample runs on into the first.
Channels renderLoop(const Song& song);

// One step per character: 'x' a full hit, 'o' a soft one, '.' a rest; spaces and
// '|' only help reading. The grid is laid end to end `times` times.
Notes beat(std::string_view grid, int times = 1, int pitch = 60);

// One step per word: a note name ("A4", "C#5", "Bb3") starts a note, "-" holds
// it one step longer, "." rests. '|' only helps reading.
Notes tune(std::string_view words);

// The notes moved `bars` later.
Notes later(Notes notes, int bars);

Notes join(std::initializer_list<Notes> parts);

struct Chord {
  int root = 0;  // pitch class, C = 0
  std::vector<int> intervals;
};

// One chord per bar, by name: "Am F C G7 Dmaj7 Em7".
std::vector<Chord> progression(std::string_view names);

// Plays the progression with `grid` (one bar, repeated every bar): for the
// n-th hit of a bar `pick` gives the pitches to sound over that bar's chord.
using Pick = std::function<std::vector<int>(const Chord& chord, int hit)>;
Notes follow(const std::vector<Chord>& chords, std::string_view grid, double length, const Pick& pick);

// The chord's `degree`-th tone (0 the root; past the chord's size it climbs an
// octave) in `octave`, the octave of middle C being 4.
int chordTone(const Chord& chord, int degree, int octave);

}  // namespace rw::soundgen
