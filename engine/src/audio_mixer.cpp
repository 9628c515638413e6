/*
 * Plays the slots of ChannelAudio through SDL_mixer: the stream slot as its music, the effect
 * slots as its mixer channels. The constructor tries to open the device; if that fails, the object
 * lives on but refuses each load, so no playback can start. Finish callbacks may run on the audio
 * thread, so they only push a slot number into the mutex-guarded queue, and the base class acts on
 * it later. The global queue pointer also limits the process to one open mixer at a time.
 */
#include "engine/audio_mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/audio_channels.hpp"

namespace eng {

namespace {

// SDL_mixer's finish callbacks carry no user pointer, so the open device's queue has to be
// reachable from a plain function. Set only while hooks are installed.
std::atomic<NoticeQueue*> hookedQueue{nullptr};

// Mixer channel 0 reports as slot 1, the inverse of mixChannel.
void SDLCALL channelFinished(int channel) {
  if (NoticeQueue* queue = hookedQueue.load()) queue->push(channel + 1);
}

void SDLCALL streamFinished() {
  if (NoticeQueue* queue = hookedQueue.load()) queue->push(kStreamSlot);
}

// Scales 0 to 1 onto SDL_mixer's 0 to 128: 0.5 gives 64.
int mixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Effect slot n is mixer channel n - 1.
int mixChannel(int slot) { return slot - 1; }

class MixerAudio final : public ChannelAudio {
 public:
  explicit MixerAudio(std::filesystem::path root)
      : ChannelAudio(std::move(root), kEffectChannels), views_(kEffectChannels + 1, nullptr) {
    open_ = open();
  }

  // Callbacks are unhooked first, so the halts below do not push into a queue that is about to go.
  // Playback stops before chunks and music are freed, and those go before the device closes.
  ~MixerAudio() override {
    if (!open_) return;
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    hookedQueue.store(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Views borrow their samples from chunks_, so freeing one releases just its header.
    for (Mix_Chunk* view : views_) Mix_FreeChunk(view);
    for (const auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
    for (const auto& [id, music] : streams_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

 private:
  bool open() {
    // Another open MixerAudio holds the callbacks; this one stays silent.
    if (hookedQueue.load() != nullptr) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      SDL_Log("No audio: %s", SDL_GetError());
      return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      SDL_Log("No audio: %s", Mix_GetError());
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Bytes per sample frame in the format the device really opened with: 2 channels of 16 bits
    // give 2 * 16 / 8 = 4.
    frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
    frequency_ = frequency;
    // Published before the callbacks are installed, so the first of them already finds the queue.
    hookedQueue.store(&notices());
    Mix_ChannelFinished(channelFinished);
    Mix_HookMusicFinished(streamFinished);
    return true;
  }

  bool backendLoad(std::uint32_t id, SoundKind kind, const std::filesystem::path& file) override {
    if (!open_) return false;
    const std::string name = file.string();
    if (kind == SoundKind::stream) {
      Mix_Music* music = Mix_LoadMUS(name.c_str());
      if (music != nullptr) streams_.emplace(id, music);
      return music != nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(name.c_str());
    if (chunk != nullptr) chunks_.emplace(id, chunk);
    return chunk != nullptr;
  }

  void backendFree(std::uint32_t id) override {
    if (const auto music = streams_.find(id); music != streams_.end()) {
      Mix_FreeMusic(music->second);
      streams_.erase(music);
    }
    if (const auto chunk = chunks_.find(id); chunk != chunks_.end()) {
      Mix_FreeChunk(chunk->second);
      chunks_.erase(chunk);
    }
  }

  bool backendPlay(int slot, std::uint32_t id, SoundKind kind, const PlayOptions& options) override {
    if (kind == SoundKind::stream) {
      Mix_VolumeMusic(mixVolume(options.volume));
      // Mix_PlayMusic counts passes, not repeats.
      const int passes = options.loops < 0 ? -1 : options.loops + 1;
      // The fade lasts 0 ms; what matters is that this call accepts a start position.
      return Mix_FadeInMusicPos(streams_.at(id), passes, 0, options.startAt) == 0;
    }
    Mix_Chunk* chunk = chunkFrom(slot, chunks_.at(id), options.startAt);
    if (chunk == nullptr) return false;
    Mix_Volume(mixChannel(slot), mixVolume(options.volume));
    // Mix_PlayChannel counts repeats after the first pass: 2 plays three times, and a negative
    // count becomes -1, endless. After a late start the repeats cover only the view, not the whole
    // chunk.
    const int loops = options.loops < 0 ? -1 : options.loops;
    return Mix_PlayChannel(mixChannel(slot), chunk, loops) == mixChannel(slot);
  }

  // Chunks cannot seek, so a late start plays a view into the decoded samples. The slot is idle
  // here, so its previous view is no longer mixed.
  Mix_Chunk* chunkFrom(int slot, Mix_Chunk* whole, double startAt) {
    Mix_FreeChunk(views_[slot]);
    views_[slot] = nullptr;
    if (startAt <= 0) return whole;
    // Rounded down to a whole sample frame, so the channels stay aligned: 0.5 s at 44100 Hz with
    // 4-byte frames gives 22050 * 4 = 88200 bytes.
    const auto offset = static_cast<Uint32>(std::floor(startAt * frequency_)) * static_cast<Uint32>(frameBytes_);
    // A start at or past the end plays nothing, and the caller gets no channel.
    if (offset >= whole->alen) return nullptr;
    views_[slot] = Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
    return views_[slot];
  }

  void backendStop(int slot) override {
    if (slot == kStreamSlot) {
      Mix_HaltMusic();
    } else {
      Mix_HaltChannel(mixChannel(slot));
    }
  }

  void backendFadeOut(int slot, int milliseconds) override {
    if (slot == kStreamSlot) {
      Mix_FadeOutMusic(milliseconds);
    } else {
      Mix_FadeOutChannel(mixChannel(slot), milliseconds);
    }
  }

  void backendVolume(int slot, float volume) override {
    if (slot == kStreamSlot) {
      Mix_VolumeMusic(mixVolume(volume));
    } else {
      Mix_Volume(mixChannel(slot), mixVolume(volume));
    }
  }

  void backendPause(int slot) override {
    if (slot == kStreamSlot) {
      Mix_PauseMusic();
    } else {
      Mix_Pause(mixChannel(slot));
    }
  }

  void backendResume(int slot) override {
    if (slot == kStreamSlot) {
      Mix_ResumeMusic();
    } else {
      Mix_Resume(mixChannel(slot));
    }
  }

  // ChannelAudio::seek lets only the stream slot through, so the slot is not needed.
  bool backendSeek(int /*slot*/, double seconds) override { return Mix_SetMusicPosition(seconds) == 0; }

  bool open_ = false;
  int frameBytes_ = 4;
  int frequency_ = MIX_DEFAULT_FREQUENCY;
  std::unordered_map<std::uint32_t, Mix_Chunk*> chunks_;
  std::unordered_map<std::uint32_t, Mix_Music*> streams_;
  // One entry per slot, null when its last start played a whole chunk; the stream's entry stays
  // null.
  std::vector<Mix_Chunk*> views_;
};

}  // namespace

std::unique_ptr<Audio> openMixerAudio(std::filesystem::path resourceRoot) {
  return std::make_unique<MixerAudio>(std::move(resourceRoot));
}

}  // namespace eng
