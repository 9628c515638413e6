/*
 * Runs the sound manager over a backend that records calls instead of making sound, and checks
 * both the recorded calls and what is still sounding. A test starts a manager, loads a sound group
 * and then plays by name; the manager turns the name into a file and remembers the channel of its
 * latest playback. Later stops and pauses by that name go to the remembered channel, or to all
 * channels when there is none. Notices about ended playbacks wait in the backend until a test
 * pumps them. The device decides whether effects get channels at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/sound_groups.hpp"
#include "engine/audio_recording.hpp"
#include "src/common/audio_manager.hpp"
#include "support/scratch_dir.hpp"

namespace {

using eng::AudioCall;
using eng::Channel;
using eng::Target;
using namespace eng::audio_call;

const eng::DeviceInfo kDesktop{"Linux", "device", "x86_64"};
const eng::DeviceInfo kAndroid{"Android", "device", "Pixel"};

// Paths are the folders given to init in start plus the file names the groups hold. A file missing
// here would load but not sound.
const char* const kSoundFiles[] = {
    "sound/music/Menu-Song-Loop.mp3",
    "sound/music/Game-Play-Song-Loop.mp3",
    "sound/sfx/brakes.mp3",
    "sound/sfx/collide1.mp3",
    "sound/sfx/collide2.mp3",
    "sound/sfx/engine_start1.mp3",
    "sound/sfx/engine_start2.mp3",
    "sound/sfx/hit1.mp3",
    "sound/sfx/hit2.mp3",
    "sound/sfx/squeal.mp3",
    "sound/sfx/Car-Turning-SFX.mp3",
    "sound/sfx/Water-Draining-SFX.mp3",
    "sound/sfx/Coin-Collection-SFX.mp3",
    "sound/sfx/camera.mp3",
};

// The manager as start-up leaves it, over the recording backend and a folder holding every file
// the two groups name.
class AudioManager : public ::testing::Test {
 protected:
  AudioManager() {
    for (const char* file : kSoundFiles) dir.write(file);
  }

  // The old manager goes first because it holds a reference to the old backend, which the next
  // line replaces. A test may call this repeatedly: the files stay, while the call log, the
  // volumes and the remembered channels begin anew.
  void start(const eng::DeviceInfo& device = kDesktop, int effectChannels = eng::kEffectChannels) {
    manager.reset();
    audio = std::make_unique<eng::RecordingAudio>(dir.path(), effectChannels);
    manager = std::make_unique<rw::SoundManager>(*audio, device);
    manager->init("sound/music/", "sound/sfx/");
  }

  // The lookup is dereferenced unchecked, so the group must be a known one; an unknown name such
  // as "menu" finds nothing.
  void load(std::string_view group) { manager->loadSoundGroup(*rw::soundGroup(group)); }

  // Needs at least one recorded Played, as back() on an empty list is undefined. The result is
  // empty when that playback found no channel. Event sounds are logged as PlayedEvent and don't
  // count here.
  std::optional<Channel> lastPlayed() const { return audio->callsOf<Played>().back().channel; }

  test_support::ScratchDir dir;
  std::unique_ptr<eng::RecordingAudio> audio;
  // Declared after audio so that it is destroyed before it, members being destroyed in reverse
  // order; the manager still refers to the backend until then.
  std::unique_ptr<rw::SoundManager> manager;
};

TEST_F(AudioManager, EveryNamePlaysItsFileWithItsLoopSetting) {
  struct Case {
    std::string_view group;
    std::string_view name;
    bool music;
    const char* file;
  };
  // "bg" stands in both groups with different files, so the loaded group decides what a name
  // means.
  const Case cases[] = {
      {rw::groups::frontEnd, "bg", true, "sound/music/Menu-Song-Loop.mp3"},
      {rw::groups::gameplay, "bg", true, "sound/music/Game-Play-Song-Loop.mp3"},
      {rw::groups::gameplay, "brakes", false, "sound/sfx/brakes.mp3"},
      {rw::groups::gameplay, "collide1", false, "sound/sfx/collide1.mp3"},
      {rw::groups::gameplay, "collide2", false, "sound/sfx/collide2.mp3"},
      {rw::groups::gameplay, "engine_start1", false, "sound/sfx/engine_start1.mp3"},
      {rw::groups::gameplay, "engine_start2", false, "sound/sfx/engine_start2.mp3"},
      {rw::groups::gameplay, "hit1", false, "sound/sfx/hit1.mp3"},
      {rw::groups::gameplay, "hit2", false, "sound/sfx/hit2.mp3"},
      {rw::groups::gameplay, "squeal", false, "sound/sfx/squeal.mp3"},
      {rw::groups::gameplay, "turning", false, "sound/sfx/Car-Turning-SFX.mp3"},
      {rw::groups::gameplay, "drainCollect", false, "sound/sfx/Water-Draining-SFX.mp3"},
      {rw::groups::gameplay, "coinCollect", false, "sound/sfx/Coin-Collection-SFX.mp3"},
      {rw::groups::gameplay, "dumperCamera", false, "sound/sfx/camera.mp3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.group) + " " + std::string(c.name));
    start();
    load(c.group);
    c.music ? manager->playMusic(c.name) : manager->playEffect(c.name);
    const auto played = audio->callsOf<Played>();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].path, c.file);
    // The loop count is the number of repeats after the first run: 0 plays an effect once, while
    // music goes round until it is stopped.
    EXPECT_EQ(played[0].loops, c.music ? eng::kLoopForever : 0);
    EXPECT_EQ(played[0].startAt, 0);
    EXPECT_FALSE(played[0].notifiesEnd);
    EXPECT_TRUE(played[0].channel);
  }
  EXPECT_FALSE(rw::soundGroup("menu"));
}

TEST_F(AudioManager, MenuMusicStopsBeforeTheGameMusicStarts) {
  start();
  load(rw::groups::frontEnd);
  manager->musicVolume = 0.5f;
  manager->updateEffectVolume();
  manager->playMusic(rw::sounds::bg);
  // Kept now because the next playMusic under the same name replaces what lastPlayed returns, and
  // the test later looks for the stop of this very channel.
  const Channel menu = *lastPlayed();

  load(rw::groups::gameplay);
  manager->musicVolume = 0.5f;
  manager->sfxVolume = 0.5f;
  manager->updateEffectVolume();
  manager->playMusic(rw::sounds::bg);
  manager->playEffect(rw::sounds::engine_start2);

  const std::vector<AudioCall>& calls = audio->calls();
  const auto at = [&](const AudioCall& call) { return std::find(calls.begin(), calls.end(), call); };
  const auto menuStopped = at(Stopped{menu});
  const auto gameStarted = std::find_if(calls.begin(), calls.end(), [](const AudioCall& call) {
    const auto* played = std::get_if<Played>(&call);
    return played && played->path == "sound/music/Game-Play-Song-Loop.mp3";
  });
  ASSERT_NE(menuStopped, calls.end());
  // Both are positions in one call log, so the smaller one happened earlier. Loading the new group
  // has to stop the old music before the new one begins.
  EXPECT_LT(menuStopped, gameStarted);
  // The volume was set before the music began, so it has to be handed over with the playback
  // itself.
  EXPECT_EQ(std::get<Played>(*gameStarted).volume, 0.5f);
  EXPECT_EQ(audio->sounding(),
            (std::vector<std::string>{"sound/music/Game-Play-Song-Loop.mp3", "sound/sfx/engine_start2.mp3"}));
}

TEST_F(AudioManager, EffectsPlayOnlyFromTheGameplayGroup) {
  start();
  load(rw::groups::frontEnd);
  // The front-end group has no such effect, so the name is passed over without a call to the
  // backend. The unknown name further down is ignored in the same way.
  manager->playEffect(rw::sounds::brakes);
  EXPECT_TRUE(audio->callsOf<Played>().empty());

  load(rw::groups::gameplay);
  manager->playEffect(rw::sounds::hit1);
  manager->playEffect("nothing");
  EXPECT_EQ(audio->sounding(), std::vector<std::string>{"sound/sfx/hit1.mp3"});
}

TEST_F(AudioManager, ANameWithoutARememberedChannelAddressesEveryChannel) {
  struct Case {
    const char* what;
    std::string_view name;
    bool music;
    std::function<void(rw::SoundManager&)> act;
    // Builds the call the backend should see for a given target, so one row serves both the
    // remembered channel and the case of all channels.
    std::function<AudioCall(Target)> expected;
  };
  const auto stopped = [](Target t) -> AudioCall { return Stopped{t}; };
  const auto paused = [](Target t) -> AudioCall { return Paused{t}; };
  const auto resumed = [](Target t) -> AudioCall { return Resumed{t}; };
  const Case cases[] = {
      {"stopMusic", "bg", true, [](rw::SoundManager& m) { m.stopMusic("bg"); }, stopped},
      {"stopMusic with fade", "bg", true, [](rw::SoundManager& m) { m.stopMusic("bg", true); },
       [](Target t) -> AudioCall {
         return FadedOut{t, 500};
       }},
      {"pauseMusic", "bg", true, [](rw::SoundManager& m) { m.pauseMusic("bg"); }, paused},
      {"resumeMusic", "bg", true, [](rw::SoundManager& m) { m.resumeMusic("bg"); }, resumed},
      {"stopEffect", "brakes", false, [](rw::SoundManager& m) { m.stopEffect("brakes"); }, stopped},
      {"pauseSound", "brakes", false, [](rw::SoundManager& m) { m.pauseSound("brakes"); }, paused},
      {"resumeSound", "brakes", false, [](rw::SoundManager& m) { m.resumeSound("brakes"); }, resumed},
  };
  start();
  for (const Case& c : cases) {
    for (const bool played : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (played ? " after playing" : " never played"));
      // Reloading makes the manager forget its channels. Without it a "never played" round would
      // still find the channel that the round before had played for the same name.
      load(rw::groups::gameplay);
      manager->playEffect(rw::sounds::coinCollect);  // something else is sounding
      if (played) c.music ? manager->playMusic(c.name) : manager->playEffect(c.name);
      // Stopping "brakes" after playing it gives Stopped with its channel. Stopping it unplayed
      // gives Stopped for all channels, which reaches the coin sound as well.
      const Target target = played ? Target{*lastPlayed()} : Target::all();
      audio->clearCalls();
      c.act(*manager);
      EXPECT_EQ(audio->calls(), std::vector<AudioCall>{c.expected(target)});
    }
  }
}

// An ended playback's slot is taken by the next sound; the name that played there must not
// silence it.
TEST_F(AudioManager, AnEndedPlaybackLeavesAHandleThatAddressesNothing) {
  start();
  load(rw::groups::gameplay);
  manager->playEffect(rw::sounds::brakes);
  const Channel brakes = *lastPlayed();
  // Ends the playback in the backend; the pump on the next line then delivers the notice about it.
  audio->finish(brakes);
  audio->pumpNotices();
  manager->playEffect(rw::sounds::coinCollect);
  // Guards the premise of the test: both sounds share a slot number, so a channel has to carry
  // more than its slot for the old handle to miss the new sound.
  ASSERT_EQ(lastPlayed()->slot, brakes.slot);

  manager->stopEffect(rw::sounds::brakes);
  manager->pauseSound(rw::sounds::brakes);
  EXPECT_EQ(audio->sounding(), std::vector<std::string>{"sound/sfx/Coin-Collection-SFX.mp3"});
  EXPECT_TRUE(audio->isPlaying(*lastPlayed()));
}

TEST_F(AudioManager, MutingSetsZeroAndUnmutingSetsFullVolume) {
  struct Case {
    const char* what;
    std::function<void(rw::SoundManager&)> act;
    float music;
    float sfx;
    // Whether a volume is expected to reach the sound already playing, as opposed to just the
    // manager's own field changing.
    bool musicApplied;
    bool sfxApplied;
  };
  // Unmuting goes to 1 and doesn't bring back the 0.5 set before muting. Music and effects are
  // separate: after muteAll, unmuteMusic leaves the effects at 0.
  const Case cases[] = {
      {"muteAll", [](rw::SoundManager& m) { m.muteAll(); }, 0, 0, true, true},
      {"muteMusic", [](rw::SoundManager& m) { m.muteMusic(); }, 0, 0.5f, true, false},
      {"muteEffects", [](rw::SoundManager& m) { m.muteEffects(); }, 0.5f, 0, false, true},
      {"muteAll, unmuteAll",
       [](rw::SoundManager& m) {
         m.muteAll();
         m.unmuteAll();
       },
       1, 1, true, true},
      {"muteAll, unmuteMusic",
       [](rw::SoundManager& m) {
         m.muteAll();
         m.unmuteMusic();
       },
       1, 0, true, true},
      {"muteMusic, unmuteMusic",
       [](rw::SoundManager& m) {
         m.muteMusic();
         m.unmuteMusic();
       },
       1, 0.5f, true, false},
      {"muteEffects, unmuteEffects",
       [](rw::SoundManager& m) {
         m.muteEffects();
         m.unmuteEffects();
       },
       0.5f, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    load(rw::groups::gameplay);
    manager->musicVolume = 0.5f;
    manager->sfxVolume = 0.5f;
    manager->playMusic(rw::sounds::bg);
    const Channel music = *lastPlayed();
    manager->playEffect(rw::sounds::brakes);
    const Channel effect = *lastPlayed();
    audio->clearCalls();

    c.act(*manager);
    EXPECT_EQ(manager->musicVolume, c.music);
    EXPECT_EQ(manager->sfxVolume, c.sfx);
    const auto sets = audio->callsOf<VolumeSet>();
    ASSERT_FALSE(sets.empty());
    // Holds the last volume sent to the music, or nothing if none was sent. For muteAll followed
    // by unmuteAll the 0 is overwritten by the 1.
    std::optional<float> musicSet;
    std::optional<float> sfxSet;
    for (const VolumeSet& set : sets) {
      // The two sounding channels are the permitted targets; a volume sent to all channels at once
      // would change music and effects together.
      ASSERT_TRUE(set.target == Target{music} || set.target == Target{effect});
      (set.target == Target{music} ? musicSet : sfxSet) = set.volume;
    }
    // An empty optional is a claim too: muteEffects must send the music no volume, not even its
    // unchanged 0.5.
    EXPECT_EQ(musicSet, c.musicApplied ? std::optional(c.music) : std::nullopt);
    EXPECT_EQ(sfxSet, c.sfxApplied ? std::optional(c.sfx) : std::nullopt);
  }
}

TEST_F(AudioManager, DisabledSoundsDoNotStartButPlayingOnesGoOn) {
  struct Case {
    const char* what;
    std::function<void(rw::SoundManager&)> disable;
    std::function<void(rw::SoundManager&)> enable;
    bool musicPlays;
    bool effectsPlay;
  };
  const Case cases[] = {
      {"all", [](rw::SoundManager& m) { m.disableAll(); }, [](rw::SoundManager& m) { m.enableAll(); }, false, false},
      {"music", [](rw::SoundManager& m) { m.disableMusic(); }, [](rw::SoundManager& m) { m.enableMusic(); }, false,
       true},
      {"effects", [](rw::SoundManager& m) { m.disableEffects(); }, [](rw::SoundManager& m) { m.enableEffects(); }, true,
       false},
      {"effects, enabled by enableAll", [](rw::SoundManager& m) { m.disableEffects(); },
       [](rw::SoundManager& m) { m.enableAll(); }, true, false},
  };
  // Clears the log first, so the returned paths are just the starts that these two requests
  // caused, in order, music before effect.
  const auto playBoth = [&] {
    audio->clearCalls();
    manager->playMusic(rw::sounds::bg);
    manager->playEffect(rw::sounds::hit1);
    std::vector<std::string> paths;
    for (const Played& played : audio->callsOf<Played>()) paths.push_back(played.path);
    return paths;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    load(rw::groups::gameplay);
    // Started before the disabling, so that finding it among the sounding files later shows that
    // disabling keeps back new sounds and leaves running ones alone.
    manager->playEffect(rw::sounds::squeal);
    c.disable(*manager);
    std::vector<std::string> expected;
    if (c.musicPlays) expected.push_back("sound/music/Game-Play-Song-Loop.mp3");
    if (c.effectsPlay) expected.push_back("sound/sfx/hit1.mp3");
    EXPECT_EQ(playBoth(), expected);
    EXPECT_TRUE(audio->callsOf<Stopped>().empty());
    EXPECT_NE(std::find(audio->sounding().begin(), audio->sounding().end(), "sound/sfx/squeal.mp3"),
              audio->sounding().end());

    // Enabling is enough by itself: the same two requests both start now, without reloading the
    // group. In the last row enableAll lifts what disableEffects had set.
    c.enable(*manager);
    EXPECT_EQ(playBoth().size(), 2u);
  }
}

TEST_F(AudioManager, FadingMusicSoundsOnUntilItsFadeEnds) {
  start();
  load(rw::groups::gameplay);
  manager->playMusic(rw::sounds::bg);
  const Channel music = *lastPlayed();
  manager->stopMusic(rw::sounds::bg, true);
  EXPECT_EQ(audio->calls().back(), (AudioCall{FadedOut{music, 500}}));
  EXPECT_TRUE(audio->isPlaying(music));

  // A fading sound keeps its remembered channel, so a plain stop under the same name still finds
  // it and cuts the fade short.
  manager->stopMusic(rw::sounds::bg);
  EXPECT_FALSE(audio->isPlaying(music));
}

// 3000 ms after a crash the run reloads its group: what still sounds stops, except Android's
// event sounds, which play out.
TEST_F(AudioManager, ReloadingAfterACrashStopsWhatStillSounds) {
  struct Case {
    const char* what;
    eng::DeviceInfo device;
    // The files still sounding after the reload, in the order they were started.
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"desktop", kDesktop, {}},
      {"Android",
       kAndroid,
       {"sound/sfx/engine_start2.mp3", "sound/sfx/brakes.mp3", "sound/sfx/brakes.mp3", "sound/sfx/collide1.mp3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.device);
    load(rw::groups::gameplay);
    manager->playMusic(rw::sounds::bg);
    manager->playEffect(rw::sounds::engine_start2);
    // The first brake is no longer the name's remembered playback.
    manager->playEffect(rw::sounds::brakes);
    // The name now remembers this second playback alone, yet on desktop both must stop. Stopping
    // the remembered channels one by one would leave the first brake sounding.
    manager->playEffect(rw::sounds::brakes);
    manager->stopMusic(rw::sounds::bg);
    manager->playEffect(rw::sounds::collide1);
    // The engine start, two brakes and the collision; the music was stopped just before and isn't
    // among them.
    ASSERT_EQ(audio->sounding().size(), 4u);

    manager->unloadSoundGroup();
    load(rw::groups::gameplay);
    EXPECT_EQ(audio->sounding(), c.after);
  }
}

TEST_F(AudioManager, AndroidPlaysEffectsAsEventSoundsWithoutChannels) {
  start(kAndroid);
  load(rw::groups::gameplay);
  for (const Loaded& loaded : audio->callsOf<Loaded>()) {
    // On Android the kind follows the folder: music is streamed, and effects are loaded as event
    // sounds, which are played without a channel.
    const bool music = loaded.path.starts_with("sound/music/");
    EXPECT_EQ(loaded.kind, music ? eng::SoundKind::stream : eng::SoundKind::event) << loaded.path;
  }
  manager->playMusic(rw::sounds::bg);
  manager->playEffect(rw::sounds::coinCollect);
  EXPECT_EQ(audio->callsOf<PlayedEvent>(), (std::vector<PlayedEvent>{{"sound/sfx/Coin-Collection-SFX.mp3"}}));
  EXPECT_EQ(audio->callsOf<Played>().size(), 1u) << "only the music has a channel";

  audio->clearCalls();
  // Without channels there is nothing to address, so pausing, resuming and changing the effect
  // volume make no backend call at all, although an effect has just been played.
  manager->pauseEffects();
  manager->resumeEffects();
  manager->sfxVolume = 0.5f;
  manager->updateEffectVolume();
  EXPECT_TRUE(audio->calls().empty());
  // No channel was remembered for the effect, so the stop goes to all channels, the one with the
  // music included.
  manager->stopEffect(rw::sounds::coinCollect);
  EXPECT_EQ(audio->calls(), std::vector<AudioCall>{Stopped{Target::all()}});
}

TEST_F(AudioManager, LoopPointReplaysFromItUntilStopped) {
  dir.write("sound/music/song.mp3");
  dir.write("sound/sfx/a.mp3");
  rw::SoundGroup group;
  group.music.emplace("song", rw::SoundEntry{.strSound = "song.mp3", .loopTime = 2.5});
  // With loop 0 the loopTime has no effect: the sound plays once and asks for no notice. A loop
  // point matters just for sounds that repeat.
  group.effects.emplace("once", rw::SoundEntry{.strSound = "a.mp3", .loop = 0, .loopTime = 1});
  group.effects.emplace("counted", rw::SoundEntry{.strSound = "a.mp3", .loop = 3});
  // A loop point takes over from the loop count: the sound is played with 0 repeats and a request
  // for an end notice, and the manager starts it again from 1.5 itself.
  group.effects.emplace("pointed", rw::SoundEntry{.strSound = "a.mp3", .loop = 2, .loopTime = 1.5});
  start();
  manager->loadSoundGroup(group);

  struct Case {
    const char* name;
    int loops;
    bool loopPoint;
  };
  for (const Case& c : {Case{"once", 0, false}, Case{"counted", 3, false}, Case{"pointed", 0, true}}) {
    SCOPED_TRACE(c.name);
    manager->playEffect(c.name);
    EXPECT_EQ(audio->callsOf<Played>().back().loops, c.loops);
    EXPECT_EQ(audio->callsOf<Played>().back().notifiesEnd, c.loopPoint);
  }
  // "pointed" is the last row of the loop above, so the latest playback is its own; moving the
  // rows would put another sound here.
  const Channel pointed = *lastPlayed();
  manager->playMusic("song");
  const Channel song = *lastPlayed();
  // Not kLoopForever: with a loop point the backend must let the song end, or the notice that
  // triggers the replay would not come.
  EXPECT_EQ(audio->callsOf<Played>().back().loops, 0);

  for (const auto& [name, channel, replayedFrom] :
       {std::tuple{"song", song, 2.5}, std::tuple{"pointed", pointed, 1.5}}) {
    SCOPED_TRACE(name);
    // finish marks the end and the pump delivers the notice, in which the manager starts the
    // replay. Until then the log has no new playback.
    audio->finish(channel);
    audio->pumpNotices();
    const Played replay = audio->callsOf<Played>().back();
    EXPECT_EQ(replay.startAt, replayedFrom);
    EXPECT_TRUE(replay.notifiesEnd);
    ASSERT_TRUE(replay.channel);
    // The replay has a channel of its own, so the second round ends that one and not the first.
    // The new playback must ask for a notice again, or the loop would end after one replay.
    audio->finish(*replay.channel);
    audio->pumpNotices();
    EXPECT_EQ(audio->callsOf<Played>().back().startAt, replayedFrom) << "and again";
  }

  // Stopping has to reach the latest replay, the third playback of each name, so the manager must
  // remember the new channel at every replay.
  manager->stopMusic("song");
  manager->stopEffect("pointed");
  const auto plays = audio->callsOf<Played>().size();
  audio->pumpNotices();
  EXPECT_EQ(audio->callsOf<Played>().size(), plays);
  EXPECT_EQ(audio->sounding(), (std::vector<std::string>{"sound/sfx/a.mp3", "sound/sfx/a.mp3"}))
      << "the once and counted effects";

  // A replay pending when the manager goes away must not reach it.
  manager->playMusic("song");
  // Ended but not pumped, so the notice is still waiting when the manager is destroyed. The later
  // pump must find no one to tell; the empty sounding list also shows that the two effects left
  // over were stopped.
  audio->finish(*lastPlayed());
  manager.reset();
  audio->pumpNotices();
  EXPECT_TRUE(audio->sounding().empty());
}

TEST_F(AudioManager, APlaybackWithoutAFreeChannelIsNotRemembered) {
  // With a single effect channel the brakes take it, and the coin sound after them gets none.
  // Nothing is remembered for it, so stopping it addresses all channels.
  start(kDesktop, 1);
  load(rw::groups::gameplay);
  manager->playEffect(rw::sounds::brakes);
  manager->playEffect(rw::sounds::coinCollect);
  EXPECT_FALSE(lastPlayed());
  audio->clearCalls();
  manager->stopEffect(rw::sounds::coinCollect);
  EXPECT_EQ(audio->calls(), std::vector<AudioCall>{Stopped{Target::all()}});
}

TEST_F(AudioManager, FilesAreFolderAndNameOrTheNameAloneWithoutAFolder) {
  start();
  // Replaces the folders set in start and must come before the load, which builds the paths.
  // Folder and name are joined as they are, so the slash belongs to the folder. These files don't
  // exist in the scratch folder, but the load is recorded all the same.
  manager->init(std::nullopt, "sfx/");
  load(rw::groups::gameplay);
  const auto loaded = audio->callsOf<Loaded>();
  EXPECT_NE(
      std::find_if(loaded.begin(), loaded.end(), [](const Loaded& l) { return l.path == "Game-Play-Song-Loop.mp3"; }),
      loaded.end());
  EXPECT_NE(std::find_if(loaded.begin(), loaded.end(), [](const Loaded& l) { return l.path == "sfx/brakes.mp3"; }),
            loaded.end());
}

TEST_F(AudioManager, AMissingFilePlaysNothing) {
  std::filesystem::remove(dir.path() / "sound/music/Menu-Song-Loop.mp3");
  start();
  load(rw::groups::frontEnd);
  manager->playMusic(rw::sounds::bg);
  EXPECT_TRUE(audio->sounding().empty());
  // The attempt is still logged as a playback, with no channel; lastPlayed depends on that entry
  // being there.
  EXPECT_FALSE(lastPlayed());
}

}  // namespace
