/*
 * Plays the loaded group's sounds by name through the engine's audio. init sets the folders and
 * picks the platform path, loadSoundGroup fills the sound maps and their empty channel slots, and
 * playing fills a slot so that later stop, pause and volume calls can find the playback. A sound
 * that loops from a set point gets no engine loop: its completion handler starts it again from
 * there.
 */
#include "src/common/audio_manager.hpp"

#include <utility>

namespace rw {

namespace {
constexpr int kFadeOutMs = 500;
constexpr std::string_view kAndroid = "Android";
}  // namespace

SoundManager::SoundManager(eng::Audio& audio, eng::DeviceInfo device) : audio_(audio), device_(std::move(device)) {}

// Releasing the group also drops every loop-point handler, which refer to this manager.
SoundManager::~SoundManager() { unloadSoundGroup(); }

// Also puts volumes and disabled flags back to their defaults, so a mute does not outlast a second
// init. The folders are joined to file names as they stand, so each needs its trailing slash.
void SoundManager::init(std::optional<std::string> musicDir, std::optional<std::string> effectDir) {
  unloadSoundGroup();
  musicDir_ = std::move(musicDir);
  effectDir_ = std::move(effectDir);
  musicVolume = 1;
  sfxVolume = 1;
  musicDisabled_ = false;
  effectsDisabled_ = false;
  // Holds a value on Android only; the rest of the class tests just its presence to choose event
  // sounds.
  platform_ = device_.platformName == kAndroid ? std::optional<std::string>(kAndroid) : std::nullopt;
}

void SoundManager::loadSoundGroup(const SoundGroup& group) {
  unloadSoundGroup();
  for (const auto& [name, entry] : group.music) {
    const eng::Sound sound = audio_.loadStream(musicDir_.value_or("") + entry.strSound);
    music_.emplace(name, LoadedSound{sound, entry.loop, entry.loopTime});
    // Every name gets its place now, so playing during a run never allocates.
    musicChannels_.emplace(name, std::nullopt);
  }
  for (const auto& [name, entry] : group.effects) {
    const std::string file = effectDir_.value_or("") + entry.strSound;
    const eng::Sound sound = platform_ ? audio_.loadEventSound(file) : audio_.loadEffect(file);
    effects_.emplace(name, LoadedSound{sound, entry.loop, entry.loopTime});
    // Event sounds are played without a channel to remember, so on Android this map stays empty
    // and pauseEffects, resumeEffects and effect volume changes reach nothing.
    if (!platform_) effectChannels_.emplace(name, std::nullopt);
  }
  updateVolume();
}

void SoundManager::unloadSoundGroup() {
  for (const auto& [name, channel] : musicChannels_) {
    if (channel) audio_.stop(*channel);
  }
  for (const auto& [name, channel] : effectChannels_) {
    if (channel) audio_.stop(*channel);
  }
  // Disposing stops whatever else still plays these sounds; event sounds play out.
  for (const auto& [name, loaded] : music_) audio_.dispose(loaded.sound);
  for (const auto& [name, loaded] : effects_) audio_.dispose(loaded.sound);
  music_.clear();
  effects_.clear();
  musicChannels_.clear();
  effectChannels_.clear();
}

void SoundManager::start(Channels& channels, const std::string& name, const LoadedSound& loaded, float volume,
                         eng::PlayOptions options) {
  options.volume = volume;
  const std::optional<eng::Channel> channel = audio_.play(loaded.sound, std::move(options));
  // When nothing could be played, the slot keeps the earlier channel. Otherwise the newest
  // playback replaces it, and an older one still sounding can no longer be addressed by name.
  if (!channel) return;
  if (const auto it = channels.find(name); it != channels.end()) it->second = channel;
}

// The handler holds the sound's handle, not its name, and this manager's address, so it must not
// outlive the manager.
eng::PlayOptions SoundManager::withLoopPoint(eng::Sound sound, double startAt) {
  return {.startAt = startAt, .onComplete = [this, sound] { restartAtLoopPoint(sound); }};
}

void SoundManager::playEffect(std::string_view name) {
  if (effectsDisabled_) return;
  const auto it = effects_.find(name);
  if (it == effects_.end()) return;
  // Off Android, loop 0 plays once, whatever loopTime says. A loop of 3 with loopTime 0 hands the
  // engine loops = 3; with loopTime 1.5 the first pass starts at 0 and later ones at 1.5, without
  // counting passes.
  const LoadedSound& loaded = it->second;
  if (platform_) {
    audio_.playEventSound(loaded.sound);
  } else if (loaded.loop == 0) {
    start(effectChannels_, it->first, loaded, sfxVolume, {});
  } else if (loaded.loopTime == 0) {
    start(effectChannels_, it->first, loaded, sfxVolume, {.loops = loaded.loop});
  } else {
    start(effectChannels_, it->first, loaded, sfxVolume, withLoopPoint(loaded.sound, 0));
  }
}

void SoundManager::playMusic(std::string_view name) {
  if (musicDisabled_) return;
  const auto it = music_.find(name);
  if (it == music_.end()) return;
  const LoadedSound& loaded = it->second;
  // The loop field is not looked at for music: loopTime 0 repeats the whole track, while 12.5
  // plays it from 0 once and then from 12.5 each time it ends.
  if (loaded.loopTime <= 0) {
    start(musicChannels_, it->first, loaded, musicVolume, {.loops = eng::kLoopForever});
  } else {
    start(musicChannels_, it->first, loaded, musicVolume, withLoopPoint(loaded.sound, 0));
  }
}

// A playback with a loop point ended by itself: play the same sound again from the loop point,
// with the same end handling. The name's remembered channel follows the new playback, so the
// name can still be stopped.
void SoundManager::restartAtLoopPoint(eng::Sound sound) {
  // The disabled flags are not tested here, so disabling lets a looping sound carry on.
  if (!restartIn(effects_, effectChannels_, sfxVolume, sound)) {
    restartIn(music_, musicChannels_, musicVolume, sound);
  }
}

bool SoundManager::restartIn(const Sounds& sounds, Channels& channels, float volume, eng::Sound sound) {
  for (const auto& [name, loaded] : sounds) {
    if (loaded.sound != sound) continue;
    // The volume is the current one, so a change made during the last pass holds for the next.
    start(channels, name, loaded, volume, withLoopPoint(sound, loaded.loopTime));
    return true;
  }
  return false;
}

eng::Target SoundManager::remembered(const Channels& channels, std::string_view name) {
  const auto it = channels.find(name);
  // An unknown name and one not yet played are treated alike: pauseMusic on either pauses every
  // channel, effects included.
  if (it == channels.end() || !it->second) return eng::Target::all();
  return *it->second;
}

void SoundManager::stopTarget(eng::Target target, bool fadeOut) {
  if (fadeOut) {
    audio_.fadeOut(target, kFadeOutMs);
  } else {
    audio_.stop(target);
  }
}

void SoundManager::stopMusic(std::string_view name, bool fadeOut) {
  stopTarget(remembered(musicChannels_, name), fadeOut);
}

void SoundManager::stopEffect(std::string_view name, bool fadeOut) {
  stopTarget(remembered(effectChannels_, name), fadeOut);
}

void SoundManager::applyVolume(const Channels& channels, float volume) {
  for (const auto& [name, channel] : channels) {
    if (channel) audio_.setVolume(*channel, volume);
  }
}

void SoundManager::updateVolume() {
  updateMusicVolume();
  updateEffectVolume();
}

void SoundManager::updateMusicVolume() { applyVolume(musicChannels_, musicVolume); }
void SoundManager::updateEffectVolume() { applyVolume(effectChannels_, sfxVolume); }

void SoundManager::setVolumes(std::optional<float> music, std::optional<float> sfx) {
  // Presence is what counts, so 0.0f is applied and nullopt leaves that side alone.
  if (music) {
    musicVolume = *music;
    updateMusicVolume();
  }
  if (sfx) {
    sfxVolume = *sfx;
    updateEffectVolume();
  }
}

// Muting stores 0 as the volume, so later playbacks that go through start are silent too, until
// unmuting or init.
void SoundManager::muteAll() { setVolumes(0.0f, 0.0f); }
void SoundManager::muteMusic() { setVolumes(0.0f, std::nullopt); }
void SoundManager::muteEffects() { setVolumes(std::nullopt, 0.0f); }
// Back to full volume, not to the volume before muting.
void SoundManager::unmuteAll() { setVolumes(1.0f, 1.0f); }
void SoundManager::unmuteMusic() { setVolumes(1.0f, std::nullopt); }
void SoundManager::unmuteEffects() { setVolumes(std::nullopt, 1.0f); }

void SoundManager::disableAll() { musicDisabled_ = effectsDisabled_ = true; }
void SoundManager::disableMusic() { musicDisabled_ = true; }
void SoundManager::disableEffects() { effectsDisabled_ = true; }
void SoundManager::enableAll() { musicDisabled_ = effectsDisabled_ = false; }
void SoundManager::enableMusic() { musicDisabled_ = false; }
void SoundManager::enableEffects() { effectsDisabled_ = false; }

void SoundManager::pauseEffects() {
  for (const auto& [name, channel] : effectChannels_) {
    if (channel) audio_.pause(*channel);
  }
}

void SoundManager::resumeEffects() {
  for (const auto& [name, channel] : effectChannels_) {
    if (channel) audio_.resume(*channel);
  }
}

void SoundManager::pauseMusic(std::string_view name) { audio_.pause(remembered(musicChannels_, name)); }
void SoundManager::resumeMusic(std::string_view name) { audio_.resume(remembered(musicChannels_, name)); }
// The name is looked up among the effects here, where pauseMusic uses the music channels.
void SoundManager::pauseSound(std::string_view name) { audio_.pause(remembered(effectChannels_, name)); }
void SoundManager::resumeSound(std::string_view name) { audio_.resume(remembered(effectChannels_, name)); }

}  // namespace rw
