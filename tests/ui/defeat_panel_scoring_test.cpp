/*
 * Feeds scoreRun a run's tally, the player's record and an optional run record, and checks both
 * what it returns and what it writes into the two records. The tally's road units become whole
 * feet, its coins are cut to whole ones, and their sum times the record's multiplier is the score.
 * The same call then carries the run into the totals, the money and the bests, and settles the
 * objectives, whose gain in multiplier counts only from the next run. Each test builds its own
 * records, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/game_data/objectives.hpp"
#include "src/ui/defeat_panel_scoring.hpp"

namespace rw {
namespace {

// Takes feet, which the tests reason in, and stores road units: 40 feet go in as 40 *
// kUnitsPerFoot and come out of scoreRun as a distance of 40.
RunTally travelled(double feet, double coins) {
  RunTally run;
  run.travel = feet * kUnitsPerFoot;
  run.num_coins = coins;
  return run;
}

TEST(ScoreRun, DistanceCoinsAndScore) {
  struct Case {
    const char* what;
    double travel;
    double bonus;
    double coins;
    std::int64_t multiplier;
    RunScore expected;
  };
  // There are 20 units to the foot: 30 / 20 is 1.5 and rounds to 2, 9 / 20 is 0.45 and rounds to
  // 0. The bonus is in feet already, so 200 / 20 + 150 gives 160. In the last case 20000 / 20 is
  // 1000, and (1000 + 200) * 3 makes 3600.
  const Case cases[] = {
      {"1.5 feet round up", 30, 0, 0, 1, {2, 0, 2}},
      {"under half a foot is none", 9, 0, 0, 1, {0, 0, 0}},
      {"travel either way counts", -30, 0, 0, 1, {2, 0, 2}},
      {"a bus pass adds its feet", 200, 150, 0, 1, {160, 0, 160}},
      {"coins are cut to whole ones", 0, 0, 12.9, 1, {0, 12, 12}},
      {"the multiplier scales both", 20000, 0, 200, 3, {1000, 200, 3600}},
  };
  for (const Case& c : cases) {
    PlayerData record;
    record.multiplier = c.multiplier;
    // Starts out empty, so scoreRun has to make the run record itself; the ASSERT after the call
    // guards the dereferences that follow it.
    std::optional<GameData> run;
    RunTally tally;
    tally.travel = c.travel;
    tally.bonus_distance = c.bonus;
    tally.num_coins = c.coins;
    const RunScore got = scoreRun(tally, record, run);
    EXPECT_EQ(got.distance, c.expected.distance) << c.what;
    EXPECT_EQ(got.coins, c.expected.coins) << c.what;
    EXPECT_EQ(got.score, c.expected.score) << c.what;
    ASSERT_TRUE(run) << c.what;
    EXPECT_EQ(run->distance, got.distance) << c.what;
    EXPECT_EQ(run->coins, got.coins) << c.what;
    EXPECT_EQ(run->score, got.score) << c.what;
  }
}

// A run of 40 feet and 12.9 coins adds one game, 40 feet and 12 coins: 100 + 40 is 140, 7 + 12 is
// 19, and the money takes the same 12, from 50 to 62. The run record exists beforehand here, so
// its towTruckUsed must outlive the call while the tally's counters are copied in beside it.
TEST(ScoreRun, AddsToTheTotalsAndTheMoneyAndKeepsTheRunsCounters) {
  PlayerData record;
  record.totalGames = 4;
  record.totalDist = 100;
  record.totalCoins = 7;
  record.money = 50;
  record.trashPickup = 3;
  std::optional<GameData> run = GameData{};
  run->towTruckUsed = 1;
  RunTally tally = travelled(40, 12.9);
  tally.noBrakesFeetTraveled = 812.5;
  tally.planetcaptain = 6;
  scoreRun(tally, record, run);
  EXPECT_EQ(record.totalGames, 5);
  EXPECT_EQ(record.totalDist, 140);
  EXPECT_EQ(record.totalCoins, 19);
  EXPECT_EQ(record.money, 62);
  // No drain cleared this run: the lifetime count stays.
  EXPECT_EQ(record.trashPickup, 3);
  EXPECT_EQ(run->towTruckUsed, 1);
  EXPECT_EQ(run->noBrakesFeetTraveled, 812.5);
  EXPECT_EQ(run->planetcaptain, 6);

  // The drains are set on the run record, and scoring adds them to the lifetime count: 3 + 4 is 7.
  run->trashPickup = 4;
  scoreRun(travelled(0, 0), record, run);
  EXPECT_EQ(record.trashPickup, 7);
}

TEST(ScoreRun, BestsAreReplacedOnlyWhenBeaten) {
  // The run: 1000 feet, 200 coins, score 1200.
  for (const std::int64_t margin : {-1, 0, 1}) {
    PlayerData record;
    record.longestRun = 1000 + margin;
    record.mostCoins = 200 + margin;
    record.highScore = 1200 + margin;
    std::optional<GameData> run;
    scoreRun(travelled(1000, 200), record, run);
    // At margin -1 the bests stand one below the run (999 feet, 199 coins, 1199) and rise to it,
    // so nothing of the margin is kept. At 0 and 1 they stay as they were: 1001 feet is not
    // lowered to 1000.
    const std::int64_t kept = margin >= 0 ? margin : 0;
    EXPECT_EQ(record.longestRun, 1000 + kept) << margin;
    EXPECT_EQ(record.mostCoins, 200 + kept) << margin;
    EXPECT_EQ(record.highScore, 1200 + kept) << margin;
  }
}

// The limit is inclusive: 3000 feet earn it, 2999 do not, and the sedan at 5000 feet shows that
// distance alone is not enough. The flag on the run and the objective in the player's record must
// agree.
TEST(ScoreRun, PrecisionDriverNeedsTheSportsCarAndThreeThousandFeet) {
  struct Case {
    const char* vehicle;
    double feet;
    bool earned;
  };
  for (const Case& c : {Case{"sportscar", 3000, true}, Case{"sportscar", 2999, false}, Case{"sedan", 3000, false},
                        Case{"sedan", 5000, false}}) {
    PlayerData record;
    record.equipedVehic = c.vehicle;
    std::optional<GameData> run;
    scoreRun(travelled(c.feet, 0), record, run);
    EXPECT_EQ(run->precDriver, c.earned) << c.vehicle << " " << c.feet;
    EXPECT_EQ(holds(record.objectives, "precisiondriver"), c.earned) << c.vehicle << " " << c.feet;
  }
}

// 900 + 200 coins and 500 + 1000 feet carry both totals past 1000, which earns two objectives and
// lifts the multiplier from 2 to 4. The score still uses the old one, 1200 * 2 = 2400, and
// trashcollector, held beforehand, adds nothing more.
TEST(ScoreRun, ObjectivesRaiseTheMultiplierOnlyAfterTheScore) {
  PlayerData record;
  record.multiplier = 2;
  record.objectives = {{"trashcollector", true}};
  record.totalCoins = 900;
  record.totalDist = 500;
  std::optional<GameData> run;
  // 1000 feet and 200 coins: more than 1000 coins and more than 1000 feet in all.
  const RunScore got = scoreRun(travelled(1000, 200), record, run);
  EXPECT_EQ(got.score, 2400);
  EXPECT_EQ(record.multiplier, 4);
  EXPECT_EQ(record.objectives, (IdMap{{"piggybank", true}, {"runner", true}, {"trashcollector", true}}));
}

// With no distance and no coins, only the billboard flags can earn anything: hotdog alone takes
// the multiplier from 1 to 2, and crooner with it to 3.
TEST(ScoreRun, BillboardFlagsReachTheRunRecordAndItsObjectives) {
  for (const bool crooner : {false, true}) {
    PlayerData record;
    std::optional<GameData> run;
    RunTally tally;
    tally.crooner = crooner;
    tally.hotdog = true;
    scoreRun(tally, record, run);
    EXPECT_EQ(run->crooner, crooner);
    EXPECT_TRUE(run->hotdog);
    EXPECT_EQ(holds(record.objectives, "croonerisalive"), crooner);
    EXPECT_TRUE(holds(record.objectives, "stopforasnack"));
    EXPECT_EQ(record.multiplier, crooner ? 3 : 2);
  }
}

TEST(ScoreRun, WithEveryObjectiveDoneTheMultiplierStays) {
  PlayerData record;
  // Filled from the game's own list, so an objective added there is covered here without a change.
  for (const Objective& objective : objectives) record.objectives[std::string(objective.id)] = true;
  record.multiplier = 24;
  const IdMap before = record.objectives;
  std::optional<GameData> run;
  RunTally tally = travelled(1000, 200);
  tally.crooner = true;
  const RunScore got = scoreRun(tally, record, run);
  EXPECT_EQ(got.score, 24 * 1200);
  EXPECT_EQ(record.multiplier, 24);
  EXPECT_EQ(record.objectives, before);
}

// Whatever the record and the run hold, no sum or product overflows: the run's amounts
// and the totals stay within 0..2^53, and what fits is added exactly. Runs under the sanitizers, which catch a signed
// overflow.
TEST(ScoreRun, AmountsAtTheLimitsStayWithinTheBound) {
  // Up to 2^53 a double holds each whole number exactly, so amounts within the bound survive a
  // trip between double and int64.
  constexpr std::int64_t kBound = std::int64_t{1} << 53;
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  constexpr double kHuge = std::numeric_limits<double>::max();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::int64_t total;  // every count and total of the record, and the run's drains
    std::int64_t multiplier;
    double travel;
    double bonus;
    double coins;
    std::int64_t expectedTotal;  // of totalGames, which one run raises by one
    RunScore expected;
  };
  // A negative total counts as 0, so kLeast games become 1, and a negative multiplier brings the
  // score to 0. Measures that are NaN score 0, yet the run still counts and 5 games become 6. In
  // the last case (2^52 - 1) * 2 is 2^53 - 2, which must come out exact and not be cut to the
  // bound.
  const Case cases[] = {
      {"the largest counts a record can hold", kMost, kMost, kHuge, kHuge, kHuge, kBound, {kBound, kBound, kBound}},
      {"the lowest", kLeast, kLeast, -kHuge, -kHuge, -kHuge, 1, {kBound, 0, 0}},
      {"at the bound", kBound, 24, kBound * kUnitsPerFoot, kBound, 1, kBound, {kBound, 1, kBound}},
      {"one below it", kBound - 1, 1, 0, 0, 0, kBound, {0, 0, 0}},
      {"an infinite run", 0, 3, kInf, kInf, kInf, 1, {kBound, kBound, kBound}},
      {"measures that are not numbers", 5, 2, kNaN, kNaN, kNaN, 6, {0, 0, 0}},
      {"a score just under the bound", 0, 2, 0, kBound / 2 - 1, 0, 1, {kBound / 2 - 1, 0, kBound - 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerData record;
    record.multiplier = c.multiplier;
    for (std::int64_t* count : {&record.money, &record.highScore, &record.longestRun, &record.mostCoins,
                                &record.totalGames, &record.totalDist, &record.totalCoins, &record.trashPickup}) {
      *count = c.total;
    }
    std::optional<GameData> run = GameData{};
    run->trashPickup = c.total;
    RunTally tally;
    tally.travel = c.travel;
    tally.bonus_distance = c.bonus;
    tally.num_coins = c.coins;

    const RunScore got = scoreRun(tally, record, run);
    EXPECT_EQ(got.distance, c.expected.distance);
    EXPECT_EQ(got.coins, c.expected.coins);
    EXPECT_EQ(got.score, c.expected.score);
    EXPECT_EQ(record.totalGames, c.expectedTotal);
    // These start from c.total, which may itself lie outside the range, so scoreRun has to bring
    // the old value in as well as cap the sum.
    for (const std::int64_t count : {record.money, record.totalDist, record.totalCoins, record.trashPickup}) {
      EXPECT_GE(count, 0);
      EXPECT_LE(count, kBound);
    }
  }
}

}  // namespace
}  // namespace rw
