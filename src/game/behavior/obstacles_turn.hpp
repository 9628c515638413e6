#pragma once

// The "obstacles" library. So far it holds the three sensors that make a
// corner work: the striped turn area that opens the swipe window
// (turnArea), the line across the road at the corner that turns the world
// (turnPivot) and the lines across the closed sides that end the run
// (turnBarrier); the pickups and hazards join it with the obstacle layouts.

#include <map>
#include <string>

#include "src/game/bhvr_def.hpp"
#include "src/game/object_def.hpp"

namespace rw {

// Screen-space bounds overlap, touching edges included; never once the run
// is over (the car's gameover is set).
bool hasCollided(const eng::DisplayObject& obj, const ObjectDef& car);

class ObstaclesLibrary final : public BhvrLibrary {
 public:
  static constexpr const char* kType = "obstacles";

  ObstaclesLibrary();

  // The reset hook of the object's behaviour: it is placed and in play.
  void reset(ObjectDef& obj) const;

 private:
  void defineWithReset(const std::string& key, BhvrDef def, BhvrDef::Hook reset);

  std::map<std::string, BhvrDef::Hook, std::less<>> resets_;
};

}  // namespace rw
