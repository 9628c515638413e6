/*
 * Checks what a launch of the game leaves behind: the scene on show, the console text, the fonts,
 * the player record and the way from the title into play. The tests on GameApp share its app, its
 * docs folder and its console capture. A record the game is meant to load has to be saved into
 * docs before launch(). Time moves on only where a test asks for it, so what is checked right
 * after launch() or a tap is the state before runFor().
 */
#include <gtest/gtest.h>

#include "engine/display_support.hpp"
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
  // The space that ends the name is kept, so the line has a space and then the tab before 3.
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

  // A further second of play must add neither a second console line nor a second mix mode call.
  runFor(1000);
  EXPECT_EQ(console(), "Game is running.\n");
  EXPECT_EQ(context().appState.version, "v1.21");
  EXPECT_EQ(audio().callsOf<eng::audio_call::MixModeSet>().size(), 1u);
}

// The display face has no black weight of its own: it is emboldened, so it
// inks more of the screen than the same file drawn plain; names nobody
// registered fall back to the system face.
TEST_F(GameApp, StartUpGivesTheGameItsFontsFromItsOwnFolder) {
  launch();
  eng::Display& display = app().display();
  const eng::FontFace& black = display.fonts().faceFor("HelveticaNeueLTCom-BlkCn");
  EXPECT_EQ(black.file, "fonts/texgyreheroscn-bold.otf");
  EXPECT_TRUE(black.bold);
  EXPECT_EQ(display.fonts().defaultFile(), "fonts/DejaVuSans.ttf");
  // The same file under a second name, without the bold flag, so the two names differ only in the
  // emboldening.
  display.fonts().registerFont("plain condensed", black.file);

  const auto inkOf = [&](const char* font) {
    const eng::Ref<eng::Group> layer = display.newGroup();
    // Black over the whole content area hides the title, leaving the text as the only bright
    // pixels.
    display.newRect(0, 0, eng::kContentWidth, eng::kContentHeight, layer.get())
        ->setFillColor(eng::Color::rgba(0, 0, 0));
    eng::TextOptions o;
    o.text = "DRIVE AGAIN";
    o.font = font;
    o.fontSize = 60;
    o.left = 20;
    o.top = 20;
    const eng::Ref<eng::Text> text = display.newText(o, layer.get());
    const std::filesystem::path file = docs.path() / "ink.png";
    app().saveScreenshot(file.string());
    layer->removeSelf();
    const eng::test::Picture shot(file);
    int lit = 0;
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 640; ++x) lit += shot.at(x, y).r > 128;
    }
    return std::pair{lit, text->width()};
  };
  // At least a tenth more ink, in whole numbers: 5000 lit pixels plain would need more than 5500
  // here.
  EXPECT_GT(inkOf("HelveticaNeueLTCom-BlkCn").first, inkOf("plain condensed").first * 11 / 10);
  // Both the ink and the width have to match the system face.
  EXPECT_EQ(inkOf("no such font"), inkOf("native.systemFont"));
  EXPECT_NE(inkOf("HelveticaNeueLTCom-Roman").second, inkOf("native.systemFont").second);
}

TEST_F(GameApp, TheTitlePublishesTheRecordFromTheFileOrTheDefault) {
  PlayerData saved;
  saved.money = 1234;
  saved.tutorialComplete = 1;
  ASSERT_TRUE(PlayerDataFile{eng::Documents{docs.path()}}.save(saved));
  launch();
  EXPECT_EQ(context().appState.player_data, saved);
}

// No record is saved first, so the launch itself has to create the file.
TEST_F(GameApp, AFirstLaunchWritesTheDefaultRecordAndShowsTheVersion) {
  launch();
  EXPECT_EQ(context().appState.player_data, PlayerData{});
  EXPECT_TRUE(std::filesystem::exists(docs.path() / "player_data.txt"));
  EXPECT_TRUE(showsText("v1.21"));
  EXPECT_TRUE(showsImage(kPlayImage));
}

TEST_F(GameApp, PlayCrossFadesIntoTheGameSceneAndDropsTheTitle) {
  PlayerData saved;
  saved.tutorialComplete = 1;
  ASSERT_TRUE(PlayerDataFile{eng::Documents{docs.path()}}.save(saved));
  // No behaviours: the road would print its tiles as the run starts.
  launch({});
  // Reading the console empties it: the start-up line is dropped and the next read holds only what
  // the tap prints.
  console();
  tapImage(kPlayImage);
  EXPECT_EQ(console(), "Go Play!\nSIM ANALYTICS: \tGame Started\n");
  EXPECT_TRUE(app().scenes().isTransitioning());
  // Held past the fade, to check at the end that the game still uses this same view.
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
