/*
 * Shows the run's distance and coins, and raises speed and difficulty as the distance grows. The
 * rows are built once into the heads-up group and kept in PlayerState; update then refreshes both
 * texts from the object's fields before it looks at the two distance marks. The feet it works out
 * are also left in totalFeetTraveled, a faster speed goes back into move_vel_y, and the difficulty
 * is kept on the game. update uses both texts unchecked, so init must have run first.
 */
#include "src/game/behavior/player_stats_tracker.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/constants/constants.hpp"
#include "src/app/app_context.hpp"
#include "src/game/behavior/player_screen.hpp"
#include "src/game/game_object.hpp"

namespace rw {
namespace {

constexpr const char* kRowImage = "art/ui/ui_score/score_bg.png";
constexpr double kRowW = 206;
constexpr double kRowH = 48;
constexpr double kMargin = 10;
constexpr double kRowGap = 6;
// The texts' right edge, inside the backing images.
constexpr double kTextInset = 24;
constexpr double kFontSize = 32;
constexpr const char* kFont = "HelveticaNeueLTCom-BlkCn";
// What the rows are made room for, so that a run's counts never make them a
// new texture.
constexpr double kWidestFeet = 999999;
constexpr double kWidestCoins = 99999;

eng::Ref<eng::Text> rowText(eng::Display& display, eng::Group& group, std::string label, std::string widest,
                            eng::ReferencePoint anchor, double y) {
  eng::TextOptions options;
  options.text = std::move(label);
  options.room = std::move(widest);
  options.counter = true;
  options.font = kFont;
  options.fontSize = kFontSize;
  options.align = eng::TextAlign::Right;
  eng::Ref<eng::Text> text = display.newText(options, &group);
  text->setReferencePoint(anchor);
  // The group's origin is the screen's top-right corner, so x is negative: -34 puts the text's
  // right edge 24 units inside the backing image, and longer numbers grow to the left.
  text->setPosition(-kMargin - kTextInset, y);
  return text;
}

void build(GameObject& obj) {
  PlayerState& state = obj.state.player;
  Game& game = *obj.game;
  eng::Display& display = game.context().app.display();
  state.statsTrackerDisplay = display.newGroup(game.gameHUD.get());
  eng::Group& group = *state.statsTrackerDisplay;
  pinToScreen(display, game.screenLayout, state.statsTrackerDisplay, [](const ScreenEdges& edges) {
    return eng::Vec2{edges.right, edges.top};
  });
  const double distanceTop = kMargin;
  const double coinsTop = distanceTop + kRowH + kRowGap;
  state.d_bg = display.newImageRect(kRowImage, kRowW, kRowH, -kMargin - kRowW, distanceTop, &group);
  state.c_bg = display.newImageRect(kRowImage, kRowW, kRowH, -kMargin - kRowW, coinsTop, &group);
  // Distance grows up from the row's bottom, coins down from their row's top.
  state.statsDistance = rowText(display, group, distanceLabel(0), distanceLabel(kWidestFeet),
                                eng::ReferencePoint::BottomRight, distanceTop + kRowH - 4);
  state.statsCoins =
      rowText(display, group, coinsLabel(0), coinsLabel(kWidestCoins), eng::ReferencePoint::TopRight, coinsTop + 4);
}

void setText(eng::Text& text, const std::string& label) {
  // Runs on every update, while a label changes only with a whole foot or coin: 1234.2 and 1234.9
  // feet give the same string and leave the text alone.
  if (text.text() != label) text.setText(label);
}

void update(GameObject& obj) {
  PlayerState& state = obj.state.player;
  Game& game = *obj.game;
  const double feet = feetTravelled(obj.start_y.value_or(0), obj.y(), obj.bonus_distance.value_or(0));
  obj.totalFeetTraveled = feet;
  setText(*state.statsDistance, distanceLabel(feet));
  setText(*state.statsCoins, coinsLabel(obj.num_coins.value_or(0)));

  // The mark moves to the feet reached, not on by a fixed step. With steps of 800, a speed-up at
  // 805 puts the next one beyond 1605, and a bonus that jumps several steps at once brings a
  // single speed-up.
  if (feet - state.lastSpeedUpDistance > kConstants.SPEED_INCREASE_DIST) {
    state.lastSpeedUpDistance = feet;
    std::printf("INCREASING SPEED\n");
    obj.move_vel_y = spedUp(obj.move_vel_y.value_or(0));
  }
  if (feet - state.lastDifficultyUpDistance > kConstants.DIFFICULTY_INCREASE_DIST) {
    state.lastDifficultyUpDistance = feet;
    std::printf("INCREASING DIFFICULTY\n");
    game.gameDifficulty = std::min(game.gameDifficulty + 1, kConstants.GAME_MAX_DIFFICULTY);
  }
}

}  // namespace

BhvrDef statsTracker() {
  BhvrDef def;
  def.init = [](GameObject& obj) {
    // A repeated init keeps the rows and both marks, so the distance already covered toward the
    // next step still counts.
    if (obj.state.player.statsTrackerDisplay) return;
    build(obj);
    obj.state.player.lastSpeedUpDistance = 0;
    obj.state.player.lastDifficultyUpDistance = 0;
  };
  def.update = [](GameObject& obj, double) { update(obj); };
  return def;
}

double feetTravelled(double startY, double y, double bonusFeet) {
  // Only y counts, in either direction. From 500 to -1500 is 2000 units, which is 100 feet at 20
  // units to the foot, before the bonus.
  return std::abs(startY - y) / kConstants.PIXELS_PER_FOOT + bonusFeet;
}

std::string distanceLabel(double feet) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld ft", static_cast<long long>(feet));
  return text;
}

// Rounding to the hundredth can also lift a value to the next coin: 12.996 becomes 1300 hundredths
// and shows "13$".
std::string coinsLabel(double coins) {
  // Coins are worth hundredths (1.07 at level 1): rounded down from the
  // hundredth, a sum that binary fractions leave a hair short still shows
  // its whole coins.
  const long long hundredths = std::llround(coins * 100);
  char text[32];
  std::snprintf(text, sizeof text, "%lld$", hundredths / 100);
  return text;
}

// As speeds are negative, max picks the slower one: -1000 becomes -1100, while -1450 would reach
// -1595 and is held at -1500. A standing 0 stays 0.
double spedUp(double speed) { return std::max(speed * kConstants.SPEED_INCREASE_FACTOR, kConstants.PLAYER_MAX_SPEED); }

}  // namespace rw
