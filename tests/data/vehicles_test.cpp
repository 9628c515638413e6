/*
 * Checks that findVehicle matches an id exactly, case included, and finds nothing for an empty or
 * wrongly cased one.
 */
#include "data/game_data/vehicles.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Vehicles, FoundByIdOnly) {
  const auto sportscar = rw::findVehicle("sportscar");
  ASSERT_TRUE(sportscar);
  EXPECT_EQ(sportscar->name, "SPORTS CAR");
  EXPECT_EQ(sportscar->cost, 25000);
  EXPECT_EQ(rw::findVehicle("minivan").value().cost, 0);
  EXPECT_FALSE(rw::findVehicle("SEDAN"));
  EXPECT_FALSE(rw::findVehicle(""));
}

}  // namespace
