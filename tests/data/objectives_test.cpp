/*
 * Checks the objectives table by calling isCompleted with a player record and, where a goal
 * belongs to a single run, a run record that may be absent. Rows are fetched by id through row(),
 * so their order in the table does not matter. The boundary tests pair a value that must leave a
 * goal open with a nearby one that must complete it, which pins both the threshold and the kind of
 * comparison.
 */
#include "data/game_data/objectives.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using rw::GameData;
using rw::PlayerData;

// An unknown id throws with the id as its message instead of dereferencing end(). With a repeated
// id the first row would win and the second go untested.
const rw::Objective& row(std::string_view id) {
  const auto* found =
      std::find_if(rw::objectives.begin(), rw::objectives.end(), [id](const rw::Objective& o) { return o.id == id; });
  if (found == rw::objectives.end()) throw std::invalid_argument(std::string(id));
  return *found;
}

TEST(Objectives, IdsAreDistinct) {
  // The set drops repeats, so one duplicated id makes it smaller than the table.
  std::set<std::string_view> ids;
  for (const auto& objective : rw::objectives) ids.insert(objective.id);
  EXPECT_EQ(ids.size(), rw::objectives.size());
}

TEST(Objectives, PlayerRecordGoalsOpenAtTheBoundaryAndCloseJustPastIt) {
  const struct {
    std::string_view id;
    // A pointer to member lets one loop drive a different counter for each case.
    std::int64_t PlayerData::*field;
    // The trash goals complete on reaching their number (9 open, 10 done), the others only on
    // passing it (1000 coins open, 1001 done).
    std::int64_t open;
    std::int64_t done;
  } cases[] = {
      {"trashcollector", &PlayerData::trashPickup, 9, 10},  {"trashman", &PlayerData::trashPickup, 29, 30},
      {"trashking", &PlayerData::trashPickup, 49, 50},      {"piggybank", &PlayerData::totalCoins, 1000, 1001},
      {"moneybags", &PlayerData::totalCoins, 10000, 10001}, {"cashking", &PlayerData::totalCoins, 100000, 100001},
      {"runner", &PlayerData::totalDist, 1000, 1001},       {"marathoner", &PlayerData::totalDist, 5000, 5001},
      {"athlete", &PlayerData::totalDist, 20000, 20001},    {"beginner", &PlayerData::highScore, 25000, 25001},
      {"amateur", &PlayerData::highScore, 100000, 100001},  {"pro", &PlayerData::highScore, 250000, 250001},
      {"expert", &PlayerData::highScore, 1000000, 1000001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    PlayerData player;
    player.*c.field = c.open;
    EXPECT_FALSE(row(c.id).isCompleted(player, std::nullopt));
    player.*c.field = c.done;
    EXPECT_TRUE(row(c.id).isCompleted(player, std::nullopt));
    // A run record that is present but blank must not hide a goal met by the player record.
    EXPECT_TRUE(row(c.id).isCompleted(player, GameData{}));
  }
}

TEST(Objectives, RunGoalsNeedTheirValueAndPassTheBoundary) {
  const struct {
    std::string_view id;
    // Setters rather than a pointer to member, because the run's fields differ in type. An empty
    // one leaves the flag at its default.
    std::function<void(GameData&)> open;
    std::function<void(GameData&)> done;
  } cases[] = {
      {"croonerisalive", [](GameData&) {}, [](GameData& g) { g.crooner = true; }},
      {"stopforasnack", [](GameData&) {}, [](GameData& g) { g.hotdog = true; }},
      {"precisiondriver", [](GameData&) {}, [](GameData& g) { g.precDriver = true; }},
      {"quicktrip", [](GameData& g) { g.noBrakesFeetTraveled = 3000; },
       [](GameData& g) { g.noBrakesFeetTraveled = 3000.5; }},
      {"joyride", [](GameData& g) { g.noBrakesFeetTraveled = 6000; },
       [](GameData& g) { g.noBrakesFeetTraveled = 6001; }},
      {"roadking", [](GameData& g) { g.noBrakesFeetTraveled = 9000; },
       [](GameData& g) { g.noBrakesFeetTraveled = 9001; }},
      {"environmentalist", [](GameData& g) { g.planetcaptain = 25; }, [](GameData& g) { g.planetcaptain = 26; }},
      {"savingtheworld", [](GameData& g) { g.planetcaptain = 50; }, [](GameData& g) { g.planetcaptain = 51; }},
      {"planetcaptain", [](GameData& g) { g.planetcaptain = 100; }, [](GameData& g) { g.planetcaptain = 101; }},
  };
  const PlayerData player;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    GameData open;
    // For quicktrip 3000 feet stays open and 3000.5 completes it, so rounding the distance down to
    // whole feet would fail here.
    c.open(open);
    GameData done;
    c.done(done);
    EXPECT_FALSE(row(c.id).isCompleted(player, GameData{}));
    EXPECT_FALSE(row(c.id).isCompleted(player, open));
    EXPECT_TRUE(row(c.id).isCompleted(player, done));
  }
}

TEST(Objectives, WithoutARunRecordOnlyThePlayerRecordCounts) {
  PlayerData veteran;
  veteran.trashPickup = 1000;
  veteran.totalCoins = 1000000;
  veteran.totalDist = 1000000;
  veteran.highScore = 10000000;
  veteran.vehicles = {{"minivan", true}, {"sedan", true}, {"sportscar", true}};
  // A new objective that depends on the run must be listed here, or the loop below expects the
  // veteran to have completed it.
  const std::set<std::string_view> runGoals = {"croonerisalive",   "quicktrip",      "joyride",
                                               "roadking",         "stopforasnack",  "precisiondriver",
                                               "environmentalist", "savingtheworld", "planetcaptain"};

  for (const auto& objective : rw::objectives) {
    SCOPED_TRACE(objective.id);
    EXPECT_EQ(objective.isCompleted(veteran, std::nullopt), !runGoals.contains(objective.id));
  }
}

TEST(Objectives, CarEnthusiastNeedsBothDearerCars) {
  const auto& carenthusiast = row("carenthusiast");
  PlayerData player;
  player.vehicles["sedan"] = true;
  EXPECT_FALSE(carenthusiast.isCompleted(player, std::nullopt));
  // A key that is present but false must count as not owned, so testing for the key alone is not
  // enough.
  player.vehicles["sportscar"] = false;
  EXPECT_FALSE(carenthusiast.isCompleted(player, std::nullopt));
  player.vehicles["sportscar"] = true;
  EXPECT_TRUE(carenthusiast.isCompleted(player, std::nullopt));
}

}  // namespace
