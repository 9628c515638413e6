// The two loops: a relaxed, bouncy tune for the menus and a driving one for the road.
#include <array>

#include "assets/sound/sequencer.hpp"
#include "assets/sound/sounds.hpp"

namespace rw::soundgen {
namespace {

std::vector<int> wholeChord(const Chord& chord, int octave) {
    std::vector<int> out;
    for (std::size_t degree = 0; degree < chord.intervals.size(); ++degree) {
        out.push_back(chordTone(chord, static_cast<int>(degree), octave));
    }
    return out;
}

// Menu: 100 beats a minute in C, a lazy swing of electric piano over a round bass.
Channels menuSong() {
    const auto chords = progression(
        "Cmaj7 Am7 Dm7 G7  Cmaj7 Am7 Dm7 G7  Fmaj7 Em7 Dm7 G7  Fmaj7 Em7 Am7 G7");
    const Notes melody = later(tune(R"(
        G4 - C5 - E5 - . G5 - - E5 - D5 - C5 - | E5 - - - . . C5 - D5 - E5 - G5 - - -
        A5 - - F5 - - D5 - . . F5 - A5 - C6 - | B5 - - - A5 - G5 - F5 - - - D5 - - -
        A5 - C6 - A5 - G5 - F5 - - - E5 - F5 - | G5 - - - E5 - - - B4 - D5 - E5 - G5 -
        F5 - - - A5 - - - C6 - A5 - F5 - D5 - | G5 - - - - - . . D5 - F5 - G5 - B5 -
        C6 - - A5 - - F5 - . . A5 - C6 - E6 - | D6 - - B5 - - G5 - E5 - - - G5 - B5 -
        C6 - - - A5 - E5 - C5 - E5 - A5 - G5 - | F5 - - - D5 - - - B4 - - - . . . .)"), 4);
    const std::array<int, 4> walk{0, 0, 2, 1};
    Song song{100.0, 16, {}};
    song.tracks = {
        {voice::kick, beat("x......x..x.....", 16), -2.0, 0.0, 0.0, 0.0},
        {voice::snare, beat("....x.......x..o", 16), -9.0, 0.05, 0.15, 0.0},
        {voice::shaker, beat("o.x.o.x.o.x.o.xo", 16), -17.0, 0.35, 0.1, 0.0},
        {voice::roundBass,
         follow(chords, "x.....x.x.....x.", 2.0,
                [&](const Chord& c, int hit) {
                    return std::vector<int>{chordTone(c, walk[static_cast<std::size_t>(hit % 4)], 2)};
                }),
         -4.0, 0.0, 0.0, 0.15},
        {voice::electricPiano, follow(chords, "..x..x....x..x..", 2.0, [](const Chord& c, int) { return wholeChord(c, 4); }),
         -16.0, -0.25, 0.3, 0.3},
        {voice::pad, follow(chords, "x...............", 16.0, [](const Chord& c, int) { return wholeChord(c, 3); }), -26.0,
         0.2, 0.5, 0.4},
        {voice::bell, melody, -12.0, 0.2, 0.35, 0.0},
    };
    return renderLoop(song);
}

// Road: 128 beats a minute in A minor, four on the floor under bass, arpeggio and lead.
Channels gameplaySong() {
    const auto chords = progression(
        "Am F C G  Am F C G  Am F C G  Am F C G  Dm Am F E  Dm Am F E  Am F C G  Am F C G");
    const Notes leadA = tune(R"(
        A5 - - - C6 - B5 - A5 - - - E5 - - - | F5 - - - A5 - C6 - A5 - G5 - F5 - E5 -
        E5 - - - G5 - - - C6 - - - D6 - E6 - | D6 - - - B5 - - - G5 - - - . . . .
        A5 - - - C6 - B5 - A5 - - - E6 - - - | F6 - - - E6 - C6 - A5 - G5 - A5 - C6 -
        E6 - - - D6 - C6 - G5 - - - E5 - G5 - | B5 - - - - - - - D6 - - - B5 - G5 -)");
    const Notes leadB = tune(R"(
        D6 - - - F6 - - - E6 - D6 - A5 - - - | C6 - - - - - - - E6 - C6 - A5 - - -
        A5 - - - C6 - - - F6 - E6 - C6 - A5 - | G#5 - - - B5 - - - E6 - - - - - - -
        D6 - F6 - A6 - F6 - E6 - D6 - C6 - A5 - | C6 - - - E6 - - - A6 - - - G6 - E6 -
        F6 - - - E6 - - - C6 - - - A5 - C6 - | B5 - - - G#5 - - - E5 - - - . . . .)");
    const std::array<int, 8> climb{0, 1, 2, 3, 4, 3, 2, 1};
    const std::array<int, 8> pump{0, 3, 0, 3, 0, 3, 0, 3};
    const Notes closed = beat("xoxoxoxoxoxoxoxo", 32);
    Song song{128.0, 32, {}};
    song.tracks = {
        {voice::kick, beat("x...x...x...x...", 32), 0.0, 0.0, 0.0, 0.0},
        {voice::clap, beat("....x.......x...", 32), -8.0, 0.0, 0.2, 0.0},
        {voice::closedHat, closed, -16.0, 0.3, 0.05, 0.0},
        {voice::openHat, later(beat("..x...x...x...x.", 16), 16), -17.0, -0.3, 0.1, 0.0},
        {voice::snare, later(beat("........o.o.oxxx"), 31), -8.0, 0.0, 0.2, 0.0},
        {voice::bass,
         follow(chords, "x.x.x.x.x.x.x.x.", 1.5,
                [&](const Chord& c, int hit) {
                    return std::vector<int>{chordTone(c, pump[static_cast<std::size_t>(hit)], 1)};
                }),
         -3.0, 0.0, 0.0, 0.5},
        {voice::pluck,
         follow(chords, "xxxxxxxxxxxxxxxx", 0.8,
                [&](const Chord& c, int hit) {
                    return std::vector<int>{chordTone(c, climb[static_cast<std::size_t>(hit % 8)], 4)};
                }),
         -17.0, -0.4, 0.35, 0.4},
        {voice::pad, follow(chords, "x...............", 16.0, [](const Chord& c, int) { return wholeChord(c, 3); }), -22.0,
         0.3, 0.4, 0.7},
        {voice::lead, join({later(leadA, 8), later(leadB, 16), later(leadA, 24)}), -12.0, 0.1, 0.3, 0.0},
    };
    return renderLoop(song);
}

constexpr std::array kMusic{
    Sound{"Menu-Song-Loop", menuSong},
    Sound{"Game-Play-Song-Loop", gameplaySong},
};

}  // namespace

std::span<const Sound> music() { return kMusic; }

}  // namespace rw::soundgen
