/*
 * Defines the objective table, pairing each objective's texts with a test of the player's saved
 * totals or of a run. The tests are templates taking the field and goal as arguments, so each
 * instantiation is a plain function that fits the isCompleted pointer without stored state. Tests
 * on PlayerData work without a run, while those on GameData need one.
 */
#include "data/game_data/objectives.hpp"

#include <cstdint>

namespace rw {

namespace {

using Run = std::optional<GameData>;

// The goal itself counts: with a goal of 10, a total of 10 passes.
template <std::int64_t PlayerData::*Field, std::int64_t Goal>
bool reached(const PlayerData& player, const Run&) {
  return player.*Field >= Goal;
}

// Strictly more than the goal: a highScore of 25000 fails a goal of 25000, and 25001 passes.
template <std::int64_t PlayerData::*Field, std::int64_t Goal>
bool exceeded(const PlayerData& player, const Run&) {
  return player.*Field > Goal;
}

// Two things can be absent, the run and the field's value, and either gives false. The order of
// the && checks matters, since each guards the dereference after it. The comparison is strict, so
// 3000 feet does not pass a goal of 3000.
template <auto Field, std::int64_t Goal>
bool runExceeded(const PlayerData&, const Run& run) {
  return run && ((*run).*Field).has_value() && *((*run).*Field) > Goal;
}

template <bool GameData::*Flag>
bool runFlagged(const PlayerData&, const Run& run) {
  return run && (*run).*Flag;
}

// The ids must match those in the vehicle catalogue. The list is written out here, so a newly
// added car is not required until it is named here too.
bool ownsEveryCar(const PlayerData& player, const Run&) {
  return holds(player.vehicles, "sedan") && holds(player.vehicles, "sportscar");
}

constexpr std::string_view kOpen = "art/ui/ui_objectives/obj_blank.png";
constexpr std::string_view kDone = "art/ui/ui_objectives/obj_check.png";

}  // namespace

// The row count must agree with kObjectiveCount: an extra row fails to compile, while a missing
// one leaves a last entry whose isCompleted is null. Rows of one series read the same field, so a
// trashPickup of 30 completes the first two trash rows but not the third.
const std::array<Objective, kObjectiveCount> objectives = {{
    {"trashcollector", "TRASH COLLECTOR", "Clear 10 trash-blocked sewers", kOpen, kDone,
     reached<&PlayerData::trashPickup, 10>},
    {"trashman", "TRASH MAN", "Clear 30 trash-blocked sewers", kOpen, kDone, reached<&PlayerData::trashPickup, 30>},
    {"trashking", "TRASH KING", "Clear 50 trash-blocked sewers", kOpen, kDone, reached<&PlayerData::trashPickup, 50>},
    {"piggybank", "PIGGY BANK", "Collect 1,000 Coins", kOpen, kDone, exceeded<&PlayerData::totalCoins, 1000>},
    {"moneybags", "MONEY BAGS", "Collect 10,000 Coins", kOpen, kDone, exceeded<&PlayerData::totalCoins, 10000>},
    {"cashking", "CASH KING", "Collect 100,000 Coins", kOpen, kDone, exceeded<&PlayerData::totalCoins, 100000>},
    {"runner", "RUNNER", "Travel 1,000 feet", kOpen, kDone, exceeded<&PlayerData::totalDist, 1000>},
    {"marathoner", "MARATHONER", "Travel 5,000 feet", kOpen, kDone, exceeded<&PlayerData::totalDist, 5000>},
    {"athlete", "ATHLETE", "Travel 20,000 feet", kOpen, kDone, exceeded<&PlayerData::totalDist, 20000>},
    {"beginner", "BEGINNER", "Score more than 25,000 points", kOpen, kDone, exceeded<&PlayerData::highScore, 25000>},
    {"amateur", "AMATEUR", "Score more than 100,000 points", kOpen, kDone, exceeded<&PlayerData::highScore, 100000>},
    {"pro", "PRO", "Score more than 250,000 points", kOpen, kDone, exceeded<&PlayerData::highScore, 250000>},
    {"expert", "EXPERT", "Score more than 1 million points", kOpen, kDone, exceeded<&PlayerData::highScore, 1000000>},
    {"croonerisalive", "CROONER IS ALIVE", "See the Crooner billboard (tap the billboard)", kOpen, kDone,
     runFlagged<&GameData::crooner>},
    {"carenthusiast", "CAR ENTHUSIAST", "Purchase all cars", kOpen, kDone, ownsEveryCar},
    {"quicktrip", "QUICK TRIP", "Drive 3,000 feet without slowing down", kOpen, kDone,
     runExceeded<&GameData::noBrakesFeetTraveled, 3000>},
    {"joyride", "JOYRIDE", "Drive 6,000 feet without slowing down", kOpen, kDone,
     runExceeded<&GameData::noBrakesFeetTraveled, 6000>},
    {"roadking", "ROAD KING", "Drive 9,000 feet without slowing down", kOpen, kDone,
     runExceeded<&GameData::noBrakesFeetTraveled, 9000>},
    {"stopforasnack", "STOP FOR A SNACK", "Tap a hot dog (tap the hot dog billboard)", kOpen, kDone,
     runFlagged<&GameData::hotdog>},
    {"precisiondriver", "PRECISION DRIVER", "Drive a Sports Car 3,000 feet without crashing", kOpen, kDone,
     runFlagged<&GameData::precDriver>},
    {"environmentalist", "ENVIRONMENTALIST", "Clear 25 blocked sewers without missing any", kOpen, kDone,
     runExceeded<&GameData::planetcaptain, 25>},
    {"savingtheworld", "SAVING THE WORLD", "Clear 50 blocked sewers without missing any", kOpen, kDone,
     runExceeded<&GameData::planetcaptain, 50>},
    {"planetcaptain", "PLANET CAPTAIN", "Clear 100 blocked sewers without missing any", kOpen, kDone,
     runExceeded<&GameData::planetcaptain, 100>},
}};

}  // namespace rw
