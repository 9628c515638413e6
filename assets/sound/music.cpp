// The two loops: a relaxed, bouncy tune for the menus and a driving one for the road.
#include <array>

#include "assets/sound/sequencer.hpp"
#include "assets/sound/sounds.hpp"

namespace rw::soundgen {
namespace {

// Ways to play a chord for `follow`: all of it at once, or one tone per hit
// walking through `degrees`.
Pick wholeChord(int octave) {
  // Ignores the hit number, so repeated hits on a chord sound the same tones, one for each of its
  // intervals. The octave is captured by value because the returned Pick outlives this call.
  return [octave](const Chord& chord, int) {
    std::vector<int> out;
    for (std::size_t degree = 0; degree < chord.intervals.size(); ++degree) {
      out.push_back(chordTone(chord, static_cast<int>(degree), octave));
    }
    return out;
  };
}

Pick walk(std::vector<int> degrees, int octave) {
  // The list is moved into the lambda, because the returned Pick outlives this function's
  // parameter.
  return [degrees = std::move(degrees), octave](const Chord& chord, int hit) {
    // Wraps round the list, which must not be empty: with {0, 3}, hits 0, 1 and 2 take degrees 0,
    // 3 and 0. The cast expects a hit number that is not negative.
    return std::vector<int>{chordTone(chord, degrees[static_cast<std::size_t>(hit) % degrees.size()], octave)};
  };
}

// Menu: 100 beats a minute in C, a lazy swing of electric piano over a round bass.
Channels menuSong() {
  const auto chords = progression("Cmaj7 Am7 Dm7 G7  Cmaj7 Am7 Dm7 G7  Fmaj7 Em7 Dm7 G7  Fmaj7 Em7 Am7 G7");
  // Twelve bars of sixteen steps, two bars to a line. Started four bars late, they end exactly
  // with the sixteenth bar, so a bar added here would run past the loop.
  const Notes melody = tune(R"(
        G4 - C5 - E5 - . G5 - - E5 - D5 - C5 - | E5 - - - . . C5 - D5 - E5 - G5 - - -
        A5 - - F5 - - D5 - . . F5 - A5 - C6 - | B5 - - - A5 - G5 - F5 - - - D5 - - -
        A5 - C6 - A5 - G5 - F5 - - - E5 - F5 - | G5 - - - E5 - - - B4 - D5 - E5 - G5 -
        F5 - - - A5 - - - C6 - A5 - F5 - D5 - | G5 - - - - - . . D5 - F5 - G5 - B5 -
        C6 - - A5 - - F5 - . . A5 - C6 - E6 - | D6 - - B5 - - G5 - E5 - - - G5 - B5 -
        C6 - - - A5 - E5 - C5 - E5 - A5 - G5 - | F5 - - - D5 - - - B4 - - - . . . .)");
  // At four beats to a bar, sixteen bars at 100 beats a minute last 38.4 s. The chord list, the
  // repeat counts given to beat() and the delayed tune all add up to the same sixteen bars, so a
  // change to one length has to be carried through the others.
  return renderLoop(
      {.bpm = 100.0,
       .bars = 16,
       .tracks = {
           {.voice = voice::kick, .notes = beat("x......x..x.....", 16), .gainDb = -2.0},
           {.voice = voice::snare, .notes = beat("....x.......x..o", 16), .gainDb = -9.0, .pan = 0.05, .reverb = 0.15},
           {.voice = voice::shaker, .notes = beat("o.x.o.x.o.x.o.xo", 16), .gainDb = -17.0, .pan = 0.35, .reverb = 0.1},
           {.voice = voice::roundBass,
            .notes = follow(chords, "x.....x.x.....x.", 2.0, walk({0, 0, 2, 1}, 2)),
            .gainDb = -4.0,
            .duck = 0.15},
           {.voice = voice::electricPiano,
            .notes = follow(chords, "..x..x....x..x..", 2.0, wholeChord(4)),
            .gainDb = -16.0,
            .pan = -0.25,
            .reverb = 0.3,
            .duck = 0.3},
           {.voice = voice::pad,
            .notes = follow(chords, "x...............", 16.0, wholeChord(3)),
            .gainDb = -26.0,
            .pan = 0.2,
            .reverb = 0.5,
            .duck = 0.4},
           // The tune comes in after four bars of groove.
           {.voice = voice::bell, .notes = later(melody, 4), .gainDb = -12.0, .pan = 0.2, .reverb = 0.35},
       }});
}

// Road: 128 beats a minute in A minor, four on the floor under bass, arpeggio and lead.
Channels gameplaySong() {
  // Thirty-two chords, one to a bar. Bars 16 to 23, counted from zero, leave the Am F C G round
  // for Dm Am F E, the stretch where leadB plays.
  const auto chords = progression("Am F C G  Am F C G  Am F C G  Am F C G  Dm Am F E  Dm Am F E  Am F C G  Am F C G");
  const Notes leadA = tune(R"(
        A5 - - - C6 - B5 - A5 - - - E5 - - - | F5 - - - A5 - C6 - A5 - G5 - F5 - E5 -
        E5 - - - G5 - - - C6 - - - D6 - E6 - | D6 - - - B5 - - - G5 - - - . . . .
        A5 - - - C6 - B5 - A5 - - - E6 - - - | F6 - - - E6 - C6 - A5 - G5 - A5 - C6 -
        E6 - - - D6 - C6 - G5 - - - E5 - G5 - | B5 - - - - - - - D6 - - - B5 - G5 -)");
  // Eight bars over Dm Am F E twice. G#5 falls in the fourth and eighth bars, where it is the
  // third of the E chord, so moving this part means moving those chords too.
  const Notes leadB = tune(R"(
        D6 - - - F6 - - - E6 - D6 - A5 - - - | C6 - - - - - - - E6 - C6 - A5 - - -
        A5 - - - C6 - - - F6 - E6 - C6 - A5 - | G#5 - - - B5 - - - E6 - - - - - - -
        D6 - F6 - A6 - F6 - E6 - D6 - C6 - A5 - | C6 - - - E6 - - - A6 - - - G6 - E6 -
        F6 - - - E6 - - - C6 - - - A5 - C6 - | B5 - - - G#5 - - - E5 - - - . . . .)");
  // Thirty-two bars at 128 beats a minute last exactly 60 s. Layers enter by bar offset: lead from
  // 8, open hat from 16, the roll at 31, which is the last bar counting from zero. The three
  // joined lead parts are eight bars each and fill bars 8 to 31 without gap or overlap.
  return renderLoop(
      {.bpm = 128.0,
       .bars = 32,
       .tracks = {
           {.voice = voice::kick, .notes = beat("x...x...x...x...", 32)},
           {.voice = voice::clap, .notes = beat("....x.......x...", 32), .gainDb = -8.0, .reverb = 0.2},
           {.voice = voice::closedHat,
            .notes = beat("xoxoxoxoxoxoxoxo", 32),
            .gainDb = -16.0,
            .pan = 0.3,
            .reverb = 0.05},
           {.voice = voice::openHat,
            .notes = later(beat("..x...x...x...x.", 16), 16),
            .gainDb = -17.0,
            .pan = -0.3,
            .reverb = 0.1},
           // A roll in the last bar that throws the loop back to its start.
           {.voice = voice::snare, .notes = later(beat("........o.o.oxxx"), 31), .gainDb = -8.0, .reverb = 0.2},
           {.voice = voice::bass,
            .notes = follow(chords, "x.x.x.x.x.x.x.x.", 1.5, walk({0, 3}, 1)),
            .gainDb = -3.0,
            .duck = 0.5},
           {.voice = voice::pluck,
            .notes = follow(chords, "xxxxxxxxxxxxxxxx", 0.8, walk({0, 1, 2, 3, 4, 3, 2, 1}, 4)),
            .gainDb = -17.0,
            .pan = -0.4,
            .reverb = 0.35,
            .duck = 0.4},
           {.voice = voice::pad,
            .notes = follow(chords, "x...............", 16.0, wholeChord(3)),
            .gainDb = -22.0,
            .pan = 0.3,
            .reverb = 0.4,
            .duck = 0.7},
           {.voice = voice::lead,
            .notes = join({later(leadA, 8), later(leadB, 16), later(leadA, 24)}),
            .gainDb = -12.0,
            .pan = 0.1,
            .reverb = 0.3},
       }});
}

// The names are matched exactly, case included, against the command line in main(); no song is
// rendered until render() is called.
constexpr std::array kMusic{
    Sound{"Menu-Song-Loop", menuSong},
    Sound{"Game-Play-Song-Loop", gameplaySong},
};

}  // namespace

// The span points at an array with static lifetime, so it stays valid for callers that keep it.
std::span<const Sound> music() { return kMusic; }

}  // namespace rw::soundgen
