#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/obstacle_support.hpp"

namespace rw::test {
namespace {

using PoolTest = ObstacleTest;

constexpr ObstacleKind kKinds[] = {ObstacleKind::coins,   ObstacleKind::trees,   ObstacleKind::streetlamps,
                                   ObstacleKind::trashes, ObstacleKind::dumpers, ObstacleKind::puddles};

std::vector<std::string> namesOf(const PoolQueue<eng::Ref<GameObject>>& queue) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < queue.size(); ++i) names.push_back(queue.at(i)->name.value_or("?"));
  return names;
}

// Every obstacle of the run exists from its start, hidden, in the content
// layer among the run's objects, named and queued in creation order.
TEST_F(PoolTest, TheRunStartsWithEveryObstacleBuiltHiddenAndQueuedInOrder) {
  startRun();
  struct Expected {
    ObstacleKind kind;
    int count;
    const char* first;
    const char* last;
  };
  const Expected table[] = {{ObstacleKind::coins, 21, "coin_1", "coin_21"},
                            {ObstacleKind::trees, 6, "tree_1", "tree_6"},
                            {ObstacleKind::streetlamps, 6, "streetlamp_1", "streetlamp_6"},
                            {ObstacleKind::trashes, 9, "trash_1", "trash_9"},
                            {ObstacleKind::dumpers, 6, "dumper_1", "dumper_6"},
                            {ObstacleKind::puddles, 12, "puddle_1", "puddle_12"}};
  std::size_t total = 0;
  for (const Expected& e : table) {
    SCOPED_TRACE(obstacleKindName(e.kind));
    const auto& queue = obstaclePool().freeObstacles(e.kind);
    ASSERT_EQ(queue.size(), std::size_t(e.count));
    EXPECT_EQ(namesOf(queue).front(), e.first);
    EXPECT_EQ(namesOf(queue).back(), e.last);
    for (std::size_t i = 0; i < queue.size(); ++i) {
      const GameObject& obj = *queue.at(i);
      EXPECT_FALSE(obj.isVisible());
      EXPECT_EQ(obj.obstacleType, std::string(obstacleKindName(e.kind)));
      EXPECT_EQ(obj.parent(), game().gameContentLayer);
      EXPECT_EQ(game().namedObjects.count(*obj.name), 1u);
    }
    total += queue.size();
  }
  EXPECT_EQ(total, 60u);
  // The pooled objects were initialised with the run: the drains' init
  // opened the streak at 0, the coins have their hit circle.
  EXPECT_EQ(game().planetcaptain, 0);
  EXPECT_TRUE(obstaclePool().freeObstacles(ObstacleKind::coins).at(0)->state.obstacles.collisionArea);
}

// First in, first out; an empty queue gives nothing and hints nothing; the
// hazards hint as they are handed out.
TEST_F(PoolTest, RequestsTakeTheFrontReturnsGoToTheBackAndHazardsHint) {
  startRun();
  for (ObstacleKind kind : kKinds) {
    SCOPED_TRACE(obstacleKindName(kind));
    game().message.reset();
    const auto& queue = obstaclePool().freeObstacles(kind);
    const std::vector<std::string> before = namesOf(queue);
    const eng::Ref<GameObject> first = obstaclePool().requestObstacle(kind);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, before.front());

    const std::map<ObstacleKind, std::optional<std::string>> hints = {
        {ObstacleKind::coins, std::nullopt},
        {ObstacleKind::trashes, std::nullopt},
        {ObstacleKind::dumpers, "Watch out for illegal dumping!"},
        {ObstacleKind::puddles, "Steer clear or slow down for puddles!"},
        {ObstacleKind::trees, "Watch out for fallen trees that block the road!"},
        {ObstacleKind::streetlamps, "Looks like some streetlamps have fallen."}};
    EXPECT_EQ(game().message, hints.at(kind));

    // Collected, so its return hints nothing; it comes out again last.
    first->state.obstacles.collected = true;
    game().message.reset();
    obstaclePool().returnObstacle(first);
    EXPECT_FALSE(game().message);
    std::vector<std::string> after(before.begin() + 1, before.end());
    after.push_back(before.front());
    EXPECT_EQ(namesOf(queue), after);

    std::vector<eng::Ref<GameObject>> all;
    while (eng::Ref<GameObject> obj = obstaclePool().requestObstacle(kind)) all.push_back(obj);
    EXPECT_EQ(all.size(), before.size());
    game().message.reset();
    EXPECT_FALSE(obstaclePool().requestObstacle(kind));
    EXPECT_FALSE(game().message);
  }
}

// A drain handed back uncleared ends the streak and hints at it; a dumper
// handed back unreported hints. Cleared and reported ones change nothing.
TEST_F(PoolTest, ReturnsOfUnclearedDrainsAndUnreportedDumpersHint) {
  startRun();
  const eng::Ref<GameObject> drain = obstaclePool().requestObstacle(ObstacleKind::trashes);
  const eng::Ref<GameObject> dumper = obstaclePool().requestObstacle(ObstacleKind::dumpers);

  game().planetcaptain = 7;
  drain->state.obstacles.collected = true;
  game().message.reset();
  obstaclePool().returnObstacle(drain);
  EXPECT_EQ(game().planetcaptain, 7);
  EXPECT_FALSE(game().message);

  obstaclePool().requestObstacle(ObstacleKind::trashes);
  const eng::Ref<GameObject> uncleared = obstaclePool().requestObstacle(ObstacleKind::trashes);
  uncleared->state.obstacles.collected = false;
  obstaclePool().returnObstacle(uncleared);
  EXPECT_EQ(game().planetcaptain, 0);
  EXPECT_EQ(game().message, "Don't forget to clear drains blocked by trash.");

  dumper->state.obstacles.collected = false;
  obstaclePool().returnObstacle(dumper);
  EXPECT_EQ(game().message, "You failed to report the dumper.");
  EXPECT_EQ(obstaclePool().freeObstacles(ObstacleKind::dumpers).size(), 6u);
}

// The decoration pool: 54 pictures hidden in the decoration layer; the
// lamp posts are made though only some layouts use them.
TEST_F(PoolTest, TheDecorationPoolMakesEveryPictureHiddenInTheDecorationLayer) {
  startRun();
  const std::pair<DecorationKind, std::size_t> table[] = {
      {DecorationKind::billboards, 8}, {DecorationKind::buildings, 6},     {DecorationKind::fountains, 8},
      {DecorationKind::paloTrees, 8},  {DecorationKind::standingTrees, 8}, {DecorationKind::rocks, 8},
      {DecorationKind::lampPost, 8}};
  for (const auto& [kind, n] : table) {
    SCOPED_TRACE(decorationKindName(kind));
    const auto& queue = decorationPool().freeDecorations(kind);
    ASSERT_EQ(queue.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_FALSE(queue.at(i).image->isVisible());
      EXPECT_EQ(queue.at(i).image->parent(), game().gameDecorationLayer);
      EXPECT_EQ(queue.at(i).decorationType, kind);
    }
  }
  const auto& buildings = decorationPool().freeDecorations(DecorationKind::buildings);
  EXPECT_EQ(buildings.at(0).image->width(), 328);
  EXPECT_EQ(buildings.at(5).image->width(), 340);
}

}  // namespace
}  // namespace rw::test
