#include <gtest/gtest.h>

#include <algorithm>

#include "game/road_support.hpp"

namespace rw::test {
namespace {

using enum TileType;

// The draws among a side list of that length; straights also draw their
// obstacle layout, from a shorter list.
std::vector<std::pair<int, int>> drawsFrom(const test_support::ScriptedRandom& random, int length) {
  std::vector<std::pair<int, int>> draws;
  for (const auto& call : random.calls()) {
    if (call == std::pair<int, int>{1, length}) draws.push_back(call);
  }
  return draws;
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(RoadTest, ARunStartsWithTheStartTileAndTwoStraightsWithoutDrawing) {
  launch();
  const test_support::ScriptedRandom& random = script({});
  startRun();

  EXPECT_EQ(typesInPlay(), (std::vector<TileType>{type1Tiles_south, type2Tiles_south, type2Tiles_south}));
  const std::vector<eng::Vec2> centres = {{320, 512}, {320, -512}, {320, -1536}};
  ASSERT_EQ(stream().tileLocations.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(stream().tileLocations[i].x, centres[i].x);
    EXPECT_EQ(stream().tileLocations[i].y, centres[i].y);
    EXPECT_EQ(stream().objects[i]->x(), centres[i].x);
    EXPECT_EQ(stream().objects[i]->y(), centres[i].y);
    EXPECT_TRUE(stream().objects[i]->isVisible());
  }
  EXPECT_EQ(stream().numTilesUsed, 3);
  EXPECT_EQ(stream().numTurnsUsed, 0);
  EXPECT_EQ(stream().roadInDirection, Side::south);
  EXPECT_TRUE(random.calls().empty());

  const eng::Ref<eng::Image>& line = stream().objects[0]->state.roadBehavior.startLineImg;
  ASSERT_TRUE(line);
  EXPECT_EQ(line->parent(), game().gameContentLayer);
  const eng::Bounds lineBox = line->contentBounds();
  EXPECT_EQ(lineBox.centerX(), 320);
  EXPECT_EQ(lineBox.centerY(), 1012);
  EXPECT_EQ(lineBox.width(), 1024);
  EXPECT_EQ(lineBox.height(), 328);

  const std::string out = console();
  EXPECT_NE(out.find("Total: 1, turns: 0\nTotal: 2, turns: 0\nTotal: 3, turns: 0\n"), std::string::npos);
  EXPECT_EQ(out.find("SIM ANALYTICS"), std::string::npos);

  // DRIVE AGAIN: the old road stops and a new one starts from level 1 with fresh pools.
  const eng::Ref<GameObject> oldRoadway = game().roadway;
  const eng::Ref<GameObject> oldStart = stream().objects[0];
  driveUntil([this] { return now() >= 3600; });
  game().gameDifficulty = 4;
  game().reset();
  EXPECT_TRUE(oldRoadway->isReleased());
  EXPECT_TRUE(oldRoadway->state.fd_roadway.objects.empty());
  EXPECT_NE(game().roadway, oldRoadway);
  EXPECT_EQ(typesInPlay(), (std::vector<TileType>{type1Tiles_south, type2Tiles_south, type2Tiles_south}));
  EXPECT_NE(stream().objects[0], oldStart);
  EXPECT_EQ(stream().difficulty, 1);
}

// Level 1: two corners per window. Draws stop once they are spent, and the
// seventeenth tile opens a new window that may turn again.
TEST_F(RoadTest, TheTurnBudgetHoldsOverAWindowOfSixteenTiles) {
  launch();
  const test_support::ScriptedRandom& random = script({6, 1, 6, 6});
  startDriving();
  console();
  ASSERT_TRUE(driveUntil([this] { return laid.size() == 13; }));
  EXPECT_EQ(stream().numTilesUsed, 16);
  EXPECT_EQ(stream().numTurnsUsed, 2);
  std::vector<TileType> window = {type3Tiles_west, type7Tiles_west, type4Tiles_north};
  window.resize(13, type2Tiles_north);
  EXPECT_EQ(laid, window);
  EXPECT_EQ(drawsFrom(random, 7), (std::vector<std::pair<int, int>>(3, {1, 7})));
  EXPECT_EQ(count(console(), "16 road tiles - reset counter"), 0);

  ASSERT_TRUE(driveUntil([this] { return laid.size() == 14; }));
  EXPECT_EQ(laid.back(), type5Tiles_west);
  EXPECT_EQ(drawsFrom(random, 7).size(), 4u);
  EXPECT_EQ(stream().numTilesUsed, 1);
  EXPECT_EQ(stream().numTurnsUsed, 1);
  const std::string out = console();
  EXPECT_NE(out.find("16 road tiles - reset counter\nTotal: 1, turns: 1\n"), std::string::npos) << out;
}

// A rise in level restarts the window at once, even on a full one, and is
// logged with the tile that follows it.
TEST_F(RoadTest, ALevelChangeRestartsTheWindowAndIsLoggedOnce) {
  launch();
  const test_support::ScriptedRandom& random = script({1});
  startDriving();
  ASSERT_TRUE(driveUntil([this] { return stream().numTilesUsed == 16; }));
  console();
  const std::size_t draws = drawsFrom(random, 7).size();
  game().gameDifficulty = 2;
  ASSERT_TRUE(driveUntil([this] { return stream().numTilesUsed == 1; }));
  const std::string out = console();
  const std::string plus(25, '+');
  EXPECT_NE(out.find(plus + "\nNew difficulty: 2\nResetting turn counter...\n" + plus + "\n"), std::string::npos);
  EXPECT_EQ(count(out, "SIM ANALYTICS: \tDifficulty Reached: 2\n"), 1);
  EXPECT_EQ(count(out, "16 road tiles"), 0);
  EXPECT_EQ(drawsFrom(random, 7).size(), draws);
  EXPECT_EQ(drawsFrom(random, 10).size(), 1u);
  EXPECT_EQ(stream().objects.back()->difficulty, 2);

  ASSERT_TRUE(driveUntil([this] { return stream().numTilesUsed == 2; }));
  EXPECT_EQ(count(console(), "Difficulty Reached"), 0);
}

// A tile goes once its top edge reaches the bottom of the visible screen:
// 960 plus the letterbox margin.
TEST_F(RoadTest, ATileIsRetiredWhenItsTopEdgeReachesTheBottomOfTheVisibleScreen) {
  struct Case {
    int margin;
    double threshold;
  };
  for (const Case c : {Case{0, 960}, Case{44, 1004}}) {
    SCOPED_TRACE(c.margin);
    launch(960 + 2 * c.margin);
    script({});
    startRun();
    const eng::Ref<GameObject> start = stream().objects[0];
    const eng::Ref<eng::Image> line = start->state.roadBehavior.startLineImg;
    // The start tile's top edge lies at the camera's y until the run drives.
    game().gameView->setY(c.threshold - 0.5);
    tick();
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(stream().isDeleting);

    game().gameView->setY(c.threshold);
    tick();
    EXPECT_FALSE(start->isVisible());
    EXPECT_FALSE(line->isVisible());
    EXPECT_TRUE(stream().isDeleting);
    EXPECT_EQ(stream().objects.size(), 3u);

    tick();
    EXPECT_FALSE(stream().isDeleting);
    EXPECT_EQ(typesInPlay(), (std::vector<TileType>{type2Tiles_south, type2Tiles_south, type2Tiles_south}));
    EXPECT_EQ(stream().tileLocations.back().y, -2560);
    EXPECT_EQ(pool().freeTiles(type1Tiles_south), std::vector<eng::Ref<GameObject>>{start});
    EXPECT_FALSE(line->isVisible());
  }
}

// Cannot happen with the pool's counts: should a queue be empty, the side's
// straight is laid instead and the road goes on.
TEST_F(RoadTest, AnEmptyQueueGivesTheStraightOfThatSide) {
  launch();
  script({6, 1});
  startDriving();
  const eng::Ref<GameObject> taken[] = {pool().requestRoadTile(type3Tiles_west),
                                        pool().requestRoadTile(type3Tiles_west)};
  console();
  ASSERT_TRUE(driveUntil([this] { return laid.size() == 2; }));
  EXPECT_EQ(laid, (std::vector<TileType>{type2Tiles_south, type2Tiles_south}));
  EXPECT_NE(console().find("No free type3Tiles_west tile: laying type2Tiles_south\nTotal: 4, turns: 0\n"),
            std::string::npos);
  EXPECT_EQ(stream().numTurnsUsed, 0);
  EXPECT_EQ(stream().tileLocations.back().y, -3584);
  for (const auto& tile : taken) EXPECT_FALSE(tile->isVisible());
}

}  // namespace
}  // namespace rw::test
