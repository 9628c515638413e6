/*
 * Plays input scripts against a running app, frame by frame, and checks what reaches the
 * listeners. The fixture writes a small picture, opens the app on that folder and records each
 * touch with the clock time at which it arrived. A step is carried out in the first frame at or
 * after its time, and the first frame comes one frame length after 0, so the expected times are
 * whole numbers of frames. The last test reads back the screenshot and the stage dump that a
 * script asks for.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display_support.hpp"
#include "engine/json.hpp"
#include "input_support.hpp"
#include "support/scratch_dir.hpp"

namespace eng::test {
namespace {

struct Seen {
  TouchPhase phase;
  double now;
  double x;
  double y;
};

class ScriptPlay : public InputTest {
 protected:
  void SetUp() override {
    writeSolidPng(folder.path() / "art/button.png", 40, 20, Color::rgba(200, 0, 0));
    open(640, 960, folder.path());
    input().touch().addAppListener([this](const TouchEvent& e) {
      seen.push_back({e.phase, app().clock().now(), e.x, e.y});
      return false;
    });
  }

  // The assert leaves only this helper, so after a bad script the test itself goes on, with
  // nothing to play.
  void play(const std::string& text) {
    auto parsed = parseInputScript(text);
    ASSERT_TRUE(std::holds_alternative<InputScript>(parsed)) << std::get<ScriptError>(parsed).message;
    input().playScript(std::get<InputScript>(std::move(parsed)));
  }

  void runFrames(int n) {
    for (int i = 0; i < n; ++i) app().tick();
  }

  test_support::ScratchDir folder;
  std::vector<Seen> seen;
};

TEST_F(ScriptPlay, TapIsBeganThenEndedOnTheNextFrameAtTheSamePoint) {
  // Frames fall at about 16.7, 33.3 and 50 ms, so a tap at 20 begins in the second and ends in the
  // third.
  play("at 20 tap 100 200\n");
  runFrames(4);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].phase, TouchPhase::began);
  EXPECT_NEAR(seen[0].now, 2 * kFrameMs, 1e-9);  // the first frame at or after 20 ms
  EXPECT_EQ(seen[1].phase, TouchPhase::ended);
  EXPECT_NEAR(seen[1].now, 3 * kFrameMs, 1e-9);
  EXPECT_EQ(seen[1].x, 100);
  EXPECT_EQ(seen[1].y, 200);
}

TEST_F(ScriptPlay, DragMovesOnEveryFrameAlongTheLine) {
  play("at 0 drag 0 10 100 60 100\n");
  runFrames(10);
  // Began at 16.7 ms; moves at 1 to 5 frames in; ended 100 ms after it began.
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen.front().phase, TouchPhase::began);
  EXPECT_EQ(seen.front().x, 0);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].phase, TouchPhase::moved);
    // The line covers 100 units in 100 ms, so x equals the ms since the touch began, while y goes
    // from 10 to 60 at half that speed.
    EXPECT_NEAR(seen[i].x, i * kFrameMs, 1e-6);
    EXPECT_NEAR(seen[i].y, 10 + i * kFrameMs / 2, 1e-6);
  }
  EXPECT_EQ(seen.back().phase, TouchPhase::ended);
  EXPECT_NEAR(seen.back().now, 7 * kFrameMs, 1e-6);
  EXPECT_EQ(seen.back().x, 100);
  EXPECT_EQ(seen.back().y, 60);
}

TEST_F(ScriptPlay, TapsOnImagesAndTextsFindTheTopmostVisibleOne) {
  Display& d = app().display();
  d.newImage("art/button.png", 0, 0);
  d.newImage("art/button.png", 100, 100);
  // This one and the one in the faded group are added later and so lie above the others; if hidden
  // ones counted, the tap would land on them.
  d.newImage("art/button.png", 300, 300)->setVisible(false);
  const Ref<Group> faded = d.newGroup();
  faded->setAlpha(0);
  d.newImage("art/button.png", 500, 500, faded.get());
  d.newText({.text = "PLAY", .left = 0, .top = 400});
  d.newText({.text = "PLAY AGAIN", .left = 0, .top = 600});
  play("at 0 tapimg art/button.png\nat 100 taptext PLAY\n");
  runFrames(10);
  ASSERT_EQ(seen.size(), 4u);
  // The middle of the 40 by 20 picture at 100, 100, which lies above the one at 0, 0.
  EXPECT_EQ(seen[0].x, 120);
  EXPECT_EQ(seen[0].y, 110);
  EXPECT_GT(seen[2].x, 0);
  EXPECT_GT(seen[2].y, 400);
  // "PLAY AGAIN" lies higher in the stage, at 600, so a tap here shows that the whole text has to
  // match.
  EXPECT_LT(seen[2].y, 500);
}

TEST_F(ScriptPlay, AStepThatCannotBeCarriedOutStopsTheRun) {
  play("at 0 tap 5 5\nat 50 taptext Nowhere\nat 60 tap 7 7\n");
  // Ten frames reach well past 60 ms, so the tap at 7, 7 would have been seen had the run gone on.
  runFrames(10);
  const auto error = input().scriptError();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->line, 2);
  EXPECT_EQ(error->message, "no visible text \"Nowhere\"");
  EXPECT_TRUE(app().isQuitting());
  EXPECT_EQ(seen.size(), 2u);  // the first tap only
}

TEST_F(ScriptPlay, KeysTiltAndNoticesGoThroughTheirListeners) {
  std::vector<std::string> log;
  input().keys().addListener([&](const KeyEvent& e) {
    log.push_back(e.phase == KeyPhase::down ? "back down" : "back up");
    // Returning true takes the key, and the app is still running at the end.
    return true;
  });
  input().systemNotices().addListener(
      [&](SystemNotice n) { log.push_back(n == SystemNotice::suspend ? "suspend" : "resume"); });
  std::vector<double> rates;
  input().tilt().addGyroscopeListener([&](const GyroscopeEvent& e) { rates.push_back(e.yRotation); });
  double gravity = 0;
  input().tilt().addAccelerometerListener([&](const AccelerometerEvent& e) { gravity = e.xGravity; });

  play("at 0 key back\nat 0 gyro 1.5\nat 30 accel -0.5\nat 40 suspend\nat 60 resume\nat 60 gyro 0\n");
  runFrames(6);
  EXPECT_EQ(log, (std::vector<std::string>{"back down", "back up", "suspend", "resume"}));
  EXPECT_FALSE(app().isQuitting());
  // Held from the first frame until the gyro line at 60 ms (the fourth frame).
  EXPECT_EQ(rates, (std::vector<double>{1.5, 1.5, 1.5, 0, 0, 0}));
  EXPECT_EQ(gravity, -0.5);
}

TEST_F(ScriptPlay, ShotAndDumpWriteWhatIsOnTheStage) {
  Display& d = app().display();
  d.setBackgroundColor(Color::rgba(0, 0, 90));
  const Ref<Group> panel = d.newGroup();
  panel->setAlpha(0.5);
  d.newImage("art/button.png", 10, 20, panel.get());
  // A hidden text is missing from the picture but still has its entry in the dump.
  d.newText({.text = "Score", .left = 0, .top = 100}, panel.get())->setVisible(false);
  const auto shot = folder.path() / "shot.png";
  const auto dump = folder.path() / "tree.json";
  play("at 0 shot " + shot.string() + "\nat 0 dump " + dump.string() + "\n");
  runFrames(1);

  const Picture picture(shot);
  ASSERT_TRUE(picture.loaded());
  // Half the red over the blue.
  const Color mixed = picture.at(30, 30);
  // The group's alpha of 0.5 gives 200 / 2 = 100 red and leaves 90 / 2 = 45 of the blue.
  EXPECT_NEAR(mixed.r, 100, 1);
  EXPECT_EQ(mixed.g, 0);
  EXPECT_NEAR(mixed.b, 45, 1);
  EXPECT_EQ(picture.at(300, 300), Color::rgba(0, 0, 90));

  std::ifstream in(dump);
  std::stringstream text;
  text << in.rdbuf();
  const auto tree = parseJson(text.str());
  ASSERT_TRUE(tree);
  EXPECT_EQ((*tree)["type"], "group");
  // After the (empty) group of scene views, which the app puts first.
  const auto& group = (*tree)["children"].at(1);
  EXPECT_EQ(group["alpha"], 0.5);
  const auto& image = group["children"].at(0);
  EXPECT_EQ(image["type"], "image");
  EXPECT_EQ(image["image"], "art/button.png");
  // The picture is 40 by 20, so from 10, 20 it reaches 50, 40.
  EXPECT_EQ(image["bounds"], (nlohmann::json{{"xMin", 10}, {"yMin", 20}, {"xMax", 50}, {"yMax", 40}}));
  EXPECT_EQ(image["visible"], true);
  const auto& label = group["children"].at(1);
  EXPECT_EQ(label["type"], "text");
  EXPECT_EQ(label["text"], "Score");
  EXPECT_EQ(label["visible"], false);
}

}  // namespace
}  // namespace eng::test
