#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace eng {

// A loaded sound. An empty handle (a file that failed to load) plays nothing; a disposed one
// reports that it is no longer loaded and plays nothing either.
struct Sound {
  std::uint32_t id = 0;

  bool empty() const { return id == 0; }
  friend bool operator==(const Sound&, const Sound&) = default;
};

// One playback on one channel. Slot 0 carries the stream (only one plays at a time); slots 1 and
// up carry effects. The generation tells playbacks on a reused slot apart, so a handle kept past
// the end of its playback acts on nothing.
struct Channel {
  int slot = 0;
  std::uint32_t generation = 0;

  friend bool operator==(const Channel&, const Channel&) = default;
};

inline constexpr int kStreamSlot = 0;
inline constexpr int kEffectChannels = 32;
inline constexpr int kLoopForever = -1;

// One channel, or every channel that is playing.
struct Target {
  std::optional<Channel> channel;

  Target() = default;
  Target(Channel one) : channel(one) {}  // implicit: a channel is a target
  static Target all() { return {}; }
  friend bool operator==(const Target&, const Target&) = default;
};

struct PlayOptions {
  int loops = 0;       // repeats after the first pass; kLoopForever repeats until stopped
  double startAt = 0;  // seconds into the sound
  float volume = 1;    // 0..1, set before the first sample sounds
  // Runs on the main thread, from pumpNotices, when the playback reaches its natural end. A
  // playback that is stopped, faded out, replaced or disposed of never completes.
  std::function<void()> onComplete{};
};

enum class SoundKind { stream, effect, event };

enum class MixMode { ambient };

class Audio {
 public:
  virtual ~Audio() = default;

  // Paths given to the loaders are relative to this folder.
  virtual void setResourceRoot(std::filesystem::path root) = 0;

  // Streams are decoded while they play; effects are decoded whole when loaded. Event sounds are
  // the phones' short-sound service: no channel, no volume, and disposing of one lets what is
  // already sounding play out. Where no such service exists they are effects.
  virtual Sound loadStream(std::string_view path) = 0;
  virtual Sound loadEffect(std::string_view path) = 0;
  virtual Sound loadEventSound(std::string_view path) = 0;
  virtual bool isLoaded(Sound sound) const = 0;
  // Stops every playback of the sound (but see event sounds) and releases it.
  virtual void dispose(Sound sound) = 0;

  // Nothing when the sound is not loaded or no channel is free. Starting a stream stops the one
  // playing.
  virtual std::optional<Channel> play(Sound sound, PlayOptions options) = 0;
  virtual void playEventSound(Sound sound) = 0;
  // True from play until the playback is stopped or its end notice has been pumped.
  virtual bool isPlaying(Channel channel) const = 0;
  // The effect slot the next effect would take.
  virtual std::optional<int> findFreeChannel() const = 0;

  virtual void stop(Target target) = 0;
  virtual void fadeOut(Target target, int milliseconds) = 0;
  virtual void setVolume(Target target, float volume) = 0;
  virtual void pause(Target target) = 0;
  virtual void resume(Target target) = 0;
  // Streams only; false for an effect channel or a position the format cannot reach.
  virtual bool seek(Channel channel, double seconds) = 0;

  virtual void setMixMode(MixMode mode) = 0;

  // Delivers the end notices that arrived since the last call. The app calls it once a tick.
  virtual void pumpNotices() = 0;
};

}  // namespace eng
