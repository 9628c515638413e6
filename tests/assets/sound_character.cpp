// Each effect sounds like itself: no two spread their energy over pitch alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "tests/assets/sound_testing.hpp"

namespace {

using namespace sound_test;

// Apart by this much on average over the bands. The brakes, the squeal and the
// turn were 2 to 4 dB apart when all three were a screech over road hiss; the
// two engine starts, one event for two kinds of car, are 7 apart.
constexpr double kMinDistanceDb = 6.0;

TEST(EffectCharacter, EveryPairOfEffectsSpreadsItsEnergyDifferently) {
  MixerSession mixer;
  ASSERT_TRUE(mixer.open()) << Mix_GetError();
  struct Effect {
    std::string name;
    std::vector<double> envelope;
  };
  std::vector<Effect> effects;
  for (const auto& entry : std::filesystem::directory_iterator(soundPath("sfx", ""))) {
    const auto sound = decode(entry.path().string());
    ASSERT_TRUE(sound.has_value()) << entry.path();
    effects.push_back({entry.path().stem().string(), spectralEnvelope(*sound)});
  }
  ASSERT_GE(effects.size(), 2u);
  std::ostringstream table;
  for (std::size_t i = 0; i < effects.size(); ++i) {
    for (std::size_t j = i + 1; j < effects.size(); ++j) {
      const double d = envelopeDistance(effects[i].envelope, effects[j].envelope);
      table << std::fixed << std::setprecision(1) << d << "  " << effects[i].name << " / " << effects[j].name << "\n";
      EXPECT_GE(d, kMinDistanceDb) << effects[i].name << " and " << effects[j].name;
    }
  }
  if (HasFailure()) std::cout << table.str();
}

}  // namespace
