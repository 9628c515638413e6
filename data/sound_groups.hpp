#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rw {

// One sound of a group. Music uses `loopTime` (0 or less: the whole file loops forever; else the
// loop point in seconds); effects use `loop` (0: play once; else a loop count) and may have a
// `loopTime` too.
struct SoundEntry {
  std::string strSound;  // file name inside the music or effects folder
  int loop = 0;
  double loopTime = 0;
};

struct SoundGroup {
  std::map<std::string, SoundEntry, std::less<>> music;
  std::map<std::string, SoundEntry, std::less<>> effects;
};

namespace groups {
inline constexpr std::string_view frontEnd = "frontEnd";
inline constexpr std::string_view gameplay = "gameplay";
}  // namespace groups

namespace sounds {
inline constexpr std::string_view bg = "bg";
inline constexpr std::string_view brakes = "brakes";
inline constexpr std::string_view collide1 = "collide1";
inline constexpr std::string_view collide2 = "collide2";
inline constexpr std::string_view engine_start1 = "engine_start1";
inline constexpr std::string_view engine_start2 = "engine_start2";
inline constexpr std::string_view hit1 = "hit1";
inline constexpr std::string_view hit2 = "hit2";
inline constexpr std::string_view squeal = "squeal";
inline constexpr std::string_view turning = "turning";
inline constexpr std::string_view drainCollect = "drainCollect";
inline constexpr std::string_view coinCollect = "coinCollect";
inline constexpr std::string_view dumperCamera = "dumperCamera";
}  // namespace sounds

// The group of that name ("frontEnd" or "gameplay"); none for any other name.
std::optional<SoundGroup> soundGroup(std::string_view name);

}  // namespace rw
