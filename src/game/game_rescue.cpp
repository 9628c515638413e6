// The two rescues that put the vehicle back on a fresh road: the bus pass and
// the tow truck, with the fades they share.

#include "data/constants/constants.hpp"
#include "src/app/app_context.hpp"
#include "src/game/game.hpp"
#include "src/game/game_visuals.hpp"

namespace rw {
namespace {

struct VehicleArt {
  const char* path;
  double w;
  double h;
};
constexpr VehicleArt kBus{"art/ui/busPassIndicators/bus.png", 423, 165};
constexpr VehicleArt kTowTruck{"art/ui/towtruck_sprite.png", 312, 133};

constexpr double kRescueAboveVehicle = 200;
constexpr double kSmokeHomeX = 388;
constexpr double kArriveMs = 1300;
constexpr double kLeaveMs = 1600;
constexpr double kTruckLeavesPast = 50;
constexpr double kNextStepMs = 200;
constexpr double kFadeMs = 500;
// As long as the bonus text lives (800 ms rising, 300 ms fading), so the text is gone before the
// cover starts to clear.
constexpr double kBlackHoldMs = 1100;
constexpr double kBonusRiseMs = 800;
constexpr double kBonusFadeMs = 300;
constexpr double kCountdownFirstStepMs = 500;
constexpr double kBonusPerLevel = 50;
// The cover reaches past the visible screen by as much as the content's own cover did.
constexpr double kCoverMarginW = 80;
constexpr double kCoverMarginH = 176;

}  // namespace

// Keeps a rescue moving when its picture could not be made: without a target, onComplete still
// runs after the same delay and time, so the next state is reached on schedule.
void Game::timedTween(const eng::Ref<eng::DisplayObject>& target, eng::TweenParams params) {
  if (target) {
    scope_.to(target, std::move(params));
  } else if (params.onComplete) {
    scope_.after(params.delay + params.time, std::move(params.onComplete));
  }
}

// The image is centred on its position, so adding half the width puts its left edge exactly on the
// visible right edge. The result may be empty; callers hand it to timedTween, which copes with
// that.
eng::Ref<eng::Image> Game::rescueVehicle(const char* path, double w, double h) {
  eng::Ref<eng::Image> image = display().newImageRect(path, w, h, 0, 0, gameView.get());
  // Off the visible right edge, which lies past the content's on a wide screen.
  const double right = eng::kContentWidth - display().screen().screenOriginX();
  if (image) image->setPosition(right + w / 2, player->y() - kRescueAboveVehicle);
  return image;
}

void Game::fadeToBlack() {
  const eng::Screen& screen = display().screenForLayout();
  // The margin is shared by both sides: a visible width of 640 gives a cover of 720, 40 past each
  // edge.
  const double w = screen.visibleWidth() + kCoverMarginW;
  const double h = screen.visibleHeight() + kCoverMarginH;
  // The vehicle stands start_y down the screen, so this is the screen's centre in the view.
  const double centreY = player->y() - (player->start_y.value_or(player->y()) - kCentreY);
  screenCover = display().newRect(kCentreX - w / 2, centreY - h / 2, w, h, gameView.get());
  // The screen's centre stays where it is through a resize; its size follows.
  screenLayout.place<eng::Rect>(display(), screenCover, [w, h](eng::Rect& cover, const eng::Screen& now) {
    // The scale is relative to the size the cover was created with. For a cover 720 wide, a
    // visible width that grows to 800 gives 880 / 720, about 1.22.
    cover.setScale((now.visibleWidth() + kCoverMarginW) / w, (now.visibleHeight() + kCoverMarginH) / h);
  });
  screenCover->setFillColor(eng::Color::rgba(0, 0, 0));
  screenCover->setAlpha(0);
  // Each step of a rescue sets waiting while its timers run, and a later callback moves the run
  // on. Here the fade starts after 200 ms and takes 500, so atBlack runs about 700 ms from now.
  curState = RunState::waiting;
  scope_.after(kNextStepMs,
               [this] { timedTween(screenCover, {.alpha = 1, .time = kFadeMs, .onComplete = [this] { atBlack(); }}); });
}

// Does every visible jump while the cover is opaque: the vehicle and smoke return to their home x
// and the road is replaced. It reads towOrBus, which the arrival callback must have set before the
// fade began.
void Game::atBlack() {
  player->setX(kCentreX);
  smoke->setX(kSmokeHomeX);
  smoke->toFront();
  // Without a set-up roadway library the old road simply stays.
  if (auto* road = hooksOf<RoadwayHooks>(bhvrMap(), hook_types::roadway)) road->replaceRoadTiles(*roadway);
  if (towOrBus == Rescue::tow) {
    player->ride_name = player_data->equipedVehic;
    player->animation = "Car_Static";
    player->proAnimate = "moving";
    tires_1->setVisible(true);
    spriteUpdate(*player);
  } else {
    showBonusText();
    player->totalFeetTraveled += player->bonus_distance.value_or(0);
  }
  curState = RunState::fadeFromBlack;
}

void Game::showBonusText() {
  removeFromDisplay(std::move(bonusText));
  // The cast drops any fraction, so 149.9 is shown as 149, while the distance total receives the
  // full value.
  const long feet = static_cast<long>(player->bonus_distance.value_or(0));
  bonusText = display().newText({.text = "+ " + std::to_string(feet) + " feet", .fontSize = 42});
  bonusText->setPosition(kCentreX, kCentreY);
  bonusText->setAlpha(0);
  scope_.to(bonusText, {.y = kCentreY - 100, .xScale = 2, .yScale = 2, .alpha = 1, .time = kBonusRiseMs});
  // Delayed by the length of the rise, so the two tweens on alpha follow each other and do not
  // overlap.
  scope_.to(bonusText, {.alpha = 0, .time = kBonusFadeMs, .delay = kBonusRiseMs, .onComplete = [this] {
                          removeFromDisplay(std::move(bonusText));
                        }});
}

void Game::fadeFromBlack() {
  curState = RunState::waiting;
  scope_.after(kBlackHoldMs, [this] {
    timedTween(screenCover, {.alpha = 0, .time = kFadeMs, .onComplete = [this] {
                               // The cover is shared by both rescues, so towOrBus decides which
                               // vehicle drives off next.
                               curState = towOrBus == Rescue::tow ? RunState::finishTowTruck : RunState::finishBusPass;
                               removeFromDisplay(std::move(screenCover));
                             }});
  });
}

void Game::startBusPass() {
  const std::int64_t count = player_data->busPassCount;
  double bonus = kBonusPerLevel * static_cast<double>(count);
  // A full stock earns one extra step: 3 passes give 150 feet, or 200 if 3 is the maximum.
  if (count == kMaxPowerUpCount) bonus += kBonusPerLevel;
  player->bonus_distance = player->bonus_distance.value_or(0) + bonus;
  // All passes are spent at once. The count was read above for the bonus, and the save comes
  // before the animation, so leaving midway does not bring them back.
  player_data->busPassCount = 0;
  savePlayerData();
  bus = rescueVehicle(kBus.path, kBus.w, kBus.h);
  timedTween(bus, {.x = kCentreX, .time = kArriveMs, .easing = eng::Easing::outExpo, .onComplete = [this] {
                     towOrBus = Rescue::bus;
                     curState = RunState::fadeToBlack;
                   }});
  curState = RunState::waiting;
}

void Game::finishBusPass() {
  curState = RunState::waiting;
  scope_.after(kNextStepMs, [this] {
    // Ends with the bus's right edge on the visible left edge, half its width (211.5) beyond it.
    timedTween(bus, {.x = display().screen().screenOriginX() - kBus.w / 2,
                     .time = kLeaveMs,
                     .easing = eng::Easing::inExpo,
                     .onComplete = [this] {
                       // Driving resumes at the speed held in preBrakeSpeed, or at the minimum
                       // speed when none is set. This happens only once the bus has left, about
                       // 1800 ms after this step began.
                       player->move_vel_y = player->preBrakeSpeed.value_or(kConstants.PLAYER_MIN_SPEED);
                       player->startMoving = true;
                       curState = RunState::normal;
                       gameHUD->setVisible(true);
                       player->proAnimate = "moving";
                       removeFromDisplay(std::move(bus));
                       scope_.after(kNextStepMs, [this] {
                         player->animation = "Car_Static";
                         player->proAnimate = "moving";
                         tires_1->setVisible(true);
                       });
                     }});
  });
}

// Spends one tow truck without checking the count, so the caller must know that one is left.
void Game::startTowTruck() {
  --player_data->towTruckCount;
  savePlayerData();
  player->theReason.reset();
  player->puddled = false;
  setShown(player->failMessageDisplay, false);
  towTruck = rescueVehicle(kTowTruck.path, kTowTruck.w, kTowTruck.h);
  // Stays true from here until the truck has driven off in finishTowTruck, so it covers both
  // waveIndicator updates, the one below and the one on arrival.
  player->flood_clean_up = true;
  // Captured by value, so the update on arrival passes the same frame time as the one made now.
  const double dt = frameDt_;
  // The rain gauge fades, then removes, a flood picture.
  bhvrUpdate(hook_types::player, "waveIndicator", *player, dt);
  timedTween(towTruck, {.x = kCentreX, .time = kArriveMs, .easing = eng::Easing::outExpo, .onComplete = [this, dt] {
                          towOrBus = Rescue::tow;
                          curState = RunState::fadeToBlack;
                          bhvrUpdate(hook_types::player, "waveIndicator", *player, dt);
                        }});
  curState = RunState::waiting;
}

void Game::finishTowTruck() {
  curState = RunState::waiting;
  scope_.after(kNextStepMs, [this] {
    // Goes 50 further than the bus does: the centre stops 156 + 50 = 206 left of the visible edge.
    const double away = display().screen().screenOriginX() - kTowTruck.w / 2 - kTruckLeavesPast;
    timedTween(towTruck, {.x = away, .time = kLeaveMs, .easing = eng::Easing::inExpo, .onComplete = [this] {
                            gameHUD->setVisible(true);
                            player->flood_clean_up = false;
                            // Unlike the bus pass, this does not set the state to normal: the run
                            // stays in waiting and is handed to countdown 500 ms later, with
                            // theCount already at 3 for its first call.
                            theCount = 3;
                            scope_.after(kCountdownFirstStepMs, [this] { countdown(); });
                          }});
  });
}

}  // namespace rw
