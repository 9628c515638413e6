#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/sound_groups.hpp"
#include "engine/audio.hpp"
#include "engine/device.hpp"

namespace rw {

// A sound of the loaded group: the stream or effect (an event sound on Android) and its loop
// settings.
struct LoadedSound {
  eng::Sound sound;
  int loop = 0;
  double loopTime = 0;
};

// The game's one sound service. It plays sounds of the loaded group by name and remembers the
// channel of each name's latest playback, so later calls can address that name. A name with no
// remembered channel addresses every channel. A remembered playback that has ended leaves a
// handle that addresses nothing.
class SoundManager {
 public:
  SoundManager(eng::Audio& audio, eng::DeviceInfo device);
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  // An absent folder means files are looked up by their names alone.
  void init(std::optional<std::string> musicDir, std::optional<std::string> effectDir);
  void loadSoundGroup(const SoundGroup& group);
  void unloadSoundGroup();

  void playEffect(std::string_view name);
  void playMusic(std::string_view name);
  void stopMusic(std::string_view name, bool fadeOut = false);
  void stopEffect(std::string_view name, bool fadeOut = false);

  // Apply musicVolume and sfxVolume to the remembered channels.
  void updateVolume();
  void updateMusicVolume();
  void updateEffectVolume();
  void muteAll();
  void muteMusic();
  void muteEffects();
  void unmuteAll();
  void unmuteMusic();
  void unmuteEffects();

  // Sounds already playing go on.
  void disableAll();
  void disableMusic();
  void disableEffects();
  void enableAll();
  void enableMusic();
  void enableEffects();

  void pauseEffects();
  void resumeEffects();
  void pauseMusic(std::string_view name);
  void resumeMusic(std::string_view name);
  void pauseSound(std::string_view name);
  void resumeSound(std::string_view name);

  // 0..1. Set them, then call an update operation.
  float musicVolume = 1;
  float sfxVolume = 1;

 private:
  using Sounds = std::map<std::string, LoadedSound, std::less<>>;
  using Channels = std::map<std::string, std::optional<eng::Channel>, std::less<>>;

  static eng::Target remembered(const Channels& channels, std::string_view name);
  void start(Channels& channels, const std::string& name, const LoadedSound& loaded, float volume,
             eng::PlayOptions options);
  eng::PlayOptions withLoopPoint(eng::Sound sound, double startAt);
  void restartAtLoopPoint(eng::Sound sound);
  bool restartIn(const Sounds& sounds, Channels& channels, float volume, eng::Sound sound);
  void stopTarget(eng::Target target, bool fadeOut);
  void applyVolume(const Channels& channels, float volume);
  void setVolumes(std::optional<float> music, std::optional<float> sfx);

  eng::Audio& audio_;
  eng::DeviceInfo device_;
  std::optional<std::string> musicDir_;
  std::optional<std::string> effectDir_;
  Sounds music_;
  Sounds effects_;
  Channels musicChannels_;
  Channels effectChannels_;
  bool musicDisabled_ = false;
  bool effectsDisabled_ = false;
  std::optional<std::string> platform_;
};

}  // namespace rw
