// Every sound the game loads exists, decodes, and is as long and as loud as its use needs.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "assets/sound/loudness.hpp"
#include "assets/sound/master.hpp"
#include "tests/assets/sound_testing.hpp"

namespace {

using namespace sound_test;
using rw::soundgen::dbToGain;

struct Expected {
  const char* folder;
  const char* file;
  double minSeconds;
  double maxSeconds;
};

// Coins can come every 70 ms, the engine plays during the 3.5 s countdown and a
// brake lasts 1.5 s; the rest only need to sound like what they are.
constexpr Expected kFiles[] = {
    {"music", "Menu-Song-Loop.mp3", 30.0, 60.0},
    {"music", "Game-Play-Song-Loop.mp3", 60.0, 90.0},
    {"sfx", "brakes.mp3", 0.5, 1.0},
    {"sfx", "collide1.mp3", 0.6, 1.5},
    {"sfx", "collide2.mp3", 0.6, 1.5},
    {"sfx", "engine_start1.mp3", 1.5, 3.5},
    {"sfx", "engine_start2.mp3", 1.5, 3.5},
    {"sfx", "hit1.mp3", 0.1, 0.6},
    {"sfx", "hit2.mp3", 0.4, 1.0},
    {"sfx", "squeal.mp3", 1.0, 1.6},
    {"sfx", "Car-Turning-SFX.mp3", 0.1, 0.6},
    {"sfx", "Water-Draining-SFX.mp3", 0.5, 1.0},
    {"sfx", "Coin-Collection-SFX.mp3", 0.05, 0.25},
    {"sfx", "camera.mp3", 0.25, 0.6},
};

void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.folder << "/" << expected.file; }

std::string caseName(const testing::TestParamInfo<Expected>& info) {
  std::string name = std::filesystem::path(info.param.file).stem().string();
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
}

class SoundFile : public testing::TestWithParam<Expected> {
 protected:
  MixerSession mixer_;
};

TEST_P(SoundFile, DecodesAtAPlausibleLengthAndTheCommonLevel) {
  ASSERT_TRUE(mixer_.open()) << Mix_GetError();
  const std::string path = soundPath(GetParam().folder, GetParam().file);
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  const auto sound = decode(path);
  ASSERT_TRUE(sound.has_value()) << Mix_GetError();

  EXPECT_GE(seconds(*sound), GetParam().minSeconds);
  EXPECT_LE(seconds(*sound), GetParam().maxSeconds);
  // The encoder may overshoot the generator's ceiling a little, but never clip.
  EXPECT_LE(peak(*sound), dbToGain(rw::soundgen::kCeilingDb + 1.0));
  EXPECT_NEAR(rw::soundgen::loudnessDb(*sound), rw::soundgen::kTargetLoudnessDb, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Music, SoundFile, testing::ValuesIn(kFiles, kFiles + 2), caseName);
INSTANTIATE_TEST_SUITE_P(Effects, SoundFile, testing::ValuesIn(kFiles + 2, std::end(kFiles)), caseName);

class Effect : public SoundFile {};

// An effect marks a moment: it must be heard at once, and stop without a click.
TEST_P(Effect, StartsAtOnceAndEndsInSilence) {
  ASSERT_TRUE(mixer_.open()) << Mix_GetError();
  const auto sound = decode(soundPath(GetParam().folder, GetParam().file));
  ASSERT_TRUE(sound.has_value()) << Mix_GetError();
  const std::size_t window = kRate / 200;  // 5 ms
  const std::size_t size = sound->front().size();
  const double loudest = peak(*sound);

  for (const auto& channel : *sound) {
    EXPECT_GT(rms(channel, 0, 2 * window), loudest * dbToGain(-30.0)) << "silent for its first 10 ms";
    EXPECT_LT(rms(channel, size - window, window), loudest * dbToGain(-40.0)) << "cut off, not faded out";
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, Effect, testing::ValuesIn(kFiles + 2, std::end(kFiles)), caseName);

}  // namespace

namespace {

rw::soundgen::Mono sineWave(double hz, double amplitude, double seconds) {
  rw::soundgen::Mono out(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<float>(amplitude * std::sin(rw::soundgen::kTwoPi * hz * static_cast<double>(i) / kRate));
  }
  return out;
}

// The ruler the level test above relies on.
TEST(LoudnessMeasure, WeighsLowsDownIgnoresSilenceAndTreatsMonoAsStereo) {
  using rw::soundgen::loudnessDb;
  const auto tone = sineWave(1000.0, 0.1, 1.0);
  const double level = loudnessDb({tone});
  // RMS of the tone, plus the small lift the weighting gives at 1 kHz.
  EXPECT_NEAR(level, 20.0 * std::log10(0.1 / std::sqrt(2.0)) + 0.7, 0.3);

  auto padded = tone;
  padded.resize(3 * tone.size(), 0.0f);
  EXPECT_NEAR(loudnessDb({padded}), level, 0.2);
  EXPECT_NEAR(loudnessDb({tone, tone}), level, 0.01);
  EXPECT_LT(loudnessDb({sineWave(30.0, 0.1, 1.0)}), level - 5.0);
  EXPECT_LT(loudnessDb({rw::soundgen::Mono(kRate, 0.0f)}), -100.0);
}

}  // namespace
