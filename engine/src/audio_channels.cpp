/*
 * Hands out sounds and channels and tracks what plays in which slot, leaving the output itself to
 * backend calls. One slot is reserved for the stream; effects and event sounds share the rest. A
 * playback gets a new generation, carried by its Channel handle and its end notice, so both go
 * stale once the slot moves on. Ends are only queued when they happen: pumpNotices has to be
 * called regularly to free slots, run completions and release retired sounds.
 */
#include "engine/audio_channels.hpp"

#include <algorithm>
#include <utility>

namespace eng {

ChannelAudio::ChannelAudio(std::filesystem::path root, int effectChannels)
    : root_(std::move(root)), slots_(effectChannels + 1), notices_(effectChannels + 1) {}

void ChannelAudio::setResourceRoot(std::filesystem::path root) { root_ = std::move(root); }

Sound ChannelAudio::loadStream(std::string_view path) { return load(SoundKind::stream, path); }
Sound ChannelAudio::loadEffect(std::string_view path) { return load(SoundKind::effect, path); }
Sound ChannelAudio::loadEventSound(std::string_view path) { return load(SoundKind::event, path); }

// The id is used up even when the backend refuses the file; a failed load leaves no record behind.
Sound ChannelAudio::load(SoundKind kind, std::string_view path) {
  const std::uint32_t id = ++lastSoundId_;
  if (!backendLoad(id, kind, root_ / path)) return {};
  sounds_.emplace(id, SoundRecord{kind});
  return Sound{id};
}

bool ChannelAudio::isLoaded(Sound sound) const {
  const auto it = sounds_.find(sound.id);
  return it != sounds_.end() && !it->second.retired;
}

// An event sound that is still playing is only retired: isLoaded turns false, so it cannot start
// again, and releaseRetired frees it after its last slot ends. Otherwise its slots are stopped
// first, so the backend never frees data that is being played.
void ChannelAudio::dispose(Sound sound) {
  const auto it = sounds_.find(sound.id);
  if (it == sounds_.end() || it->second.retired) return;
  if (it->second.kind == SoundKind::event && soundsAnywhere(sound)) {
    it->second.retired = true;
    ++retired_;
    return;
  }
  for (int slot = 0; slot < slotCount(); ++slot) {
    if (slots_[slot].active && slots_[slot].sound == sound) stopSlot(slot);
  }
  backendFree(sound.id);
  sounds_.erase(it);
}

std::optional<Channel> ChannelAudio::play(Sound sound, PlayOptions options) { return start(sound, std::move(options)); }

void ChannelAudio::playEventSound(Sound sound) { start(sound, {}); }

std::optional<Channel> ChannelAudio::start(Sound sound, PlayOptions options) {
  if (!isLoaded(sound)) return std::nullopt;
  const SoundKind kind = sounds_.at(sound.id).kind;
  int slot = kStreamSlot;
  if (kind == SoundKind::stream) {
    // The new stream takes over the one stream slot; the old one's onComplete is dropped, not run.
    if (slots_[slot].active) stopSlot(slot);
  } else if (const auto free = findFreeChannel()) {
    slot = *free;
  } else {
    return std::nullopt;
  }
  const std::uint32_t generation = ++lastGeneration_;
  // Armed before the backend starts, so even a playback that ends at once reports as this one.
  notices_.arm(slot, generation);
  if (!backendPlay(slot, sound.id, kind, options)) return std::nullopt;
  // If the playback has already ended, its notice waits in the queue and finds this slot filled in
  // at the next pumpNotices.
  slots_[slot] = Slot{generation, true, sound, std::move(options.onComplete)};
  return Channel{slot, generation};
}

// A handle may outlive its playback: Channel{2, 7} stops matching once slot 2 restarts as
// generation 8.
bool ChannelAudio::isPlaying(Channel channel) const {
  if (channel.slot < 0 || channel.slot >= slotCount()) return false;
  const Slot& slot = slots_[channel.slot];
  return slot.active && slot.generation == channel.generation;
}

std::optional<int> ChannelAudio::findFreeChannel() const {
  for (int slot = kStreamSlot + 1; slot < slotCount(); ++slot) {
    if (!slots_[slot].active) return slot;
  }
  return std::nullopt;
}

Sound ChannelAudio::soundAt(int slot) const { return slots_[slot].active ? slots_[slot].sound : Sound{}; }

bool ChannelAudio::soundsAnywhere(Sound sound) const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [&](const Slot& slot) { return slot.active && slot.sound == sound; });
}

// A target that names a channel acts only while that playback lasts; without one, the action runs
// on each active slot.
template <class Action>
void ChannelAudio::forTarget(const Target& target, Action&& action) {
  if (target.channel) {
    if (isPlaying(*target.channel)) action(target.channel->slot);
    return;
  }
  for (int slot = 0; slot < slotCount(); ++slot) {
    if (slots_[slot].active) action(slot);
  }
}

void ChannelAudio::stopSlot(int slot) {
  // Marked idle first: the backend's halt reports an end too, and that one must not complete.
  slots_[slot] = Slot{slots_[slot].generation};
  backendStop(slot);
}

void ChannelAudio::stop(Target target) {
  forTarget(target, [&](int slot) { stopSlot(slot); });
}

void ChannelAudio::fadeOut(Target target, int milliseconds) {
  forTarget(target, [&](int slot) {
    if (milliseconds <= 0) {
      stopSlot(slot);
      return;
    }
    // The slot stays busy until the fade ends and its notice arrives; that end completes nothing.
    slots_[slot].onComplete = nullptr;
    backendFadeOut(slot, milliseconds);
  });
}

void ChannelAudio::setVolume(Target target, float volume) {
  const float clamped = std::clamp(volume, 0.0f, 1.0f);
  forTarget(target, [&](int slot) { backendVolume(slot, clamped); });
}

// A paused slot stays active, so it still counts as playing and is not handed to another sound.
void ChannelAudio::pause(Target target) {
  forTarget(target, [&](int slot) { backendPause(slot); });
}

void ChannelAudio::resume(Target target) {
  forTarget(target, [&](int slot) { backendResume(slot); });
}

bool ChannelAudio::seek(Channel channel, double seconds) {
  return channel.slot == kStreamSlot && isPlaying(channel) && backendSeek(channel.slot, seconds);
}

void ChannelAudio::setMixMode(MixMode /*mode*/) {}

void ChannelAudio::pumpNotices() {
  notices_.takeAll(due_);
  for (const NoticeQueue::Notice& notice : due_) {
    Slot& slot = slots_[notice.slot];
    // A notice from a playback that was stopped, or whose slot has since been reused, is skipped
    // here.
    if (!slot.active || slot.generation != notice.generation) continue;
    // Moved out, and the slot idled, before the call: the callback may start a sound in this same
    // slot, which must not be overwritten afterwards.
    std::function<void()> onComplete = std::move(slot.onComplete);
    slot = Slot{slot.generation};
    if (onComplete) onComplete();
  }
  releaseRetired();
}

void ChannelAudio::releaseRetired() {
  if (retired_ == 0) return;
  for (auto it = sounds_.begin(); it != sounds_.end();) {
    if (it->second.retired && !soundsAnywhere(Sound{it->first})) {
      backendFree(it->first);
      it = sounds_.erase(it);
      --retired_;
    } else {
      ++it;
    }
  }
}

}  // namespace eng
