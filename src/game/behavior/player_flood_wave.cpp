/*
 * Runs the flood wave from floodStep, which builds the pictures on its first call, moves them,
 * stops the car when the water reaches it and ends the run. Two tweens carry the leading flood and
 * the band, while the trailing floods and the crests are moved by hand in each call. The pictures
 * and the time live in the player's state; floodcleanUp empties the wave, and the next step then
 * builds a new one.
 */
#include "src/game/behavior/player_flood_wave.hpp"

#include "engine/clock.hpp"
#include "src/app/app_context.hpp"
#include "src/game/behavior/player_screen.hpp"
#include "src/game/game_object.hpp"

namespace rw {
namespace {

constexpr const char* kFloodImage = "art/player/flood.png";
constexpr const char* kCrestImage = "art/player/flood_top.png";
constexpr double kStartX = eng::kContentWidth + 70;
constexpr double kFlood2X = 960;
constexpr double kFlood3X = 1210;
constexpr double kTrailAlpha = 0.1;
constexpr double kBandW = 10;
constexpr eng::Color kBandColor = eng::Color::rgba(45, 100, 160, 150);
constexpr double kSweepMs = 2000;
constexpr double kFloodEndX = -950;
constexpr double kBandEndXScale = eng::kContentWidth / 2;
constexpr double kTrailStep = 10;
constexpr double kHeightsAboveCar = 1.4;
constexpr double kCrestOverlap = 15;
constexpr double kCrestsShownMs = 100;
constexpr double kCrestDriftMs = 1800;
constexpr double kCrestDriftStep = 5;

// An image at its natural size; an empty shape when the file is missing.
eng::Ref<eng::Leaf> picture(eng::Display& display, const char* path, eng::Group& group) {
  // The empty shape keeps the pointers filled, so the code below can read sizes and set positions
  // without checking for a missing picture.
  if (eng::Ref<eng::Image> image = display.newImage(path, 0, 0, &group)) return image;
  return display.newRect(0, 0, 0, 0, &group);
}

void build(GameObject& player) {
  Game& game = *player.game;
  eng::App& app = game.context().app;
  eng::Display& display = app.display();
  FloodWave& wave = player.state.player.wave;
  const double bottom = screenEdges(display.screenForLayout()).bottom;

  wave.floodGroup = display.newGroup();
  eng::Group& group = *wave.floodGroup;
  wave.flood = picture(display, kFloodImage, group);
  const double hf = wave.flood->height();
  // Positions are centres: a flood 400 high on a bottom edge of 1000 gets y 800, so its lower edge
  // meets the screen's.
  wave.flood->setPosition(kStartX, bottom - hf / 2);
  wave.flood2 = picture(display, kFloodImage, group);
  wave.flood2->setPosition(kFlood2X, bottom - hf / 2);
  wave.flood2->setAlpha(kTrailAlpha);
  wave.flood3 = picture(display, kFloodImage, group);
  wave.flood3->setPosition(kFlood3X, bottom - hf / 2);
  wave.flood3->setAlpha(kTrailAlpha);
  wave.flood_top = picture(display, kCrestImage, group);
  const double ht = wave.flood_top->height();
  // Centres the crest on the flood's upper edge.
  wave.flood_top->setY(bottom - hf);
  for (eng::Ref<eng::Leaf>& crest : wave.flood_tops) {
    crest = picture(display, kCrestImage, group);
    crest->setY(bottom - hf);
    crest->setVisible(false);
  }
  wave.flood_rect = eng::Rect::create(kStartX, 0, kBandW, hf + ht);
  wave.flood_rect->setY(bottom - hf / 2 + ht);
  wave.flood_rect->setFillColor(kBandColor);
  // Index 0 puts the band behind the pictures already in the group.
  group.insert(0, wave.flood_rect);

  group.setPosition(player.x(), player.y());
  game.gamePlayerViewGroup->insert(wave.floodGroup);
  group.toBack();

  // Both tweens start together and last equally long. On a content width of 640 the flood goes
  // from 710 to -950, 1660 units, and at an even pace passes 0 after about 855 ms.
  app.tweens().to(wave.flood, {.x = kFloodEndX, .time = kSweepMs});
  // The band is 10 wide, so this scale ends at five times the content width.
  app.tweens().to(wave.flood_rect, {.xScale = kBandEndXScale, .time = kSweepMs});
}

void moveCrests(FloodWave& wave, double floodDt) {
  eng::Leaf& top = *wave.flood_top;
  // Lines the crests up behind the leading one: with top at 100 and 200 wide they stand at 285,
  // 485 and so on, as only the first gap has the overlap. The x is read before top moves below, so
  // they follow its place from the previous frame.
  double x = top.x() + top.width() - kCrestOverlap;
  for (const eng::Ref<eng::Leaf>& crest : wave.flood_tops) {
    crest->setX(x);
    x += top.width();
    if (floodDt > kCrestsShownMs) crest->setVisible(true);
  }
  if (floodDt < kCrestDriftMs) {
    // Puts the crest's left edge on the flood's right edge: a flood at 300, 400 wide, and a crest
    // 100 wide give 550, so the crest spans 500 to 600.
    top.setX(wave.flood->x() + top.width() / 2 + wave.flood->width() / 2);
  } else if (floodDt < kWaveLengthMs) {
    top.setX(top.x() - kCrestDriftStep);
  }
}

}  // namespace

void floodStep(GameObject& player, double dt) {
  PlayerState& state = player.state.player;
  FloodWave& wave = state.wave;
  // Time is added before the build check and zeroed after a build, so the first frame counts as 0
  // ms and nothing carries over from an earlier wave.
  state.flood_dt += dt;
  if (!wave.floodGroup) {
    build(player);
    state.flood_dt = 0;
  }

  // The trailing floods move 10 units per call, whatever dt is.
  wave.flood2->setX(wave.flood2->x() - kTrailStep);
  wave.flood3->setX(wave.flood3->x() - kTrailStep);
  eng::Group& group = *wave.floodGroup;
  // Measured anew in each frame, so the group follows the car: at a height of 500 its y is 700
  // above the car's.
  group.setY(player.y() - kHeightsAboveCar * group.contentBounds().height());
  moveCrests(wave, state.flood_dt);

  // Holds in the following frames too, so the car's speed is set back to 0 for as long as the wave
  // runs.
  if (wave.flood->x() <= 0) {
    player.animation = "Car_Static";
    player.proAnimate = "flood";
    player.move_vel_y = 0;
  }
  // The slack lets a sum of frame times that falls just short of 2700 still end the run in this
  // frame.
  if (state.flood_dt + eng::kTimeSlackMs >= kWaveLengthMs) {
    player.game->gameOver(CrashReason::wave);
    player.waveIndicatorFill->setYScale(1);
  }
}

void floodcleanUp(GameObject& player) {
  FloodWave& wave = player.state.player.wave;
  if (!wave.floodGroup) return;
  wave.floodGroup->removeSelf();
  // Emptying the struct matters as much as removing the group: floodStep takes an empty floodGroup
  // as the sign to build.
  wave = FloodWave{};
}

}  // namespace rw
