/*
 * Builds a rain gauge in the heads-up group and runs the flood wave from its water level. The
 * level is the vertical scale of waveIndicatorFill on the player; from kWaveMark up, each update
 * hands its time to floodStep. The splash sprite follows the water's surface, and flood_clean_up
 * makes update fade the wave's group and then call floodcleanUp. update uses the fill unchecked,
 * so build must have run first.
 */
#include "src/game/behavior/player_wave_indicator.hpp"

#include "src/app/app_context.hpp"
#include "src/game/behavior/player_flood_wave.hpp"
#include "src/game/behavior/player_screen.hpp"
#include "src/game/game_object.hpp"

namespace rw {
namespace {

constexpr double kMargin = 10;
constexpr double kMiddle = 51.5;
constexpr double kWaterW = 30;
constexpr double kWaterH = 10;
constexpr double kWaterBottom = -10;
constexpr eng::Color kWaterColor = eng::Color::rgba(70, 150, 225);
constexpr double kSplashAboveWater = 12;
// From alpha 1, two steps give 0.51 and then 0.02, which is under kGoneAlpha.
constexpr double kFadeStep = 0.49;
constexpr double kGoneAlpha = 0.1;

// The gauge's art is drawn around its frames' centres, so the sheets'
// reference offsets are left out.
void centreAt(eng::Sprite& sprite, double x, double y) {
  sprite.setPosition(x - sprite.width() / 2, y - sprite.height() / 2);
}

// Gives null when the factory is absent or makes no sprite; the gauge then goes without that
// animation.
eng::Ref<eng::Sprite> playing(std::optional<eng::SpriteFactory>& factory, eng::Group& group, double x, double y) {
  eng::Ref<eng::Sprite> sprite = factory ? factory->newSprite() : nullptr;
  if (!sprite) return nullptr;
  group.insert(sprite);
  // centreAt subtracts half the size, which centres the frame only while a position means its
  // top-left corner.
  sprite->setReferencePoint(eng::ReferencePoint::TopLeft);
  centreAt(*sprite, x, y);
  sprite->play();
  return sprite;
}

void build(GameObject& player) {
  PlayerState& state = player.state.player;
  Game& game = *player.game;
  AppContext& context = game.context();
  eng::Display& display = context.app.display();
  player.waveIndicatorDisplay = display.newGroup(game.gameHUD.get());
  eng::Group& group = *player.waveIndicatorDisplay;
  pinToScreen(display, game.screenLayout, player.waveIndicatorDisplay, [](const ScreenEdges& edges) {
    return eng::Vec2{edges.left + kMargin, edges.bottom - kMargin};
  });

  eng::Ref<eng::Rect> water = display.newRect(0, 0, kWaterW, kWaterH, &group);
  water->setFillColor(kWaterColor);
  // Anchored at its bottom, the water grows upward as its vertical scale rises.
  water->setReferencePoint(eng::ReferencePoint::BottomCenter);
  water->setPosition(kMiddle, kWaterBottom);
  player.waveIndicatorFill = water;

  state.splashSpriteFactory = context.sprites.newFactory("art.ui.rainGauge.waterdrop_splashes.waterdropSplashes");
  state.splash_anim = playing(state.splashSpriteFactory, group, kMiddle, kWaterBottom - kSplashAboveWater);
  state.rainSpriteFactory = context.sprites.newFactory("art.ui.rainGauge.waterdrops.waterdrops");
  player.rain_anim = playing(state.rainSpriteFactory, group, 50, -270);
  state.cloud = display.newImageRect("art/ui/rainGauge/rain_cloud.png", 96, 58, 5, -300 - 58, &group);
  state.gaugeImage = display.newImageRect("art/ui/rainGauge/raingauge.png", 103, 256, 0, -256, &group);
  state.flood_dt = 0;
}

void update(GameObject& player, double dt) {
  PlayerState& state = player.state.player;
  eng::DisplayObject& water = *player.waveIndicatorFill;
  // From 1 at 2.5 a brake, six brakes give 16 and the seventh 18.5, the first level past the mark.
  if (water.yScale() >= kWaveMark) floodStep(player, dt);
  // The surface lies at -10 - 10 * scale, so the splash keeps 2 units above it: -22 over -20 at
  // scale 1, -192 over -190 at 18. This holds because kWaterH and kWaterBottom have the same size,
  // so change them together.
  if (state.splash_anim) centreAt(*state.splash_anim, kMiddle, kWaterBottom * water.yScale() - kSplashAboveWater);

  const eng::Ref<eng::Group>& wave = state.wave.floodGroup;
  // Fading comes before the check below, so the step that reaches kGoneAlpha also removes the wave
  // in the same update.
  if (player.flood_clean_up && wave && wave->alpha() > kGoneAlpha) wave->setAlpha(wave->alpha() - kFadeStep);
  if (wave && wave->alpha() <= kGoneAlpha) floodcleanUp(player);
}

// Emptying the optional makes a second call do nothing.
void dispose(std::optional<eng::SpriteFactory>& factory) {
  if (factory) factory->dispose();
  factory.reset();
}

// Also ends a wave that is still under way, whatever its alpha.
void cleanUp(GameObject& player) {
  PlayerState& state = player.state.player;
  if (player.waveIndicatorDisplay) player.waveIndicatorDisplay->removeSelf();
  dispose(state.rainSpriteFactory);
  dispose(state.splashSpriteFactory);
  player.animation.reset();
  player.proAnimate.reset();
  floodcleanUp(player);
}

}  // namespace

BhvrDef waveIndicator() {
  BhvrDef def;
  def.init = [](GameObject& player) {
    if (!player.waveIndicatorDisplay) build(player);
  };
  def.update = update;
  def.cleanUp = cleanUp;
  return def;
}

}  // namespace rw
