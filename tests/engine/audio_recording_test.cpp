// The recording backend's own record of calls.
#include <gtest/gtest.h>

#include <variant>

#include "engine/audio_recording.hpp"

namespace {

using eng::RecordingAudio;
using eng::Target;
using namespace eng::audio_call;

// A run of hours makes calls without end; the record keeps the latest, in
// order, within its bound, and says how many it forgot.
TEST(RecordingAudioRecord, ALongRunKeepsTheLatestCallsWithinTheBound) {
  RecordingAudio audio;
  const int made = 3 * int(RecordingAudio::kKeptCalls) + 5;
  for (int i = 0; i < made; ++i) audio.fadeOut(Target::all(), i);
  const auto& kept = audio.calls();
  ASSERT_LE(kept.size(), RecordingAudio::kKeptCalls);
  EXPECT_EQ(kept.size() + audio.forgotten(), std::size_t(made));
  for (std::size_t i = 0; i < kept.size(); ++i) {
    ASSERT_EQ(kept[i], (eng::AudioCall{FadedOut{Target::all(), int(audio.forgotten() + i)}})) << i;
  }

  audio.clearCalls();
  audio.stop(Target::all());
  EXPECT_EQ(audio.forgotten(), 0u);
  EXPECT_EQ(audio.calls(), std::vector<eng::AudioCall>{Stopped{Target::all()}});
}

}  // namespace
