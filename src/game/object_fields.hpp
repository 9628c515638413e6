#pragma once

#include <optional>
#include <string>

#include "engine/display_object.hpp"
#include "engine/group.hpp"
#include "src/game/crash_reason.hpp"

namespace eng {
class Sprite;
}

namespace rw {

// Runtime fields that several behaviours, the run controller and the panels
// read and write on an object (mostly on the player object). A flag that is
// cleared reads as absent; a value that can be absent is optional. Fields that
// only one library uses belong in that library's state (BhvrStates).
struct ObjectFields {
  // Motion and controls.
  std::optional<double> preBrakeSpeed;
  bool startMoving = false;
  bool stopping = false;
  bool decelerating = false;
  bool turnEnabled = false;
  // -90 for a right turn, +90 for a left one.
  std::optional<int> turnDirection;
  bool slideLeftOK = false;
  bool slideRightOK = false;
  double totalFeetTraveled = 0;

  // Road: the turn-zone stripes a turn tile and its turn area show (1 to 4).
  std::optional<int> turnAreaTiles;

  // Animation requests to the sprite behaviour.
  std::optional<std::string> animation;
  std::optional<std::string> proAnimate;
  bool puddled = false;

  // Crash.
  bool gameover = false;
  std::optional<CrashReason> theReason;
  bool failMsgUpdate = false;
  eng::Ref<eng::Group> failMessageDisplay;
  bool flood_clean_up = false;
  // The rain drops over the gauge; paused and resumed with the pause panel.
  eng::Ref<eng::Sprite> rain_anim;

  // Heads-up displays the player's behaviours build.
  eng::Ref<eng::Group> waveIndicatorDisplay;
  // The gauge's water column inside waveIndicatorDisplay.
  eng::Ref<eng::DisplayObject> waveIndicatorFill;
  eng::Ref<eng::Group> busPassDisplay;
};

}  // namespace rw
