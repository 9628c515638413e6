#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio.hpp"
#include "engine/audio_notices.hpp"

namespace eng {

// What every audio backend shares: loaded-sound handles, channel slots with generations, the
// "one channel or all" forms, and the end notices. A backend supplies only the primitives below,
// each for a slot that this class has already checked.
class ChannelAudio : public Audio {
 public:
  ~ChannelAudio() override = default;
  ChannelAudio(const ChannelAudio&) = delete;
  ChannelAudio& operator=(const ChannelAudio&) = delete;

  void setResourceRoot(std::filesystem::path root) override;

  Sound loadStream(std::string_view path) override;
  Sound loadEffect(std::string_view path) override;
  Sound loadEventSound(std::string_view path) override;
  bool isLoaded(Sound sound) const override;
  void dispose(Sound sound) override;

  std::optional<Channel> play(Sound sound, PlayOptions options) override;
  void playEventSound(Sound sound) override;
  bool isPlaying(Channel channel) const override;
  std::optional<int> findFreeChannel() const override;

  void stop(Target target) override;
  void fadeOut(Target target, int milliseconds) override;
  void setVolume(Target target, float volume) override;
  void pause(Target target) override;
  void resume(Target target) override;
  bool seek(Channel channel, double seconds) override;

  // Desktops have no mix-mode setting; a phone backend sets its audio session here.
  void setMixMode(MixMode mode) override;

  void pumpNotices() override;

 protected:
  ChannelAudio(std::filesystem::path root, int effectChannels);

  NoticeQueue& notices() { return notices_; }
  int slotCount() const { return static_cast<int>(slots_.size()); }
  // The sound of the slot's current playback; empty when the slot is idle.
  Sound soundAt(int slot) const;

  virtual bool backendLoad(std::uint32_t id, SoundKind kind, const std::filesystem::path& file) = 0;
  virtual void backendFree(std::uint32_t id) = 0;
  virtual bool backendPlay(int slot, std::uint32_t id, SoundKind kind, const PlayOptions& options) = 0;
  virtual void backendStop(int slot) = 0;
  virtual void backendFadeOut(int slot, int milliseconds) = 0;
  virtual void backendVolume(int slot, float volume) = 0;
  virtual void backendPause(int slot) = 0;
  virtual void backendResume(int slot) = 0;
  virtual bool backendSeek(int slot, double seconds) = 0;

 private:
  struct SoundRecord {
    SoundKind kind = SoundKind::effect;
    bool retired = false;  // a disposed event sound still sounding
  };
  struct Slot {
    std::uint32_t generation = 0;
    bool active = false;
    Sound sound{};
    std::function<void()> onComplete{};
  };

  Sound load(SoundKind kind, std::string_view path);
  std::optional<Channel> start(Sound sound, PlayOptions options);
  bool soundsAnywhere(Sound sound) const;
  void stopSlot(int slot);
  void releaseRetired();
  template <class Action>
  void forTarget(const Target& target, Action&& action);

  std::filesystem::path root_;
  std::unordered_map<std::uint32_t, SoundRecord> sounds_;
  std::vector<Slot> slots_;
  NoticeQueue notices_;
  std::vector<NoticeQueue::Notice> due_;
  std::uint32_t lastSoundId_ = 0;
  std::uint32_t lastGeneration_ = 0;
  int retired_ = 0;
};

}  // namespace eng
