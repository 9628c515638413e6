#pragma once

namespace rw {

// Tuning values of a run.
struct Constants {
  // Base speed in units per second (negative is forward); the bus pass is
  // offered only at this speed or faster.
  double PLAYER_MIN_SPEED = -600;
  // The fastest the speed-up may make the vehicle.
  double PLAYER_MAX_SPEED = -1500;
  double PIXELS_PER_FOOT = 20;
  // Feet between two speed-ups, and the factor of each.
  double SPEED_INCREASE_DIST = 800;
  double SPEED_INCREASE_FACTOR = 1.1;
  // Feet between two difficulty steps, and the highest level.
  double DIFFICULTY_INCREASE_DIST = 800;
  int GAME_MAX_DIFFICULTY = 6;
};

inline constexpr Constants kConstants{};

}  // namespace rw
