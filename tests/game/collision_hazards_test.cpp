#include <gtest/gtest.h>

#include <string>

#include "data/constants/constants.hpp"
#include "engine/clock.hpp"
#include "game/obstacle_support.hpp"
#include "src/game/behavior/obstacles_hit_shapes.hpp"

namespace rw::test {
namespace {

using HazardTest = ObstacleTest;

// A fallen tree whose crown only touches the car's side ends the run, once:
// from then on nothing overlaps the car any more.
TEST_F(HazardTest, ATreeTouchingEdgeToEdgeEndsTheRunOnce) {
  startAndStop();
  const eng::Bounds car = this->car().contentBounds();
  // The crown's left edge on the car's right edge, level with the car.
  const double left = kTreeHit.x - kTreeHit.width / 2;
  const eng::Ref<GameObject> tree = lend(ObstacleKind::trees, {car.xMax - left, car.centerY()});
  const eng::Bounds crown = tree->state.obstacles.collisionArea->contentBounds();
  ASSERT_EQ(crown.xMin, car.xMax);
  console();
  tick();
  EXPECT_TRUE(this->car().gameover);
  EXPECT_EQ(this->car().theReason, CrashReason::tree);
  ticks(10);
  EXPECT_EQ(count(console(), "Crashed: Tree"), 1);
}

// Nudged one unit away, it misses; hidden, it cannot be hit.
TEST_F(HazardTest, AClearOrHiddenTreeLetsTheCarPass) {
  startAndStop();
  const eng::Bounds car = this->car().contentBounds();
  const double left = kTreeHit.x - kTreeHit.width / 2;
  lend(ObstacleKind::trees, {car.xMax - left + 1, car.centerY()});
  const eng::Ref<GameObject> hidden = lend(ObstacleKind::trees, carCentre());
  hidden->hide();
  ticks(5);
  EXPECT_FALSE(this->car().gameover);
}

// Two hazards under the car in one frame: the first to update (streetlamps
// before trees) ends the run; the second finds no overlap.
TEST_F(HazardTest, OfTwoHazardsInOneFrameTheFirstToUpdateEndsTheRun) {
  startAndStop();
  lend(ObstacleKind::trees, carCentre());
  lend(ObstacleKind::streetlamps, carCentre());
  console();
  tick();
  EXPECT_EQ(car().theReason, CrashReason::streetlamp);
  ticks(3);
  const std::string out = console();
  EXPECT_EQ(count(out, "Crashed: Street Lamp"), 1);
  EXPECT_EQ(count(out, "Crashed: Tree"), 0);
}

struct LongFrame {
  const char* name;
  ObstacleKind kind;
  HitRect hit;
  CrashReason reason;
  // One frame this long carries the car at top speed from short of the hazard
  // to well past it.
  double frameMs;
};

class LongFrameTest : public ObstacleTest, public ::testing::WithParamInterface<LongFrame> {};

// However long the frame (a stall on the real clock, a long step on a
// virtual one), a hazard the car crosses in it ends the run.
TEST_P(LongFrameTest, AHazardCrossedInOneFrameEndsTheRun) {
  const LongFrame& c = GetParam();
  startAndStop();
  const eng::Bounds car = this->car().contentBounds();
  // The hit shape's bottom edge 40 units ahead of the car's front, in its lane.
  const double gap = 40;
  const double bottom = c.hit.y + c.hit.height / 2;
  lend(c.kind, {car.centerX() - c.hit.x, car.yMin - gap - bottom});
  const double crossing = gap + c.hit.height + car.height();
  ASSERT_GT(-kConstants.PLAYER_MAX_SPEED * c.frameMs / 1000, crossing + 100);
  this->car().move_vel_y = kConstants.PLAYER_MAX_SPEED;
  tick(c.frameMs);
  EXPECT_TRUE(this->car().gameover);
  EXPECT_EQ(this->car().theReason, c.reason);
}

const LongFrame kLongFrames[] = {
    {"tree_400ms", ObstacleKind::trees, kTreeHit, CrashReason::tree, 400},
    {"tree_1s", ObstacleKind::trees, kTreeHit, CrashReason::tree, 1000},
    {"streetlamp_300ms", ObstacleKind::streetlamps, kStreetlampHit, CrashReason::streetlamp, 300},
};
INSTANTIATE_TEST_SUITE_P(Hazards, LongFrameTest, ::testing::ValuesIn(kLongFrames),
                         [](const auto& c) { return std::string(c.param.name); });

class PuddleTest : public ObstacleTest {
 protected:
  // The car drives at that speed through a puddle lying ahead of it until it
  // is well past.
  eng::Ref<GameObject> driveThrough(double speed, bool hidden = false) {
    const eng::Vec2 c = carCentre();
    eng::Ref<GameObject> puddle = lend(ObstacleKind::puddles, {c.x, c.y - 400});
    if (hidden) puddle->hide();
    car().move_vel_y = speed;
    console();
    const double end = now() + 1000;
    while (now() < end) {
      tick();
      if (!car().gameover) car().move_vel_y = speed;
    }
    return puddle;
  }
};

// Too fast, the car spins out and the run ends as it leaves the puddle;
// slower, it only skids and drives on.
TEST_F(PuddleTest, APuddleCrashesACarFasterThan800AndSkidsASlowerOne) {
  startAndStop();
  const eng::Ref<GameObject> fast = driveThrough(-878.46);
  const std::string out = console();
  const std::size_t entered = out.find("Puddle Entered\nToo fast on puddle\n");
  const std::size_t exited = out.find("Puddle Exited\n");
  const std::size_t crashed = out.find("Crashed: Puddle");
  ASSERT_NE(entered, std::string::npos) << out;
  EXPECT_LT(entered, exited);
  EXPECT_LT(exited, crashed);
  EXPECT_NE(crashed, std::string::npos);
  EXPECT_TRUE(car().puddled);
  EXPECT_EQ(car().theReason, CrashReason::puddle);
  EXPECT_EQ(fast->state.obstacles.puddleStatus, PuddleStatus::disabled);
}

TEST_F(PuddleTest, AtBelow800TheCarOnlySkids) {
  startAndStop();
  driveThrough(-798.6);
  const std::string out = console();
  EXPECT_NE(out.find("Puddle Entered\nSpeed is OK for puddle drivin'\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Puddle Exited\n"), std::string::npos);
  EXPECT_FALSE(car().gameover);
  EXPECT_FALSE(car().puddled);
  EXPECT_EQ(car().proAnimate, "moving");
  EXPECT_TRUE(game().tires_1->isVisible());
}

// A hidden puddle is not on the road: the car passes it, however fast.
TEST_F(PuddleTest, AHiddenPuddleLetsTheCarBe) {
  startAndStop();
  const eng::Ref<GameObject> puddle = driveThrough(-1500, true);
  EXPECT_EQ(count(console(), "Puddle"), 0);
  EXPECT_FALSE(car().gameover);
  EXPECT_FALSE(car().puddled);
  EXPECT_EQ(puddle->state.obstacles.puddleStatus, PuddleStatus::waiting);
}

// The car crashes into a tree while still inside a puddle it entered too
// fast or slowly. The puddle then does nothing: no second crash, no change of
// reason or picture, no new crash sequence, and the crashed car is neither
// set moving nor shown with its tyres again.
struct PuddleEntry {
  const char* name;
  double speed;
};

class CrashInAPuddle : public PuddleTest, public testing::WithParamInterface<PuddleEntry> {};

TEST_P(CrashInAPuddle, OnceTheRunIsOverThePuddleDoesNothing) {
  context().appState.player_data->towTruckCount = 1;
  startAndStop();
  const eng::Ref<GameObject> puddle = lend(ObstacleKind::puddles, carCentre());
  car().move_vel_y = GetParam().speed;
  tick();
  ASSERT_EQ(puddle->state.obstacles.puddleStatus, PuddleStatus::enabled) << console();
  const eng::Ref<GameObject> tree = lend(ObstacleKind::trees, carCentre());
  console();
  tick();
  ASSERT_TRUE(car().gameover);
  const double crashedAt = game().gameOverTime;
  const eng::Ref<eng::Image> picture = car().state.player.failImg;
  ASSERT_NE(picture, nullptr);

  // Well inside the first 350 ms, after which the crash sequence brings the tyres back.
  ticks(10);
  const std::string out = console();
  EXPECT_EQ(count(out, "Crashed: "), 1) << out;
  EXPECT_EQ(count(out, "Crashed: Tree"), 1);
  EXPECT_EQ(count(out, "Puddle"), 0);
  EXPECT_EQ(car().theReason, CrashReason::tree);
  EXPECT_EQ(car().state.player.failImg, picture);
  EXPECT_EQ(picture->path(), "art/ui/fail_crash.png");
  EXPECT_EQ(game().gameOverTime, crashedAt);
  EXPECT_EQ(car().move_vel_y, 0);
  EXPECT_NE(car().proAnimate, "moving");
  EXPECT_NE(car().animation, "Car_Static");
  EXPECT_FALSE(game().tires_1->isVisible());

  // Nor does it end the run a tow truck continues, once the new road has
  // taken the puddle and the tree out of play.
  ASSERT_TRUE(driveUntil([this] { return game().tow_panel != nullptr; }, 300));
  puddle->hide();
  tree->hide();
  console();
  game().curState = RunState::startTowTruck;
  ASSERT_TRUE(driveUntil([this] { return game().curState == RunState::normal && !game().game_paused; }, 1200));
  ticks(60);
  EXPECT_FALSE(car().gameover);
  EXPECT_EQ(count(console(), "Crashed: "), 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, CrashInAPuddle,
                         testing::Values(PuddleEntry{"TooFast", -878.46}, PuddleEntry{"Slowly", -798.6}),
                         [](const testing::TestParamInfo<PuddleEntry>& entry) { return entry.param.name; });

}  // namespace
}  // namespace rw::test
