#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/audio_channels.hpp"

namespace eng {

// Every call the game made, as the game made it (paths relative to the resource root).
namespace audio_call {
struct Loaded {
  SoundKind kind = SoundKind::effect;
  std::string path;
  Sound sound;  // empty when the file is missing
  friend bool operator==(const Loaded&, const Loaded&) = default;
};
struct Disposed {
  Sound sound;
  friend bool operator==(const Disposed&, const Disposed&) = default;
};
struct Played {
  std::string path;
  int loops = 0;
  double startAt = 0;
  float volume = 1;
  bool notifiesEnd = false;
  std::optional<Channel> channel;  // none when nothing played
  friend bool operator==(const Played&, const Played&) = default;
};
struct PlayedEvent {
  std::string path;
  friend bool operator==(const PlayedEvent&, const PlayedEvent&) = default;
};
struct Stopped {
  Target target;
  friend bool operator==(const Stopped&, const Stopped&) = default;
};
struct FadedOut {
  Target target;
  int milliseconds = 0;
  friend bool operator==(const FadedOut&, const FadedOut&) = default;
};
struct VolumeSet {
  Target target;
  float volume = 1;
  friend bool operator==(const VolumeSet&, const VolumeSet&) = default;
};
struct Paused {
  Target target;
  friend bool operator==(const Paused&, const Paused&) = default;
};
struct Resumed {
  Target target;
  friend bool operator==(const Resumed&, const Resumed&) = default;
};
struct Seeked {
  Channel channel;
  double seconds = 0;
  friend bool operator==(const Seeked&, const Seeked&) = default;
};
struct MixModeSet {
  MixMode mode = MixMode::ambient;
  friend bool operator==(const MixModeSet&, const MixModeSet&) = default;
};
}  // namespace audio_call

using AudioCall = std::variant<audio_call::Loaded, audio_call::Disposed, audio_call::Played, audio_call::PlayedEvent,
                               audio_call::Stopped, audio_call::FadedOut, audio_call::VolumeSet, audio_call::Paused,
                               audio_call::Resumed, audio_call::Seeked, audio_call::MixModeSet>;

// The headless backend: no device, the same channel rules as the real one, and a record of the
// calls. A file loads when it exists under the resource root; playbacks end only when told to.
class RecordingAudio final : public ChannelAudio {
 public:
  // A headless run may go on for hours: once the record holds this many calls, its older half is
  // forgotten, so it stays bounded. A test that makes fewer keeps them all.
  static constexpr std::size_t kKeptCalls = 4096;

  explicit RecordingAudio(std::filesystem::path root = {}, int effectChannels = kEffectChannels);

  Sound loadStream(std::string_view path) override;
  Sound loadEffect(std::string_view path) override;
  Sound loadEventSound(std::string_view path) override;
  void dispose(Sound sound) override;
  std::optional<Channel> play(Sound sound, PlayOptions options) override;
  void playEventSound(Sound sound) override;
  void stop(Target target) override;
  void fadeOut(Target target, int milliseconds) override;
  void setVolume(Target target, float volume) override;
  void pause(Target target) override;
  void resume(Target target) override;
  bool seek(Channel channel, double seconds) override;
  void setMixMode(MixMode mode) override;

  // The calls since construction or clearCalls, oldest first, less the forgotten ones.
  const std::vector<AudioCall>& calls() const { return calls_; }
  // How many calls were forgotten from the front of the record.
  std::size_t forgotten() const { return forgotten_; }
  template <class Call>
  std::vector<Call> callsOf() const {
    std::vector<Call> found;
    for (const AudioCall& call : calls_) {
      if (const auto* one = std::get_if<Call>(&call)) found.push_back(*one);
    }
    return found;
  }
  void clearCalls() {
    calls_.clear();
    forgotten_ = 0;
  }
  // Off: calls are carried out but no longer noted, so that playing
  // allocates nothing (a run measured for its allocations). On by default.
  void setRecording(bool on) { recording_ = on; }

  // The playback reaches its natural end, as the mixer's thread would report it: the notice waits
  // for the next pumpNotices. False for a handle that is not playing.
  bool finish(Channel channel);
  // Paths of every playback still sounding, in slot order (the stream first).
  std::vector<std::string> sounding() const;

 private:
  template <class Call, class... Fields>
  void note(Fields&&... fields) {
    if (!recording_) return;
    if (calls_.size() == kKeptCalls) forgetOlderHalf();
    calls_.emplace_back(std::in_place_type<Call>, Call{std::forward<Fields>(fields)...});
  }
  void forgetOlderHalf();
  Sound record(SoundKind kind, std::string_view path, Sound sound);
  std::string pathOf(Sound sound) const;

  bool backendLoad(std::uint32_t id, SoundKind kind, const std::filesystem::path& file) override;
  // Ids are never reused, so a freed sound's path would only pile up.
  void backendFree(std::uint32_t id) override { paths_.erase(id); }
  bool backendPlay(int /*slot*/, std::uint32_t /*id*/, SoundKind /*kind*/, const PlayOptions& /*options*/) override {
    return true;
  }
  void backendStop(int /*slot*/) override {}
  void backendFadeOut(int /*slot*/, int /*milliseconds*/) override {}
  void backendVolume(int /*slot*/, float /*volume*/) override {}
  void backendPause(int /*slot*/) override {}
  void backendResume(int /*slot*/) override {}
  bool backendSeek(int /*slot*/, double /*seconds*/) override { return true; }

  std::vector<AudioCall> calls_;
  bool recording_ = true;
  std::size_t forgotten_ = 0;
  std::unordered_map<std::uint32_t, std::string> paths_;
};

}  // namespace eng
