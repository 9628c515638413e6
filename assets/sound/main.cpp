// rainway_soundgen NAME OUT.wav: renders the sound whose file is NAME.mp3.
#include <cstdio>
#include <string_view>

#include "assets/sound/master.hpp"
#include "assets/sound/sounds.hpp"

// Returns 0 on success, 1 when the file cannot be written, and 2 for a wrong argument count or an
// unknown name.
int main(int argc, char** argv) {
  using namespace rw::soundgen;
  if (argc != 3) {
    std::fprintf(stderr, "usage: rainway_soundgen NAME OUT.wav\n");
    return 2;
  }
  const std::string_view wanted = argv[1];
  // The flag both picks the list and tells master() whether to limit as a circle. Music is
  // searched first, and the first match ends the run.
  for (const bool loop : {true, false}) {
    for (const Sound& sound : loop ? music() : effects()) {
      if (sound.name != wanted) {
        continue;
      }
      Channels rendered = sound.render();
      master(rendered, loop);
      if (!writeWav(argv[2], rendered)) {
        std::fprintf(stderr, "rainway_soundgen: cannot write %s\n", argv[2]);
        return 1;
      }
      return 0;
    }
  }
  std::fprintf(stderr, "rainway_soundgen: no sound named %s\n", argv[1]);
  return 2;
}
