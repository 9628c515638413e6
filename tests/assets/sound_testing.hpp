// Decoding the generated sounds the way the game will, through SDL_mixer, and
// the measures the sound tests take of them.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "assets/sound/dsp.hpp"

namespace sound_test {

using rw::soundgen::Channels;

inline constexpr int kRate = 44100;

inline std::string soundPath(std::string_view folder, std::string_view file) {
    return std::string(RAINWAY_RESOURCE_DIR) + "/sound/" + std::string(folder) + "/" + std::string(file);
}

// SDL's audio and the mixer opened on the dummy device, float stereo at 44.1 kHz,
// for as long as the object lives.
class MixerSession {
public:
    MixerSession() {
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, 1024) == 0;
    }
    ~MixerSession() {
        if (open_) {
            Mix_CloseAudio();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    bool open() const { return open_; }

private:
    bool open_ = false;
};

inline Channels deinterleave(const float* samples, std::size_t count) {
    Channels out(2);
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        out[0].push_back(samples[i]);
        out[1].push_back(samples[i + 1]);
    }
    return out;
}

// The whole file decoded into the mixer's format; empty when it cannot be read.
inline std::optional<Channels> decode(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        return std::nullopt;
    }
    Channels out = deinterleave(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return out;
}

inline double peak(const Channels& sound) {
    double top = 0.0;
    for (const auto& channel : sound) {
        for (float sample : channel) {
            top = std::max(top, static_cast<double>(std::abs(sample)));
        }
    }
    return top;
}

inline double rms(const rw::soundgen::Mono& channel, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        sum += static_cast<double>(channel[i]) * channel[i];
    }
    return std::sqrt(sum / static_cast<double>(count));
}

inline double seconds(const Channels& sound) { return static_cast<double>(sound.front().size()) / kRate; }

}  // namespace sound_test
