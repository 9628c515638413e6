/*
 * Pays coins into the car's num_coins, both for coins the car touches and for drains and dumpers
 * the player taps. A coin is collected in its update hook and guarded by collected. The two tapped
 * kinds share tapped, tap and resetFor, with a TapRule holding what differs between them. Each
 * object pays once and then waits for its reset hook to arm it again.
 */
#include "src/game/behavior/obstacles_pickups.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/constants/constants.hpp"
#include "src/app/app_context.hpp"
#include "src/game/behavior/obstacles_coins.hpp"
#include "src/game/behavior/obstacles_hit_shapes.hpp"
#include "src/game/game.hpp"

namespace rw::obstacles_pickups {
namespace {

constexpr const char* kCoinGold = "coin_Gold";
constexpr const char* kCoinCollect = "coin_Collect";
constexpr double kCoinFadeMs = 200;

constexpr const char* kBonusFont = "HelveticaNeueLTCom-BlkCn";
constexpr double kBonusSize = 32;
// Per frame, while it shows.
constexpr double kBonusFade = 0.01;
constexpr double kBonusRise = 1;
// A quarter of the distance in feet.
constexpr double kUnitsPerBonusCoin = 4;

// What tells a drain from a dumper.
struct TapRule {
  const char* tappedSet;
  const char* idleSet;
  // Pointers to members let the one tap function raise a different counter and flag for each kind.
  std::optional<std::int64_t> GameData::*counter;
  bool Game::*flag;
  // Drains count the streak of cleared drains.
  bool streak;
};

constexpr TapRule kDrain{"Trash_Drain_V1", "Trash_loop_V1", &GameData::trashPickup, &Game::sfxDrain, true};
constexpr TapRule kDumper{"dumper_out_v2", "dumper_v2", &GameData::reportDumper, &Game::sfxCamera, false};

eng::App& appOf(const GameObject& obj) { return obj.game->context().app; }

eng::Ref<eng::DisplayObject> handleOf(GameObject& obj) { return obj.shared_from_this(); }

void creditCoins(GameObject& player, std::int64_t hundredths) {
  // A car without a count yet starts from 0.
  player.num_coins = addCoins(player.num_coins.value_or(0), hundredths);
}

// The sprite behaviour plays the requested set now rather than next frame.
void playSetNow(GameObject& obj) {
  if (!obj.objBhvrMap) return;
  if (const BhvrDef* sprite = obj.objBhvrMap->findBhvr("animation", "sprite"); sprite && sprite->update) {
    sprite->update(obj, 0);
  }
}

void stopFade(GameObject& coin) {
  ObstaclesState& s = coin.state.obstacles;
  appOf(coin).tweens().cancel(s.fade);
  // Clearing the handle keeps a later call from cancelling by a stale one.
  s.fade = {};
}

bool tap(GameObject& obj, const TapRule& rule, const eng::TouchEvent& event);

// Leaves the bonus text alone, so one still fading from the last tap finishes its fade.
void resetFor(GameObject& obj, const TapRule& rule) {
  ObstaclesState& s = obj.state.obstacles;
  s.collected = false;
  s.acceptsTap = true;
  obj.setVisible(true);
  obj.anim_set = rule.idleSet;
}

BhvrDef tapped(const TapRule& rule) {
  BhvrDef def;
  // The hooks hold rule by reference; kDrain and kDumper have static lifetime, so it stays valid.
  def.init = [&rule](GameObject& obj) {
    ObstaclesState& s = obj.state.obstacles;
    s.collected = false;
    s.acceptsTap = true;
    if (rule.streak) obj.game->planetcaptain = 0;
    // An object set up before keeps its text and listener; a second listener would handle each
    // touch twice.
    if (s.bonusCoins) return;
    eng::TextOptions options;
    options.font = kBonusFont;
    options.fontSize = kBonusSize;
    s.bonusCoins = appOf(obj).display().newText(options);
    s.bonusCoins->setAlpha(0);
    s.touch = obj.game->context().input.touch().addListener(
        handleOf(obj), [&obj, &rule](const eng::TouchEvent& event) { return tap(obj, rule, event); });
  };
  def.update = [](GameObject& obj, double) {
    const eng::Ref<eng::Text>& text = obj.state.obstacles.bonusCoins;
    // From alpha 1 the text shows for about 100 frames and rises about 100 units in that time.
    if (!text || text->alpha() <= 0) return;
    text->setAlpha(text->alpha() - kBonusFade);
    text->setY(text->y() - kBonusRise);
  };
  def.cleanUp = [](GameObject& obj) {
    ObstaclesState& s = obj.state.obstacles;
    // The listener holds a plain reference to obj, so it must be gone before the object is.
    obj.game->context().input.touch().removeListener(s.touch);
    s.touch = {};
    s.acceptsTap = false;
    if (s.bonusCoins) s.bonusCoins->removeSelf();
    s.bonusCoins.reset();
  };
  return def;
}

// Pays the bonus for a tap that counts; never consumes the touch.
bool tap(GameObject& obj, const TapRule& rule, const eng::TouchEvent& event) {
  ObstaclesState& s = obj.state.obstacles;
  if (!s.acceptsTap) return false;
  Game& game = *obj.game;
  if (rule.streak) std::printf("%d\n", game.planetcaptain);
  const eng::Ref<GameObject> car = obj.player.lock();
  // Only the start of a touch counts, so the moves and the end of the same touch pay nothing.
  if (event.phase != eng::TouchPhase::began || game.game_paused || !car || car->gameover) return false;

  const eng::Bounds own = obj.contentBounds();
  const eng::Bounds p = car->contentBounds();
  const std::int64_t bonus = tapBonus(std::hypot(own.centerX() - p.centerX(), own.centerY() - p.centerY()));
  if (s.bonusCoins) {
    s.bonusCoins->setText("+$" + std::to_string(bonus));
    s.bonusCoins->setPosition(own.centerX(), own.centerY());
    s.bonusCoins->setAlpha(1);
  }
  // The bonus is in whole coins and the credit in hundredths: a bonus of 3 adds 300.
  creditCoins(*car, bonus * 100);
  // Game data is created by the first tap that needs it, and an empty counter counts as 0.
  if (!game.gameData) game.gameData.emplace();
  std::optional<std::int64_t>& counter = (*game.gameData).*rule.counter;
  counter = counter.value_or(0) + 1;

  // From here on further taps are turned away at the top, until resetFor or init accepts them
  // again.
  s.acceptsTap = false;
  obj.anim_set = rule.tappedSet;
  game.*rule.flag = true;
  s.collected = true;
  if (rule.streak) ++game.planetcaptain;
  return false;
}

}  // namespace

std::int64_t tapBonus(double distance) {
  // Rounds to the nearest whole coin, halves up: 10 feet gives 2.5 and pays 3, 9 feet gives 2.25
  // and pays 2, and under 2 feet pays 0.
  return static_cast<std::int64_t>(std::floor(distance / kConstants.PIXELS_PER_FOOT / kUnitsPerBonusCoin + 0.5));
}

BhvrDef coinPickup(const CoinValues& values) {
  BhvrDef def;
  def.init = [](GameObject& coin) {
    ObstaclesState& s = coin.state.obstacles;
    coin.anim_set = kCoinGold;
    s.collected = false;
    giveHitShape(coin, eng::Circle::create(0, 0, kCoinHitRadius));
  };
  def.update = [&values](GameObject& coin, double) {
    ObstaclesState& s = coin.state.obstacles;
    // The coin stays visible while it fades, so collected is what stops it paying again on the
    // next frame.
    if (s.collected || !hitShapeTouchesCar(coin)) return;
    // Cannot be null here: hitShapeTouchesCar has just found the car.
    const eng::Ref<GameObject> car = coin.player.lock();
    s.collected = true;
    coin.anim_set = kCoinCollect;
    Game& game = *coin.game;
    game.sfxCoin = true;
    // Levels outside the table use its nearest end, so the index below stays in range.
    const std::size_t level = static_cast<std::size_t>(std::clamp(game.gameDifficulty, 1, int(values.size())));
    creditCoins(*car, values[level - 1]);
    stopFade(coin);
    eng::TweenParams fade;
    fade.alpha = 0;
    fade.time = kCoinFadeMs;
    s.fade = appOf(coin).tweens().to(handleOf(coin), fade);
  };
  def.cleanUp = [](GameObject& coin) {
    stopFade(coin);
    removeHitShape(coin);
  };
  return def;
}

void resetCoin(GameObject& coin) {
  coin.anim_set = kCoinGold;
  playSetNow(coin);
  // A fade still running from the coin's last placement would hide it again.
  stopFade(coin);
  coin.state.obstacles.collected = false;
  // The fade takes alpha down to 0, so showing the coin again needs both alpha and visibility
  // restored.
  coin.setAlpha(1);
  coin.setVisible(true);
}

BhvrDef trashPickup() { return tapped(kDrain); }

void resetTrash(GameObject& drain) { resetFor(drain, kDrain); }

BhvrDef reportDumper() { return tapped(kDumper); }

void resetDumper(GameObject& dumper) { resetFor(dumper, kDumper); }

}  // namespace rw::obstacles_pickups
