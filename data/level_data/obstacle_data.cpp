#include "data/level_data/obstacle_data.hpp"

#include <algorithm>
#include <cstddef>

namespace rw {
namespace {

using K = LayoutKind;

Placement at(double x, double y) { return {x, y, std::nullopt, std::nullopt, std::nullopt}; }
Placement turned(double x, double y, double rotation) { return {x, y, rotation, std::nullopt, std::nullopt}; }
Placement facing(double x, double y, double xScale) { return {x, y, std::nullopt, xScale, std::nullopt}; }

// A fallen tree or streetlamp lies with its foot on the roadside and its top
// across one lane; facing() with -1 lies it from the west side.
Placement fromWest(double x, double y) { return facing(x, y, -1); }
Placement fromEast(double x, double y) { return facing(x, y, 1); }

// A line of coins along the road, every 100 units, from y0 toward the north.
std::vector<Placement> coinLine(double x, double y0, int count) {
  std::vector<Placement> coins;
  coins.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) coins.push_back(at(x, y0 - 100.0 * i));
  return coins;
}

// Level 1: the road's first impression. Three layouts, one hazard at most
// worth fearing in each (layout 2's streetlamp, layout 3's tree), and coin
// lines that teach steering. The three entries the tables leave open are set
// out by the rules of their kinds: fallen streetlamps, billboards (layouts 2
// and 3 each show one, so the hot-dog and Crooner billboards come round
// within the first few straights) and lamp posts from their own pool.
ObstacleLevel level1() {
  ObstacleLevel level;
  level.straight = {
      {
          {K::trash, {fromEast(178, 80)}},
          {K::dumper, {fromEast(104, -390)}},
          {K::coins, coinLine(-100, 200, 6)},
          {K::paloTrees,
           {turned(-270, 300, 0), turned(-280, 150, 0), turned(-260, -130, 0), turned(-260, -180, 0),
            turned(-260, 410, 0), turned(270, 410, 0), turned(270, 380, 0)}},
          {K::buildings, {turned(390, -50, 180)}},
          {K::rocks, {turned(-300, -10, 0), turned(280, 285, 0)}},
      },
      {
          {K::trash, {fromWest(-178, 220)}},
          {K::coins, {at(100, 200), at(100, 100), at(100, 0), at(100, -100), at(0, -200), at(0, -300)}},
          {K::standingTrees,
           {turned(270, 250, 180), turned(-270, -90, 180), turned(-260, -390, 180), turned(270, -260, 180),
            turned(290, 410, 180)}},
          {K::rocks, {turned(-270, 400, 180)}},
          {K::streetlamp, {fromWest(-150, 0)}},
          {K::billboards, {turned(320, 250, 0)}},
          {K::lampPost, {at(190, 370), fromWest(-190, -290)}},
      },
      {
          {K::puddle, {at(100, 300)}},
          {K::trash, {fromEast(178, 60)}},
          {K::tree, {fromWest(-200, -325)}},
          {K::coins,
           {at(-100, 400), at(-100, 300), at(-100, 200), at(0, 100), at(0, 0), at(100, -100), at(100, -200),
            at(100, -300)}},
          {K::rocks, {turned(280, -250, 180), turned(250, -400, 90)}},
          {K::streetlamp, {fromEast(300, 65)}},
          {K::billboards, {turned(-300, -300, 180)}},
          {K::lampPost, {turned(290, -90, 0)}},
      },
  };
  return level;
}

// Levels 2 to 6 share one vocabulary, so that what a player learns on one
// level holds on the next:
// - A fallen tree with its foot on the verge (x ±200) closes one lane and
//   leaves the middle of the road; a streetlamp (x ±150) or a tree lying
//   further in (x ±110) leaves only the far lane. From level 5 the car meets
//   puddles faster than 800 units a second, where they crash it: they become
//   hazards of their own, always beside an open lane.
// - Coins run in lines along the open lane, never over a hit area, so
//   following them is always safe; where the hazards make the car change
//   lanes, the line changes with it.
// - Drains sit in the gutters (x ±178) and dumpers on the verges; a tap pays
//   by distance, so they stand ahead of the car.
// - Billboards stand on the verges within reach of a finger (|x| about 300,
//   half on the screen), in at least half of each level's layouts, so the
//   hot-dog and Crooner billboards come round on every level.
// - A layout never asks more than a third of a pool (7 coins, 2 trees, 2
//   streetlamps, 3 drains, 2 dumpers, 4 puddles, 2 of each picture), so past
//   level 1 no tile of three finds a pool dry.
// - A tile may be driven either way and mirrored (the heading decides), and
//   any layout may follow any other: every pair must leave the car a line
//   through, from anywhere on the road, at the fastest its level is driven
//   (the next level's speed-up finds two of its tiles still ahead; level 6
//   reaches 1500) and with the slower tilt's slide. obstacle_data_test drives
//   every pair that way.
// Difficulty rises with the hazards per tile (on average 1, 1.75, 2.25, 2.75
// and 4 from level 2 to 6) and with the speed, which leaves less road for the
// same move. Up to level 5 a tile may make the car change lanes once; at
// level 6 each tile keeps it to one side or one line, and the change comes
// between tiles, where the road is clear the longest.

// One hazard a tile: a first look at each kind.
ObstacleLevel level2() {
  ObstacleLevel level;
  level.straight = {
      {
          {K::tree, {fromEast(200, -120)}},
          {K::coins, coinLine(-80, 330, 7)},
          {K::trash, {fromEast(178, 300)}},
          {K::billboards, {turned(300, 360, 0)}},
          {K::paloTrees, {turned(-290, 250, 0), turned(-280, -330, 0)}},
          {K::rocks, {turned(300, -420, 0)}},
      },
      {
          {K::streetlamp, {fromWest(-150, 120)}},
          {K::puddle, {at(-100, -260)}},
          {K::coins, coinLine(90, 400, 7)},
          {K::dumper, {fromWest(-150, -400)}},
          {K::billboards, {turned(-300, 300, 0)}},
          {K::standingTrees, {turned(290, 150, 0), turned(280, -300, 0)}},
          {K::rocks, {turned(-290, -100, 0)}},
      },
      {
          {K::tree, {fromWest(-200, 0)}},
          {K::puddle, {at(100, 250), at(-110, -300)}},
          {K::coins, coinLine(-20, 300, 6)},
          {K::trash, {fromWest(-178, 300), fromEast(178, -200)}},
          {K::billboards, {turned(310, -80, 0)}},
          {K::buildings, {turned(-390, -350, 0)}},
          {K::paloTrees, {turned(300, 350, 0)}},
      },
      {
          {K::streetlamp, {fromEast(150, -200)}},
          {K::dumper, {fromEast(150, 0)}},
          {K::trash, {fromWest(-178, 150)}},
          {K::coins, coinLine(-90, 300, 7)},
          {K::billboards, {turned(-300, -250, 0), turned(300, 380, 0)}},
          {K::fountains, {turned(-330, 300, 0)}},
          {K::rocks, {turned(290, -400, 0)}},
      },
  };
  return level;
}

// Two hazards a tile, or one lying deep: one line threads both, or the car
// changes lanes with room to spare.
ObstacleLevel level3() {
  ObstacleLevel level;
  level.straight = {
      {
          {K::tree, {fromEast(200, 250), fromWest(-200, -250)}},
          {K::puddle, {at(100, -30)}},
          {K::coins, coinLine(0, 400, 7)},
          {K::trash, {fromEast(178, -400)}},
          {K::billboards, {turned(-300, 380, 0)}},
          {K::paloTrees, {turned(300, -100, 0), turned(-290, 100, 0)}},
      },
      {
          {K::streetlamp, {fromWest(-150, 250), fromEast(150, -250)}},
          {K::coins, {at(80, 400), at(80, 300), at(80, 200), at(0, 50), at(-80, -100), at(-80, -220), at(-80, -340)}},
          {K::dumper, {fromWest(-160, 420)}},
          {K::trash, {fromEast(178, 0)}},
          {K::billboards, {turned(310, -380, 0)}},
          {K::standingTrees, {turned(-290, -380, 0), turned(290, 380, 0)}},
      },
      {
          {K::tree, {fromEast(110, 0)}},
          {K::puddle, {at(100, 300), at(100, -300)}},
          {K::coins, coinLine(-90, 300, 7)},
          {K::trash, {fromWest(-178, 380), fromWest(-178, -380)}},
          {K::billboards, {turned(-300, 120, 0)}},
          {K::rocks, {turned(300, 0, 0)}},
      },
      {
          {K::tree, {fromWest(-200, 300)}},
          {K::streetlamp, {fromEast(150, -200)}},
          {K::dumper, {fromEast(160, -420)}},
          {K::coins, {at(60, 400), at(60, 300), at(60, 200), at(-10, 50), at(-80, -100), at(-80, -250), at(-80, -350)}},
          {K::trash, {fromEast(178, 100), fromWest(-178, -50)}},
          {K::billboards, {turned(300, 300, 0)}},
          {K::fountains, {turned(-320, -300, 0)}},
      },
  };
  return level;
}

// Two or three hazards; the lanes alternate, and a tree lying deep sends the
// car to the far edge.
ObstacleLevel level4() {
  ObstacleLevel level;
  level.straight = {
      {
          {K::streetlamp, {fromEast(150, 320)}},
          {K::tree, {fromWest(-110, -200)}},
          {K::coins, {at(-80, 440), at(-80, 340), at(-80, 240), at(0, 100), at(80, -40), at(80, -160), at(80, -280)}},
          {K::trash, {fromEast(178, 150)}},
          {K::dumper, {fromWest(-170, 420)}},
          {K::billboards, {turned(-310, -380, 0)}},
          {K::rocks, {turned(300, -300, 0)}},
          {K::paloTrees, {turned(-300, 300, 0)}},
      },
      {
          {K::tree, {fromWest(-200, 300), fromEast(200, 0)}},
          {K::streetlamp, {fromWest(-150, -220)}},
          {K::coins, {at(0, 420), at(0, 300), at(0, 180), at(0, 60), at(0, -60), at(60, -180), at(60, -300)}},
          {K::trash, {fromWest(-178, 150), fromEast(178, -150)}},
          {K::billboards, {turned(310, 420, 0), turned(-310, -120, 0)}},
      },
      {
          {K::streetlamp, {fromWest(-150, 200), fromEast(150, -250)}},
          {K::dumper, {fromEast(150, 420), fromWest(-150, -420)}},
          {K::coins, {at(80, 420), at(80, 320), at(80, 220), at(0, 50), at(-80, -100), at(-80, -220), at(-80, -340)}},
          {K::billboards, {turned(-300, 400, 0)}},
          {K::buildings, {turned(390, 0, 180)}},
      },
      {
          {K::tree, {fromEast(110, 280)}},
          {K::streetlamp, {fromWest(-150, -220)}},
          {K::coins, {at(-80, 440), at(-80, 340), at(-80, 240), at(-20, 100), at(40, -20), at(80, -140), at(80, -260)}},
          {K::trash, {fromWest(-178, 150), fromEast(178, -420)}},
          {K::billboards, {turned(300, 100, 0)}},
          {K::standingTrees, {turned(-300, -420, 0), turned(300, -300, 0)}},
      },
  };
  return level;
}

// Three hazards, and puddles that now crash the car; one change of lanes at
// most inside a tile.
ObstacleLevel level5() {
  ObstacleLevel level;
  level.straight = {
      {
          {K::tree, {fromWest(-200, 380), fromWest(-200, -380)}},
          {K::puddle, {at(-100, 0)}},
          {K::coins, coinLine(80, 300, 7)},
          {K::trash, {fromEast(178, 300), fromWest(-178, -200)}},
          {K::billboards, {turned(300, -420, 0)}},
          {K::paloTrees, {turned(-300, 420, 0), turned(300, 100, 0)}},
      },
      {
          {K::streetlamp, {fromWest(-150, 220), fromEast(150, -230)}},
          {K::tree, {fromEast(200, 0)}},
          {K::coins, {at(80, 420), at(80, 320), at(60, 200), at(30, 80), at(-20, -60), at(-80, -180), at(-80, -320)}},
          {K::dumper, {fromEast(160, -20)}},
          {K::trash, {fromWest(-178, 160)}},
          {K::billboards, {turned(-300, -380, 0), turned(300, 420, 0)}},
      },
      {
          {K::streetlamp, {fromEast(150, 300)}},
          {K::tree, {fromEast(110, 0), fromEast(200, -380)}},
          {K::coins, coinLine(-80, 300, 7)},
          {K::trash, {fromWest(-178, 40), fromEast(178, 100)}},
          {K::billboards, {turned(300, -120, 0)}},
          {K::rocks, {turned(-300, -420, 0)}},
      },
      {
          {K::puddle, {at(130, 260)}},
          {K::streetlamp, {fromWest(-150, -240)}},
          {K::coins, {at(-60, 440), at(-60, 340), at(-60, 240), at(0, 100), at(60, -40), at(70, -160), at(70, -300)}},
          {K::dumper, {fromWest(-160, -420), fromEast(160, 420)}},
          {K::fountains, {turned(-330, 300, 0)}},
          {K::buildings, {turned(400, -60, 180)}},
      },
  };
  return level;
}

// Four hazards at the top speed. Each tile keeps the car to one side of the
// road (or to one line through its middle), and the tile after may want the
// other side: the switch happens between tiles, where the road is clear the
// longest.
ObstacleLevel level6() {
  ObstacleLevel level;
  level.straight = {
      {
          {K::tree, {fromEast(200, 420), fromWest(-200, -420)}},
          {K::streetlamp, {fromWest(-150, 120)}},
          {K::puddle, {at(-100, -100)}},
          {K::coins, {at(30, 440), at(40, 320), at(60, 200), at(80, 60), at(80, -80), at(60, -220), at(0, -360)}},
          {K::trash, {fromEast(178, 300), fromWest(-178, -250)}},
          {K::billboards, {turned(300, -250, 0)}},
          {K::rocks, {turned(-300, 420, 0)}},
      },
      {
          {K::tree, {fromEast(200, 430), fromEast(110, 100)}},
          {K::streetlamp, {fromEast(150, -60)}},
          {K::puddle, {at(100, -200)}},
          {K::coins, coinLine(-80, 300, 7)},
          {K::dumper, {fromEast(170, 150)}},
          {K::trash, {fromWest(-178, 0)}},
          {K::billboards, {turned(-300, 420, 0), turned(300, -420, 0)}},
      },
      {
          {K::tree, {fromWest(-200, 0), fromEast(200, 0)}},
          {K::puddle, {at(-130, 160), at(-130, -160)}},
          {K::coins, coinLine(30, 420, 7)},
          {K::dumper, {fromEast(170, -150)}},
          {K::billboards, {turned(-300, -120, 0)}},
          {K::paloTrees, {turned(300, 420, 0), turned(-300, 420, 0)}},
      },
      {
          {K::tree, {fromEast(200, 430)}},
          {K::streetlamp, {fromEast(150, 200), fromEast(150, -200)}},
          {K::puddle, {at(100, 0)}},
          {K::coins, coinLine(-80, 420, 7)},
          {K::trash, {fromWest(-178, 300), fromWest(-178, -300), fromEast(178, -420)}},
          {K::billboards, {turned(-300, 60, 0)}},
          {K::standingTrees, {turned(300, -420, 0), turned(300, 420, 0)}},
      },
  };
  return level;
}

}  // namespace

const ObstacleLevel* ObstacleData::level(int difficulty) const {
  if (difficulty < 1 || difficulty > kObstacleLevels) return nullptr;
  return &levels[difficulty - 1];
}

ObstacleData obstacleData() {
  ObstacleData data;
  data.levels = {level1(), level2(), level3(), level4(), level5(), level6()};
  return data;
}

}  // namespace rw
