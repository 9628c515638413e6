/*
 * Gives the record tests a shared, filled-in record whose values decoding leaves unchanged.
 */
#pragma once

#include "src/common/player_data.hpp"

// A record with every member away from its default.
inline rw::PlayerData seasonedPlayer() {
  rw::PlayerData record;
  record.tutorialComplete = 1;
  record.money = 4321;
  record.objectives = {{"runner", true}, {"piggybank", true}};
  record.multiplier = 3;
  record.highScore = 99000;
  record.longestRun = 2500;
  record.mostCoins = 310;
  record.totalGames = 17;
  record.totalDist = 12000;
  record.totalCoins = 5000;
  record.equipedVehic = "sedan";
  // Must include the equipped sedan, or decoding would put the default vehicle in its place and
  // round trips would differ.
  record.vehicles = {{"minivan", true}, {"sedan", true}};
  record.busPassCount = 2;
  record.towTruckCount = 5;
  record.trashPickup = 12;
  return record;
}
