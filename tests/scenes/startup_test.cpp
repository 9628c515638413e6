#include <gtest/gtest.h>

#include "engine/json.hpp"
#include "scenes/game_app_support.hpp"
#include "src/app/analytics.hpp"
#include "src/common/player_data_file.hpp"

namespace rw::test {
namespace {

TEST(Analytics, OneLinePerEventWithATabBeforeEachValue) {
  const Analytics analytics;
  testing::internal::CaptureStdout();
  analytics.logEvent("Crashed: Tree");
  analytics.logEvent("Difficulty Reached: ", std::string("3"));
  analytics.logEvent();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "SIM ANALYTICS: \tCrashed: Tree\n"
            "SIM ANALYTICS: \tDifficulty Reached: \t3\n"
            "SIM ANALYTICS: \n");
}

TEST_F(GameApp, StartUpShowsTheTitleAtOnceAndSaysSoOnce) {
  launch();
  EXPECT_EQ(app().scenes().current(), kTitleScene);
  EXPECT_FALSE(app().scenes().isTransitioning());
  const eng::Ref<eng::Group> view = app().scenes().viewOf(kTitleScene);
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->alpha(), 1);

  runFor(1000);
  EXPECT_EQ(console(), "Game is running.\n");
  EXPECT_EQ(context().appState.version, "v1.21");
  EXPECT_EQ(audio().callsOf<eng::audio_call::MixModeSet>().size(), 1u);
}

TEST_F(GameApp, TheTitlePublishesTheRecordFromTheFileOrTheDefault) {
  PlayerData saved;
  saved.money = 1234;
  saved.tutorialComplete = 1;
  ASSERT_TRUE(savePlayerData(eng::Documents{docs.path()}, saved));
  launch();
  EXPECT_EQ(context().appState.player_data, saved);
}

TEST_F(GameApp, AFirstLaunchWritesTheDefaultRecordAndShowsTheVersion) {
  launch();
  EXPECT_EQ(context().appState.player_data, PlayerData{});
  EXPECT_TRUE(std::filesystem::exists(docs.path() / "player_data.txt"));
  EXPECT_TRUE(showsText("v1.21"));
  EXPECT_TRUE(showsText("PLAY"));
}

TEST_F(GameApp, PlayCrossFadesIntoTheGameSceneAndDropsTheTitle) {
  PlayerData saved;
  saved.tutorialComplete = 1;
  ASSERT_TRUE(savePlayerData(eng::Documents{docs.path()}, saved));
  // No behaviours: the road would print its tiles as the run starts.
  launch({});
  console();
  tapText("PLAY");
  EXPECT_EQ(console(), "Go Play!\nSIM ANALYTICS: \tGame Started\n");
  EXPECT_TRUE(app().scenes().isTransitioning());
  const eng::Ref<eng::Group> gameView = app().scenes().viewOf(kGameScene);
  ASSERT_TRUE(gameView);
  EXPECT_LT(gameView->alpha(), 1);
  EXPECT_TRUE(game().runObjectsExist());

  runFor(200);
  EXPECT_FALSE(app().scenes().isTransitioning());
  EXPECT_EQ(app().scenes().current(), kGameScene);
  EXPECT_FALSE(app().scenes().viewOf(kTitleScene));
  EXPECT_EQ(game().gameView, gameView);
}

}  // namespace
}  // namespace rw::test
