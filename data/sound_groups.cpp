/*
 * Builds a named sound group on request: soundGroup matches the name exactly and calls its
 * builder, which fills new maps, so callers get their own copy. No entry sets loop or loopTime, so
 * by the rules on SoundEntry the music repeats its whole file forever and effects play once.
 */
#include "data/sound_groups.hpp"

namespace rw {

namespace {

SoundGroup frontEndGroup() {
  SoundGroup group;
  group.music.emplace(sounds::bg, SoundEntry{.strSound = "Menu-Song-Loop.mp3"});
  return group;
}

SoundGroup gameplayGroup() {
  SoundGroup group;
  group.music.emplace(sounds::bg, SoundEntry{.strSound = "Game-Play-Song-Loop.mp3"});
  const std::pair<std::string_view, const char*> effects[] = {
      {sounds::brakes, "brakes.mp3"},
      {sounds::collide1, "collide1.mp3"},
      {sounds::collide2, "collide2.mp3"},
      {sounds::engine_start1, "engine_start1.mp3"},
      {sounds::engine_start2, "engine_start2.mp3"},
      {sounds::hit1, "hit1.mp3"},
      {sounds::hit2, "hit2.mp3"},
      {sounds::squeal, "squeal.mp3"},
      {sounds::turning, "Car-Turning-SFX.mp3"},
      {sounds::drainCollect, "Water-Draining-SFX.mp3"},
      {sounds::coinCollect, "Coin-Collection-SFX.mp3"},
      {sounds::dumperCamera, "camera.mp3"},
  };
  // emplace keeps the first entry for a repeated name, so a duplicate row would be ignored
  // silently.
  for (const auto& [name, file] : effects) group.effects.emplace(name, SoundEntry{.strSound = file});
  return group;
}

}  // namespace

std::optional<SoundGroup> soundGroup(std::string_view name) {
  if (name == groups::frontEnd) return frontEndGroup();
  if (name == groups::gameplay) return gameplayGroup();
  return std::nullopt;
}

}  // namespace rw
