#pragma once

// Library "animation": sprite gives an object its animated picture from its
// sheet (the `sprite` field, a dotted sheet name) and plays what others ask
// for:
// - `anim_set` on any object, and the player's `animation`: one-shot
//   requests, each played once and cleared by the next update; of two in one
//   frame the later wins;
// - the player's `proAnimate`: "moving" (a small wobble) or "flood" (a slow
//   spin), which the tyres follow with their own sets;
// - Game's `pause_coin` / `pause_coin2`: coins, drains, dumpers and the smoke
//   freeze and start again with the pause button.
// The player is the object with a `ride_name`; its sheet follows the
// equipped vehicle. An update with dt 0 is one without a frame time (the run
// controller's direct calls): it makes the picture and plays requests but
// moves neither the wobble nor the spin.
//
// Also "normal", which asks the run controller to remove its object once
// `ani_duration` ms have passed, and "follow_player", which has no hooks; no
// record uses either.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/sprite.hpp"
#include "engine/timers.hpp"
#include "src/game/bhvr_def.hpp"

namespace rw {

class GameObject;

class AnimationLibrary : public BhvrLibrary {
 public:
  AnimationLibrary();

 private:
  void init(GameObject& obj);
  void update(GameObject& obj, double dt);
  void cleanUp(GameObject& obj);
  void updatePlayer(GameObject& obj, double dt);
  void updateTyres(GameObject& obj);
  void followPauseSignals(GameObject& obj);
  // Plays the named set; a name its sheet lacks gets one console line.
  void play(eng::Sprite& picture, std::string_view set);
  // True the first time this set name (empty: the sheet itself) is missed.
  bool firstMiss(std::string_view sheet, std::string_view set);

  // Clears Game's pause_coin2 10 ms after the first object saw it.
  eng::TimerHandle resumeSignalClear_;
  // Names already reported, by sheet.
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> missed_;
};

}  // namespace rw
