// SDL_mixer on SDL's dummy driver, which consumes samples in real time without a sound card.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio_mixer.hpp"
#include "support/scratch_dir.hpp"

namespace {

using eng::Channel;
using eng::Sound;
using namespace std::chrono_literals;

// A mono 16-bit sine tone as a WAV file.
std::string toneWav(int milliseconds) {
  constexpr std::uint32_t rate = 22050;
  // 40 ms gives 22050 * 40 / 1000 = 882 samples. The product is taken in 32 bits, which holds up
  // to about 194 seconds.
  const std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
  std::string bytes;
  // Appends the low bytes of value, lowest first, as WAV requires: 22050 is 0x5622, so four bytes
  // come out as 22 56 00 00.
  const auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  bytes += "RIFF";
  // The RIFF size counts what follows this field: 36 bytes of headers plus two per sample, 1800
  // for 882 samples.
  put(36 + samples * 2, 4);
  bytes += "WAVEfmt ";
  // Length of the format fields that follow, up to the data tag.
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(rate, 4);
  // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
  // mono 16-bit and must agree with the samples written below.
  put(rate * 2, 4);
  put(2, 2);
  put(16, 2);
  bytes += "data";
  put(samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double wave = std::sin(2.0 * std::numbers::pi * 440.0 * i / rate);
    // Going through int16_t keeps the sign, and the mask leaves its 16-bit two's complement form:
    // -8000 becomes 0xE0C0, written as C0 E0.
    put(static_cast<std::uint32_t>(static_cast<std::int16_t>(wave * 8000)) & 0xffff, 2);
  }
  return bytes;
}

class MixerAudio : public ::testing::Test {
 protected:
  MixerAudio() {
    // The last argument 0 leaves a driver already chosen in the environment in place.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The short tone ends by itself within a wait; the long one is still sounding unless something
    // stops it.
    dir.write("short.wav", toneWav(40));
    dir.write("long.wav", toneWav(3000));
  }

  // Waits in real time, without pumping, until the mixer itself has let the slot fall silent.
  static bool waitForSilence(const Channel& channel) {
    // The deadline keeps a playback that never ends from hanging the run; the caller gets false
    // and fails its assertion instead.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (std::chrono::steady_clock::now() < deadline) {
      // Asks SDL_mixer directly, since the backend reports a channel as busy until it is pumped.
      // Effect slots are one above SDL_mixer's channel numbers, and the stream is its single music
      // track.
      const bool sounding =
          channel.slot == eng::kStreamSlot ? Mix_PlayingMusic() != 0 : Mix_Playing(channel.slot - 1) != 0;
      if (!sounding) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  test_support::ScratchDir dir;
};

TEST_F(MixerAudio, EndNoticeArrivesOnlyThroughPumpOnTheMainThread) {
  const auto audio = eng::openMixerAudio(dir.path());
  for (const bool streamed : {false, true}) {
    SCOPED_TRACE(streamed ? "stream" : "effect");
    const Sound sound = streamed ? audio->loadStream("short.wav") : audio->loadEffect("short.wav");
    ASSERT_FALSE(sound.empty()) << "the dummy device should open";
    int completed = 0;
    // Stays empty until the handler runs, then holds the thread it ran on.
    std::optional<std::thread::id> thread;
    const auto channel = audio->play(sound, {.onComplete = [&] {
                                       ++completed;
                                       thread = std::this_thread::get_id();
                                     }});
    ASSERT_TRUE(channel);
    ASSERT_TRUE(waitForSilence(*channel));
    // Gives a handler run from the mixer's thread time to show up before the count is checked.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(completed, 0) << "nothing runs on the mixer's thread";
    EXPECT_TRUE(audio->isPlaying(*channel)) << "still busy until its end is pumped";

    audio->pumpNotices();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_FALSE(audio->isPlaying(*channel));
  }
}

TEST_F(MixerAudio, StaleHandleLeavesTheReusedChannelAlone) {
  const auto audio = eng::openMixerAudio(dir.path());
  const Channel first = *audio->play(audio->loadEffect("short.wav"), {});
  ASSERT_TRUE(waitForSilence(first));
  audio->pumpNotices();
  // Looping keeps this playback alive through the checks below, so silence could only come from
  // the stale calls.
  const Channel second = *audio->play(audio->loadEffect("long.wav"), {.loops = eng::kLoopForever});
  ASSERT_EQ(second.slot, first.slot);
  const int mixChannel = second.slot - 1;

  // The first handle names the same slot but an older generation, so none of these three calls may
  // reach the looping sound.
  audio->setVolume(first, 0);
  audio->pause(first);
  audio->stop(first);
  EXPECT_TRUE(Mix_Playing(mixChannel));
  EXPECT_FALSE(Mix_Paused(mixChannel));
  // A volume of -1 only reads the current setting.
  EXPECT_EQ(Mix_Volume(mixChannel, -1), MIX_MAX_VOLUME);

  audio->setVolume(second, 0.5f);
  audio->pause(second);
  // 0.5 of SDL_mixer's maximum of 128 is 64.
  EXPECT_EQ(Mix_Volume(mixChannel, -1), MIX_MAX_VOLUME / 2);
  EXPECT_TRUE(Mix_Paused(mixChannel));
  audio->resume(eng::Target::all());
  EXPECT_FALSE(Mix_Paused(mixChannel));
  audio->stop(second);
  EXPECT_FALSE(Mix_Playing(mixChannel));
}

TEST_F(MixerAudio, StoppedAndFadedPlaybacksNeverComplete) {
  const auto audio = eng::openMixerAudio(dir.path());
  const Sound effect = audio->loadEffect("long.wav");
  const Sound stream = audio->loadStream("long.wav");
  int completed = 0;
  // Builds new options for each playback, all adding to the same counter.
  const auto counting = [&] { return eng::PlayOptions{.onComplete = [&] { ++completed; }}; };

  const Channel stopped = *audio->play(effect, counting());
  const Channel fadedEffect = *audio->play(effect, counting());
  const Channel fadedStream = *audio->play(stream, counting());
  audio->stop(stopped);
  // 30 ms of fading silences a three-second tone long before its natural end, so the silence
  // awaited below comes from the fade.
  audio->fadeOut(fadedEffect, 30);
  audio->fadeOut(fadedStream, 30);
  EXPECT_FALSE(Mix_Playing(stopped.slot - 1));
  ASSERT_TRUE(waitForSilence(fadedEffect));
  ASSERT_TRUE(waitForSilence(fadedStream));

  // Both fades have ended by now; the pump frees their channels but must not run their handlers.
  audio->pumpNotices();
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(audio->isPlaying(fadedEffect));
  EXPECT_FALSE(audio->isPlaying(fadedStream));
}

TEST_F(MixerAudio, StartsLateAndSeeksWithinTheSound) {
  const auto audio = eng::openMixerAudio(dir.path());
  const Sound effect = audio->loadEffect("long.wav");
  // The tone lasts 3 seconds, so 2.5 still lies inside it and 3.5 does not.
  EXPECT_TRUE(audio->play(effect, {.startAt = 2.5}));
  EXPECT_EQ(audio->play(effect, {.startAt = 3.5}), std::nullopt) << "past the end";

  const Channel stream = *audio->play(audio->loadStream("long.wav"), {.startAt = 1.0});
  EXPECT_TRUE(audio->seek(stream, 2.0));
  EXPECT_FALSE(audio->seek(*audio->play(effect, {}), 1.0));
}

TEST_F(MixerAudio, MissingFileGivesNothing) {
  const auto audio = eng::openMixerAudio(dir.path());
  const Sound stream = audio->loadStream("missing.wav");
  const Sound effect = audio->loadEffect("missing.wav");
  EXPECT_TRUE(stream.empty());
  EXPECT_TRUE(effect.empty());
  EXPECT_EQ(audio->play(stream, {}), std::nullopt);
  EXPECT_EQ(audio->play(effect, {}), std::nullopt);
  EXPECT_FALSE(Mix_PlayingMusic());
  // Channel -1 asks for the number of channels playing, so 0 covers them all.
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// Without a device every call is silent and harmless.
void expectSilent(eng::Audio& audio) {
  const Sound effect = audio.loadEffect("short.wav");
  EXPECT_TRUE(effect.empty());
  EXPECT_TRUE(audio.loadStream("short.wav").empty());
  EXPECT_EQ(audio.play(effect, {}), std::nullopt);
  // These have no result to check; the test only needs them to return normally.
  audio.stop(eng::Target::all());
  audio.pumpNotices();
}

TEST_F(MixerAudio, NoDeviceMeansSilence) {
  {
    SCOPED_TRACE("driver that does not exist");
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const auto audio = eng::openMixerAudio(dir.path());
    // Put back as soon as the failed open is over, because the later opens in this test need the
    // dummy driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    expectSilent(*audio);
  }
  {
    SCOPED_TRACE("device already held by another");
    // Holds the device until the end of this block, so the second open finds it taken and the open
    // after the block finds it free.
    const auto holder = eng::openMixerAudio(dir.path());
    const auto second = eng::openMixerAudio(dir.path());
    EXPECT_FALSE(holder->loadEffect("short.wav").empty()) << "the first one plays";
    expectSilent(*second);
  }
  EXPECT_FALSE(eng::openMixerAudio(dir.path())->loadEffect("short.wav").empty())
      << "the device opens again once released";
}

}  // namespace
