#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/obstacle_support.hpp"
#include "src/game/behavior/fd_roadway.hpp"

namespace rw::test {
namespace {

class PlacementTest : public ObstacleTest {
 protected:
  // A straight tile from the tile pool, centred at (x, y), off the road.
  GameObject& straight(TileType type, double x, double y, int difficulty = 1) {
    auto* road = context().objBhvrMap.library<FdRoadwayLibrary>(FdRoadwayLibrary::kType);
    eng::Ref<GameObject> tile = road->tileManager().requestRoadTile(type);
    EXPECT_TRUE(tile);
    tile->setPosition(x, y);
    tile->difficulty = difficulty;
    tiles_.push_back(tile);
    return *tile;
  }
  static std::vector<const GameObject*> placedOf(const GameObject& tile, ObstacleKind kind) {
    std::vector<const GameObject*> out;
    for (const auto& obj : tile.state.obstacles.obstacles) {
      if (obj->obstacleType == std::string(obstacleKindName(kind))) out.push_back(obj.get());
    }
    return out;
  }
  std::size_t freeCount(ObstacleKind kind) { return obstaclePool().freeObstacles(kind).size(); }

 private:
  std::vector<eng::Ref<GameObject>> tiles_;
};

// Level 1's third layout wants 8 coins; three tiles of it ask 24 of the 21:
// the third gets its first five, the rest of its layout all the same.
TEST_F(PlacementTest, APoolRunDryOnlySkipsTheLastRequests) {
  startRun();
  const double ys[] = {0, -1024, -2048};
  std::vector<GameObject*> three;
  for (double y : ys) {
    three.push_back(&straight(TileType::type7Tiles_west, 3000, y));
    obstacles().addObstacles(*three.back(), 3, 1);
  }
  EXPECT_EQ(placedOf(*three[0], ObstacleKind::coins).size(), 8u);
  EXPECT_EQ(placedOf(*three[1], ObstacleKind::coins).size(), 8u);
  const auto coins = placedOf(*three[2], ObstacleKind::coins);
  ASSERT_EQ(coins.size(), 5u);
  // West-east: the offsets swapped.
  const eng::Vec2 firstFive[] = {{-100, 400}, {-100, 300}, {-100, 200}, {0, 100}, {0, 0}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(coins[i]->x(), 3000 + firstFive[i].y);
    EXPECT_EQ(coins[i]->y(), -2048 + firstFive[i].x);
  }
  EXPECT_EQ(freeCount(ObstacleKind::coins), 0u);
  for (ObstacleKind kind :
       {ObstacleKind::puddles, ObstacleKind::trashes, ObstacleKind::trees, ObstacleKind::streetlamps}) {
    EXPECT_EQ(placedOf(*three[2], kind).size(), 1u) << obstacleKindName(kind);
  }
}

// Every placed obstacle stands as the rules of its kind say and is in play;
// pictures show. Seven palm trees leave one for a second tile.
TEST_F(PlacementTest, LayoutOneOnAnEastTileStandsItsObstaclesAndPictures) {
  startRun();
  GameObject& tile = straight(TileType::type7Tiles_east, 1000, -5000);
  game().message.reset();
  obstacles().addObstacles(tile, 1, 1);
  EXPECT_EQ(game().message, "Watch out for illegal dumping!");

  const GameObject& dumper = *placedOf(tile, ObstacleKind::dumpers).at(0);
  EXPECT_EQ(dumper.x(), 1000 - 390);
  EXPECT_EQ(dumper.y(), -5000 + 104);
  EXPECT_EQ(dumper.rotation(), -90);
  EXPECT_EQ(dumper.xScale(), -1);
  for (const auto& obj : tile.state.obstacles.obstacles) {
    EXPECT_TRUE(obj->isVisible()) << *obj->name;
    EXPECT_EQ(obj->alpha(), 1) << *obj->name;
  }
  for (const GameObject* coin : placedOf(tile, ObstacleKind::coins)) EXPECT_EQ(coin->rotation(), 90);
  // Seven palm trees, two rocks and a building, each with a quarter turn more.
  ASSERT_EQ(tile.state.obstacles.decorations.size(), 10u);
  for (const Decoration& d : tile.state.obstacles.decorations) {
    EXPECT_TRUE(d.image->isVisible());
    EXPECT_EQ(d.image->rotation(), d.decorationType == DecorationKind::buildings ? 270 : 90);
  }

  GameObject& second = straight(TileType::type7Tiles_east, 1000, -6024);
  obstacles().addObstacles(second, 1, 1);
  const auto& pictures = second.state.obstacles.decorations;
  EXPECT_EQ(std::count_if(pictures.begin(), pictures.end(),
                          [](const Decoration& d) { return d.decorationType == DecorationKind::paloTrees; }),
            1);
}

// A tile draws among the layouts of its own level.
TEST_F(PlacementTest, TheTilesLevelPicksTheListItDrawsFrom) {
  startRun();
  test_support::ScriptedRandom& random = script({2});
  GameObject& tile = straight(TileType::type2Tiles_north, 320, -8000, 6);
  rw::addObstacles(tile);
  EXPECT_EQ(random.calls(), (std::vector<std::pair<int, int>>{{1, 4}}));
  EXPECT_FALSE(tile.state.obstacles.obstacles.empty());
}

// What a tile placed goes back last first, hidden; a second removal finds
// nothing. Collected coins go back too.
TEST_F(PlacementTest, RemovalHidesAndReturnsInReverseOrderOnce) {
  startRun();
  GameObject& tile = straight(TileType::type2Tiles_south, 320, -8000);
  obstacles().addObstacles(tile, 3, 1);
  std::vector<std::string> coinsPlaced;
  for (const GameObject* coin : placedOf(tile, ObstacleKind::coins)) coinsPlaced.push_back(*coin->name);
  const std::vector<Decoration> pictures(tile.state.obstacles.decorations.begin(),
                                         tile.state.obstacles.decorations.end());
  std::vector<eng::Ref<GameObject>> placed(tile.state.obstacles.obstacles.begin(),
                                           tile.state.obstacles.obstacles.end());
  placed.front()->state.obstacles.collected = true;

  obstacles().removeObstacles(tile);
  EXPECT_TRUE(tile.state.obstacles.obstacles.empty());
  EXPECT_TRUE(tile.state.obstacles.decorations.empty());
  for (const auto& obj : placed) EXPECT_FALSE(obj->isVisible()) << *obj->name;
  for (const Decoration& d : pictures) EXPECT_FALSE(d.image->isVisible());
  const auto& free = obstaclePool().freeObstacles(ObstacleKind::coins);
  ASSERT_EQ(free.size(), 21u);
  std::vector<std::string> returned;
  for (std::size_t i = free.size() - coinsPlaced.size(); i < free.size(); ++i) returned.push_back(*free.at(i)->name);
  std::reverse(coinsPlaced.begin(), coinsPlaced.end());
  EXPECT_EQ(returned, coinsPlaced);

  game().message.reset();
  obstacles().removeObstacles(tile);
  EXPECT_FALSE(game().message);
  EXPECT_EQ(free.size(), 21u);
  EXPECT_EQ(freeCount(ObstacleKind::trashes), 9u);
}

// Recycling a tile with an uncleared drain and an unreported dumper raises
// both hints; the one set last (the drain's: it was placed first) is the one
// the next frame hands to the message widget.
TEST_F(PlacementTest, OfTheHintsSetBeforeAFrameOnlyTheLastReachesTheWidget) {
  startAndStop();
  // The widget takes a hint no sooner than 6 s after the car set off.
  while (now() < 3500 + MessageWidget::messageDelay + 100) tick();
  GameObject& tile = straight(TileType::type2Tiles_south, 320, -8000);
  obstacles().addObstacles(tile, 1, 1);
  obstacles().removeObstacles(tile);
  EXPECT_EQ(game().message, "Don't forget to clear drains blocked by trash.");
  tick();
  EXPECT_FALSE(game().message);
  EXPECT_EQ(game().message_widget->messagesDisplayed(),
            std::vector<std::string>{"Don't forget to clear drains blocked by trash."});
}

}  // namespace
}  // namespace rw::test
