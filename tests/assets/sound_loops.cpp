// The two music loops repeat without a click or a gap, both as decoded and as
// SDL_mixer actually streams them round.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "tests/assets/sound_testing.hpp"

namespace {

using namespace sound_test;

struct Loop {
  const char* file;
};

constexpr Loop kLoops[] = {{"Menu-Song-Loop.mp3"}, {"Game-Play-Song-Loop.mp3"}};

void PrintTo(const Loop& loop, std::ostream* out) { *out << loop.file; }

std::string caseName(const testing::TestParamInfo<Loop>& info) { return info.index == 0 ? "Menu" : "GamePlay"; }

class MusicLoop : public testing::TestWithParam<Loop> {
 protected:
  std::string path() const { return soundPath("music", GetParam().file); }
  MixerSession mixer_;
};

// The step from each sample to the next, over `span` samples either side of the
// seam, and the size that only one step in a hundred exceeds there.
double largeStep(const rw::soundgen::Mono& channel, std::size_t span) {
  std::vector<double> steps;
  const std::size_t size = channel.size();
  for (std::size_t i = 1; i < span; ++i) {
    steps.push_back(std::abs(channel[i] - channel[i - 1]));
    steps.push_back(std::abs(channel[size - i] - channel[size - i - 1]));
  }
  std::sort(steps.begin(), steps.end());
  return steps[steps.size() * 99 / 100];
}

TEST_P(MusicLoop, EndMeetsStartWithoutAJumpOrAGap) {
  ASSERT_TRUE(mixer_.open()) << Mix_GetError();
  const auto sound = decode(path());
  ASSERT_TRUE(sound.has_value()) << Mix_GetError();
  const std::size_t size = sound->front().size();
  const std::size_t tenMs = kRate / 100;
  for (const auto& channel : *sound) {
    const double seam = std::abs(channel.front() - channel.back());
    EXPECT_LE(seam, largeStep(channel, 4096)) << "click at the seam";
    // Silence at either end (the encoder's padding, say) would be a gap.
    const double level = rms(channel, 0, size);
    EXPECT_GT(rms(channel, 0, tenMs), 0.1 * level);
    EXPECT_GT(rms(channel, size - tenMs, tenMs), 0.1 * level);
  }
}

// Collects what the mixer sends to the device.
struct Capture {
  std::vector<float> samples;
  std::atomic<bool> full = false;
};

void collect(void* user, Uint8* stream, int bytes) {
  auto& capture = *static_cast<Capture*>(user);
  const auto* samples = reinterpret_cast<const float*>(stream);
  if (capture.samples.size() + bytes / sizeof(float) <= capture.samples.capacity()) {
    capture.samples.insert(capture.samples.end(), samples, samples + bytes / sizeof(float));
  } else {
    capture.full = true;
  }
}

// Where `needle` first occurs in `haystack`, allowing a rounding difference.
std::optional<std::size_t> find(const rw::soundgen::Mono& haystack, const rw::soundgen::Mono& needle) {
  for (std::size_t at = 0; at + needle.size() <= haystack.size(); ++at) {
    bool same = true;
    for (std::size_t i = 0; same && i < needle.size(); ++i) {
      same = std::abs(haystack[at + i] - needle[i]) < 1e-4f;
    }
    if (same) {
      return at;
    }
  }
  return std::nullopt;
}

TEST_P(MusicLoop, StreamsFromItsLastSampleStraightToItsFirst) {
  ASSERT_TRUE(mixer_.open()) << Mix_GetError();
  const auto sound = decode(path());
  ASSERT_TRUE(sound.has_value()) << Mix_GetError();
  Mix_Music* music = Mix_LoadMUS(path().c_str());
  ASSERT_NE(music, nullptr) << Mix_GetError();

  // Start a quarter second before the end and listen across the seam.
  Capture capture;
  capture.samples.reserve(2 * kRate);
  Mix_SetPostMix(collect, &capture);
  ASSERT_EQ(Mix_FadeInMusicPos(music, -1, 0, seconds(*sound) - 0.25), 0) << Mix_GetError();
  for (int waited = 0; waited < 3000 && !capture.full; waited += 10) {
    SDL_Delay(10);
  }
  Mix_SetPostMix(nullptr, nullptr);  // waits for the device thread to let go
  Mix_HaltMusic();
  Mix_FreeMusic(music);

  const Channels heard = deinterleave(capture.samples.data(), capture.samples.size());
  const auto& left = sound->front();
  const std::size_t tail = kRate / 10;
  const std::size_t head = kRate / 2;
  const auto seam = find(heard[0], rw::soundgen::Mono(left.end() - static_cast<std::ptrdiff_t>(tail), left.end()));
  ASSERT_TRUE(seam.has_value()) << "the end of the file was never played";
  ASSERT_LE(*seam + tail + head, heard[0].size());
  for (std::size_t c = 0; c < 2; ++c) {
    const auto& decoded = (*sound)[c];
    for (std::size_t i = 0; i < head; ++i) {
      ASSERT_NEAR(heard[c][*seam + tail + i], decoded[i], 1e-4) << "sample " << i << " after the seam";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Music, MusicLoop, testing::ValuesIn(kLoops), caseName);

}  // namespace
