// The channel rules every backend shares, driven through the recording backend.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio_recording.hpp"
#include "support/scratch_dir.hpp"

namespace {

using eng::Channel;
using eng::RecordingAudio;
using eng::Sound;
using eng::Target;
using namespace eng::audio_call;

// Each test gets its own scratch directory with three sound files and a new backend rooted there,
// so slots, generations and recorded calls never carry over from one test to the next.
class AudioChannels : public ::testing::Test {
 protected:
  AudioChannels() {
    // This body runs after audio has been constructed, so the backend has to look for a file when
    // it is loaded, not when the backend is built.
    dir.write("music/song.mp3");
    dir.write("sfx/a.mp3");
    dir.write("sfx/b.mp3");
  }

  // Must stay declared before audio: members are built in order, and audio's initializer reads
  // dir.path().
  test_support::ScratchDir dir;
  RecordingAudio audio{dir.path()};
};

TEST_F(AudioChannels, MissingFileGivesAnEmptyHandleThatPlaysNothing) {
  const Sound stream = audio.loadStream("music/none.mp3");
  const Sound effect = audio.loadEffect("sfx/none.mp3");
  const Sound event = audio.loadEventSound("sfx/none.mp3");
  const Sound found = audio.loadEffect("sfx/a.mp3");

  for (const Sound missing : {stream, effect, event}) {
    EXPECT_TRUE(missing.empty());
    EXPECT_FALSE(audio.isLoaded(missing));
    EXPECT_EQ(audio.play(missing, {}), std::nullopt);
    // An event sound returns no channel, so the check that nothing is sounding below is what
    // proves this call did nothing.
    audio.playEventSound(missing);
  }
  EXPECT_FALSE(found.empty());
  EXPECT_TRUE(audio.isLoaded(found));
  EXPECT_TRUE(audio.sounding().empty());
  // A failed load is recorded too, with the empty handle it gave back.
  EXPECT_EQ(audio.callsOf<Loaded>().front(), (Loaded{eng::SoundKind::stream, "music/none.mp3", Sound{}}));
}

TEST_F(AudioChannels, StaleHandleNeverStopsTheChannelThatReusedItsSlot) {
  const Sound a = audio.loadEffect("sfx/a.mp3");
  const Sound b = audio.loadEffect("sfx/b.mp3");
  const Channel first = *audio.play(a, {});
  ASSERT_TRUE(audio.finish(first));
  // The pump is what frees the slot of a finished playback, so the next play can take it again.
  audio.pumpNotices();

  const Channel second = *audio.play(b, {});
  // The slot number alone cannot tell the two playbacks apart; the generation does, and a handle
  // is honoured only while both match.
  EXPECT_EQ(second.slot, first.slot);
  EXPECT_NE(second.generation, first.generation);

  audio.stop(first);
  audio.fadeOut(first, 500);
  EXPECT_FALSE(audio.seek(first, 1.0));
  EXPECT_FALSE(audio.finish(first));
  audio.pumpNotices();
  EXPECT_TRUE(audio.isPlaying(second));
  EXPECT_EQ(audio.sounding(), std::vector<std::string>{"sfx/b.mp3"});

  audio.stop(second);
  EXPECT_FALSE(audio.isPlaying(second));
}

// The end of a playback that was then stopped is still queued when its slot is reused.
TEST_F(AudioChannels, LateNoticeDoesNotEndTheNextPlaybackOnItsSlot) {
  const Sound a = audio.loadEffect("sfx/a.mp3");
  int endings = 0;
  const Channel first = *audio.play(a, {.onComplete = [&] { ++endings; }});
  // finish queues the end notice, and stop then frees the slot without a pump. The second play
  // therefore takes the slot while the first one's notice is still waiting.
  audio.finish(first);
  audio.stop(first);
  const Channel second = *audio.play(a, {.onComplete = [&] { ++endings; }});
  ASSERT_EQ(second.slot, first.slot);

  audio.pumpNotices();
  // Neither playback completes: the first was stopped and the second is still running. A notice
  // matched by slot alone would end the second and count 1.
  EXPECT_EQ(endings, 0);
  EXPECT_TRUE(audio.isPlaying(second));
}

// How a playback ends decides whether its end handler runs; it only ever runs from pumpNotices.
TEST_F(AudioChannels, OnlyANaturalEndCompletesAndOnlyWhenPumped) {
  struct Case {
    const char* name;
    bool streamed;
    // Ends the playback by one particular route, given the backend and the channel under test.
    std::function<void(RecordingAudio&, Channel)> end;
    int completions;
  };
  const Case cases[] = {
      {"natural end", false, [](RecordingAudio& a, Channel c) { a.finish(c); }, 1},
      {"natural end of a stream", true, [](RecordingAudio& a, Channel c) { a.finish(c); }, 1},
      {"stopped", false, [](RecordingAudio& a, Channel c) { a.stop(c); }, 0},
      {"stopped with every channel", false, [](RecordingAudio& a, Channel) { a.stop(Target::all()); }, 0},
      {"faded out, then silent", false,
       [](RecordingAudio& a, Channel c) {
         a.fadeOut(c, 500);
         EXPECT_TRUE(a.isPlaying(c)) << "a fading channel stays busy";
         // Stands for the fade reaching silence. It is the same call as a natural end, so the
         // earlier fadeOut must be what withholds the handler.
         a.finish(c);
       },
       0},
      {"stream replaced by another", true,
       [](RecordingAudio& a, Channel) { a.play(a.loadStream("music/song.mp3"), {}); }, 0},
      {"sound disposed", false,
       [](RecordingAudio& a, Channel) {
         // The only loaded effect in this case is the one playing.
         for (const auto& loaded : a.callsOf<Loaded>()) a.dispose(loaded.sound);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new backend for each case keeps its record to that case's loads, which the disposal case
    // relies on when it walks them.
    RecordingAudio fresh{dir.path()};
    const Sound sound = c.streamed ? fresh.loadStream("music/song.mp3") : fresh.loadEffect("sfx/a.mp3");
    int completed = 0;
    const Channel channel = *fresh.play(sound, {.onComplete = [&] { ++completed; }});

    c.end(fresh, channel);
    EXPECT_EQ(completed, 0) << "before the pump";
    fresh.pumpNotices();
    EXPECT_EQ(completed, c.completions);
    fresh.pumpNotices();
    EXPECT_EQ(completed, c.completions) << "a notice is delivered once";
    EXPECT_FALSE(fresh.isPlaying(channel));
  }
}

TEST_F(AudioChannels, EffectsShareAFixedSetOfChannelsAndTheStreamHasItsOwn) {
  // The second argument is the number of effect channels, so two plays use them up.
  RecordingAudio two{dir.path(), 2};
  const Sound a = two.loadEffect("sfx/a.mp3");
  const Channel first = *two.play(a, {});
  const Channel second = *two.play(a, {});
  EXPECT_EQ(two.findFreeChannel(), std::nullopt);
  EXPECT_EQ(two.play(a, {}), std::nullopt);

  // Starts although both effect channels are busy, because the stream's slot is not one of theirs.
  const auto stream = two.play(two.loadStream("music/song.mp3"), {});
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->slot, eng::kStreamSlot);

  // Ends the second playback, but its slot counts as taken until the pump delivers the notice.
  two.finish(second);
  EXPECT_EQ(two.findFreeChannel(), std::nullopt) << "free only once its end is pumped";
  two.pumpNotices();
  EXPECT_EQ(two.findFreeChannel(), second.slot);
  EXPECT_TRUE(two.isPlaying(first));
}

TEST_F(AudioChannels, DisposingStopsEffectsButLetsEventSoundsPlayOut) {
  const Sound effect = audio.loadEffect("sfx/a.mp3");
  const Sound event = audio.loadEventSound("sfx/b.mp3");
  audio.play(effect, {});
  audio.playEventSound(event);
  EXPECT_EQ(audio.sounding(), (std::vector<std::string>{"sfx/a.mp3", "sfx/b.mp3"}));

  audio.dispose(effect);
  audio.dispose(event);
  EXPECT_FALSE(audio.isLoaded(effect));
  EXPECT_FALSE(audio.isLoaded(event));
  // The handle can start nothing new after disposal, though the playback it started earlier goes
  // on sounding.
  EXPECT_EQ(audio.play(event, {}), std::nullopt);
  EXPECT_EQ(audio.sounding(), std::vector<std::string>{"sfx/b.mp3"});
}

TEST_F(AudioChannels, OnlyStreamsSeek) {
  const auto stream = audio.play(audio.loadStream("music/song.mp3"), {});
  const auto effect = audio.play(audio.loadEffect("sfx/a.mp3"), {});
  // Both are playing and asked for the same position, so only the kind of sound decides the
  // answer.
  EXPECT_TRUE(audio.seek(*stream, 2.0));
  EXPECT_FALSE(audio.seek(*effect, 2.0));
}

}  // namespace
