/*
 * Plays whole runs headlessly and checks what suspends, the back key and scene changes do to a
 * run. Each test launches the app first, then taps through from the title to the game scene, since
 * the run's objects are built on the way there. System notices are followed by one tick, key
 * presses by none, and the checks then read the game's own state. The later tests follow the run's
 * objects from their build to their release, across a return to the title and an explicit
 * clean-up.
 */
#include <gtest/gtest.h>

#include "data/level_data/flood_drive_data.hpp"
#include "scenes/game_app_support.hpp"
#include "src/common/player_data_file.hpp"

namespace rw::test {
namespace {

using eng::SystemNotice;

TEST_F(GameApp, TheBackKeyIsLeftToThePlatformUntilTheAppWasSuspendedAndResumed) {
  launch();
  playToRun();
  // Nobody takes this press, so the app is marked as quitting, yet the ticks below still deliver
  // notices to the run.
  EXPECT_FALSE(pressBack());
  EXPECT_TRUE(app().isQuitting());
  EXPECT_FALSE(game().game_paused);

  notice(SystemNotice::suspend);
  notice(SystemNotice::resume);
  EXPECT_TRUE(game().game_paused);
  EXPECT_TRUE(pressBack());
  EXPECT_FALSE(game().game_paused);
  EXPECT_TRUE(pressBack());
  EXPECT_TRUE(game().game_paused);
  // The handler now installed takes the back key but lets other keys through.
  EXPECT_FALSE(input().keys().feed({eng::KeyPhase::down, SDL_SCANCODE_A}));
}

TEST_F(GameApp, SuspendPausesARunningRunAndLeavesAPausedOneAlone) {
  launch();
  playToRun();
  notice(SystemNotice::suspend);
  EXPECT_TRUE(game().game_paused);
  notice(SystemNotice::resume);
  EXPECT_TRUE(game().game_paused);
  // If suspend toggled the pause instead of setting it, this second one would set the run going
  // again.
  notice(SystemNotice::suspend);
  EXPECT_TRUE(game().game_paused);
}

TEST_F(GameApp, SeveralSuspendsAndResumesThenOneBackPressToggleThePauseOnce) {
  launch();
  playToRun();
  for (int i = 0; i < 3; ++i) {
    notice(SystemNotice::suspend);
    notice(SystemNotice::resume);
  }
  ASSERT_TRUE(game().game_paused);
  EXPECT_TRUE(pressBack());
  EXPECT_FALSE(game().game_paused);

  // One key handler all along: the scene's end leaves none behind.
  game().goBack();
  runFor(450);
  EXPECT_FALSE(pressBack());
}

TEST_F(GameApp, BackAtTheTitleNeitherSuspendNorBackReachTheRunController) {
  launch();
  playToRun();
  notice(SystemNotice::suspend);
  notice(SystemNotice::resume);
  game().goBack();
  runFor(450);
  ASSERT_EQ(app().scenes().current(), kTitleScene);
  EXPECT_FALSE(app().scenes().viewOf(kGameScene));

  // A run the handlers would act on, were they still installed.
  game().setView(eng::Group::create());
  game().initGame();
  EXPECT_FALSE(pressBack());
  notice(SystemNotice::suspend);
  EXPECT_FALSE(game().game_paused);
}

TEST_F(GameApp, EveryVisitToTheGameSceneBuildsANewRunAndTheTitleRereadsTheFile) {
  launch();
  playToRun();
  // Holding both references keeps the old objects allocated, so the new ones cannot share their
  // addresses and the comparisons below stay meaningful.
  const eng::Ref<eng::Group> firstView = game().gameView;
  const eng::Ref<GameObject> firstPlayer = game().player;

  PlayerData changed;
  changed.money = 77;
  changed.equipedVehic = "sedan";
  changed.vehicles = {{"minivan", true}, {"sedan", true}};
  // Written straight to the documents folder, behind the running app's back: its state can match
  // only by reading the file again.
  ASSERT_TRUE(PlayerDataFile{eng::Documents{docs.path()}}.save(changed));
  game().goBack();
  runFor(450);
  EXPECT_EQ(context().appState.player_data, changed);
  EXPECT_TRUE(firstPlayer->isReleased());

  playToRun();
  EXPECT_NE(game().gameView, firstView);
  ASSERT_TRUE(game().player);
  EXPECT_NE(game().player, firstPlayer);
  EXPECT_EQ(game().player->parent(), game().gamePlayerViewGroup);
  EXPECT_EQ(game().player->ride_name, "sedan");
  EXPECT_FALSE(game().game_paused);
}

TEST_F(GameApp, ARunStartsFromTheLevelsObjectsEachGivenThePlayer) {
  // No behaviours: the roadway would add the road world and sort the list.
  launch({});
  playToRun();
  std::vector<std::string> names;
  for (const eng::Ref<GameObject>& object : game().objects) {
    names.push_back(object->name.value_or(""));
    // The player is in the list too, so it must also refer to itself.
    EXPECT_EQ(object->player.lock(), game().player);
    EXPECT_EQ(object->game, &game());
    EXPECT_EQ(object->groupID, floodDriveData().id);
    EXPECT_EQ(object->parent(), object == game().roadway ? game().gameContentLayer : game().gamePlayerViewGroup);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"player", "tires_1", "smoke", "roadway"}));
  EXPECT_EQ(game().player->ride_name, "minivan");
  EXPECT_EQ(game().namedObjects.at("roadway"), game().roadway);
}

// Notes whether the run's objects exist as each object's first behaviour
// starts and ends.
class FlagProbe : public BhvrLibrary {
 public:
  FlagProbe() {
    BhvrDef def;
    // The callbacks capture this, so a copied probe would still write to the first one's list.
    def.init = [this](GameObject& o) { seen.push_back(o.game->runObjectsExist()); };
    def.cleanUp = def.init;
    define("simple_move", def);
  }
  std::vector<bool> seen;
};
const BhvrLibraryEntry kProbe[] = {{"basic", makeLibrary<FlagProbe>}};

TEST_F(GameApp, TheRunsObjectsAreGoneFromTheStartOfCleanUpThoughThePlayerIsKept) {
  launch(kProbe);
  playToRun();
  game().cleanUp();
  // A second clean-up must run no behaviour again, or more than four entries would be noted.
  game().cleanUp();

  const auto* probe = context().objBhvrMap.library<FlagProbe>("basic");
  // Two starts note true; both ends note false, so the flag drops before the first object is
  // cleaned up.
  ASSERT_NE(probe, nullptr);
  // Player and tyres each run simple_move.
  EXPECT_EQ(probe->seen, (std::vector<bool>{true, true, false, false}));
  ASSERT_TRUE(game().player);
  EXPECT_TRUE(game().player->isReleased());
  EXPECT_FALSE(game().runObjectsExist());

  // The player pointer is still set here, so a non-null player does not mean there is a run to
  // pause.
  notice(SystemNotice::suspend);
  EXPECT_FALSE(game().game_paused);
}

}  // namespace
}  // namespace rw::test
