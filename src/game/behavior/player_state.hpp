#pragma once

#include <array>
#include <optional>

#include "engine/group.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/sprite.hpp"
#include "engine/text.hpp"
#include "engine/touch.hpp"

namespace rw {

// The flood wave's pictures, present only while a wave exists. A picture
// whose file is missing stands in as an empty shape, so the wave keeps its
// timing.
struct FloodWave {
  eng::Ref<eng::Group> floodGroup;
  eng::Ref<eng::Rect> flood_rect;
  eng::Ref<eng::Leaf> flood;
  eng::Ref<eng::Leaf> flood2;
  eng::Ref<eng::Leaf> flood3;
  eng::Ref<eng::Leaf> flood_top;
  std::array<eng::Ref<eng::Leaf>, 10> flood_tops;
};

// What the heads-up behaviours of the "player" library keep on the player.
// The displays that others reach (the gauge and its water, the bus-pass
// button, the crash picture, the rain drops) are shared fields of the object.
// Pictures whose file is missing are absent.
struct PlayerState {
  // statsTracker.
  eng::Ref<eng::Group> statsTrackerDisplay;
  eng::Ref<eng::Image> d_bg;
  eng::Ref<eng::Image> c_bg;
  eng::Ref<eng::Text> statsDistance;
  eng::Ref<eng::Text> statsCoins;
  // Feet at the last speed-up and the last difficulty step.
  double lastSpeedUpDistance = 0;
  double lastDifficultyUpDistance = 0;

  // speedometer.
  eng::Ref<eng::Group> speedometerDisplay;
  eng::Ref<eng::Image> speedometerBG;
  eng::Ref<eng::Image> speedometerNeedle;
  // The speed at the last redraw; absent before the first update.
  std::optional<double> last_move_vel;
  // Degrees at rest, and the mph that turn the needle by 180 degrees.
  double minRotation = 0;
  double maxSpeed = 1;

  // busPassIndicator.
  eng::Ref<eng::Image> busPassImg;
  eng::TouchListenerHandle touch;

  // waveIndicator: the gauge's pictures besides the water and the drops.
  eng::Ref<eng::Image> gaugeImage;
  eng::Ref<eng::Image> cloud;
  std::optional<eng::SpriteFactory> rainSpriteFactory;
  std::optional<eng::SpriteFactory> splashSpriteFactory;
  eng::Ref<eng::Sprite> splash_anim;
  // Ms since the wave began.
  double flood_dt = 0;
  FloodWave wave;

  // failMessage: the scrim and the picture of the crash reason.
  eng::Ref<eng::Rect> bg;
  eng::Ref<eng::Image> failImg;
};

}  // namespace rw
