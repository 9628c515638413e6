/*
 * Notes audio calls for later inspection while ChannelAudio goes on applying its slot and handle
 * rules. Loads and play reach the base class first, because their result is part of the note; the
 * other overrides note the call and then pass it on. Sound paths are remembered by id so that
 * entries can name files. A natural end is imitated by finish, which queues a notice for the next
 * pumpNotices.
 */
#include "engine/audio_recording.hpp"

#include <cstddef>
#include <utility>

namespace eng {

using namespace audio_call;

RecordingAudio::RecordingAudio(std::filesystem::path root, int effectChannels)
    : ChannelAudio(std::move(root), effectChannels) {}

// Only checks that a regular file is there; its contents are not read. The error_code overload
// makes a filesystem error count as false instead of throwing.
bool RecordingAudio::backendLoad(std::uint32_t /*id*/, SoundKind /*kind*/, const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

// Rounds down: of 9 calls the oldest 4 go and 5 stay. forgotten_ grows by the same number, so
// forgotten_ plus calls_.size() is unchanged.
void RecordingAudio::forgetOlderHalf() {
  const std::size_t half = calls_.size() / 2;
  calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(half));
  forgotten_ += half;
}

// A failed load is noted too, but gets no path.
Sound RecordingAudio::record(SoundKind kind, std::string_view path, Sound sound) {
  note<Loaded>(kind, std::string(path), sound);
  if (!sound.empty()) paths_.emplace(sound.id, path);
  return sound;
}

// Empty for an unknown id. dispose leaves the path in place, so a disposed sound can still be
// named.
std::string RecordingAudio::pathOf(Sound sound) const {
  const auto it = paths_.find(sound.id);
  return it == paths_.end() ? std::string() : it->second;
}

Sound RecordingAudio::loadStream(std::string_view path) {
  return record(SoundKind::stream, path, ChannelAudio::loadStream(path));
}

Sound RecordingAudio::loadEffect(std::string_view path) {
  return record(SoundKind::effect, path, ChannelAudio::loadEffect(path));
}

Sound RecordingAudio::loadEventSound(std::string_view path) {
  return record(SoundKind::event, path, ChannelAudio::loadEventSound(path));
}

void RecordingAudio::dispose(Sound sound) {
  note<Disposed>(sound);
  ChannelAudio::dispose(sound);
}

std::optional<Channel> RecordingAudio::play(Sound sound, PlayOptions options) {
  if (!recording_) return ChannelAudio::play(sound, std::move(options));
  // Taken before options is moved away; the channel is filled in after the start and stays empty
  // if that failed.
  Played call{pathOf(sound), options.loops, options.startAt, options.volume, static_cast<bool>(options.onComplete),
              std::nullopt};
  const std::optional<Channel> channel = ChannelAudio::play(sound, std::move(options));
  call.channel = channel;
  note<Played>(std::move(call));
  return channel;
}

void RecordingAudio::playEventSound(Sound sound) {
  if (recording_) note<PlayedEvent>(pathOf(sound));
  ChannelAudio::playEventSound(sound);
}

void RecordingAudio::stop(Target target) {
  note<Stopped>(target);
  ChannelAudio::stop(target);
}

void RecordingAudio::fadeOut(Target target, int milliseconds) {
  note<FadedOut>(target, milliseconds);
  ChannelAudio::fadeOut(target, milliseconds);
}

void RecordingAudio::setVolume(Target target, float volume) {
  note<VolumeSet>(target, volume);
  ChannelAudio::setVolume(target, volume);
}

void RecordingAudio::pause(Target target) {
  note<Paused>(target);
  ChannelAudio::pause(target);
}

void RecordingAudio::resume(Target target) {
  note<Resumed>(target);
  ChannelAudio::resume(target);
}

bool RecordingAudio::seek(Channel channel, double seconds) {
  note<Seeked>(channel, seconds);
  return ChannelAudio::seek(channel, seconds);
}

void RecordingAudio::setMixMode(MixMode mode) {
  note<MixModeSet>(mode);
  ChannelAudio::setMixMode(mode);
}

// The slot stays busy until pumpNotices handles the notice; an onComplete runs then, not here.
bool RecordingAudio::finish(Channel channel) {
  if (!isPlaying(channel)) return false;
  notices().push(channel.slot);
  return true;
}

// In slot order; a sound playing in two slots is listed twice.
std::vector<std::string> RecordingAudio::sounding() const {
  std::vector<std::string> paths;
  for (int slot = 0; slot < slotCount(); ++slot) {
    if (const Sound sound = soundAt(slot); !sound.empty()) paths.push_back(pathOf(sound));
  }
  return paths;
}

}  // namespace eng
