// The crash and the post-crash timeline.

#include "data/sound_groups.hpp"
#include "src/app/app_context.hpp"
#include "src/game/game.hpp"

namespace rw {
namespace {

constexpr double kSettleMs = 350;
constexpr double kEndMs = 3000;
constexpr double kSmokeDx = 68;
constexpr double kSmokeDy = -125;

struct CrashCue {
  std::string_view effect;
  const char* event;
};

// The sound and analytics event of a reason; the flood wave has neither.
std::optional<CrashCue> cueFor(CrashReason reason) {
  switch (reason) {
    case CrashReason::puddle: return CrashCue{sounds::squeal, "Crashed: Puddle"};
    case CrashReason::tree: return CrashCue{sounds::collide1, "Crashed: Tree"};
    case CrashReason::streetlamp: return CrashCue{sounds::collide1, "Crashed: Street Lamp"};
    case CrashReason::deadend: return CrashCue{sounds::collide2, "Crashed: Wrong Turn"};
    case CrashReason::barrier: return CrashCue{sounds::hit2, "Crashed: Failed to Turn"};
    case CrashReason::wave: return std::nullopt;
  }
  return std::nullopt;
}

// For these two, gameOver leaves the car's animation, its tyres and proAnimate as they are, and
// crashTimeline later shows no smoke.
bool keepsItsOwnAnimation(CrashReason reason) { return reason == CrashReason::puddle || reason == CrashReason::wave; }

}  // namespace

// Only starts the crash: it leaves curState alone and sets player->gameover, which makes onFrame
// call crashTimeline each frame from then on. gameOverTime is the zero point of that timeline.
void Game::gameOver(CrashReason reason) {
  gameHUD->setVisible(false);
  player->move_vel_y = 0;
  player->move_vel_x = 0;
  soundMgr->stopMusic(sounds::bg);
  player->failMsgUpdate = true;
  if (!keepsItsOwnAnimation(reason)) {
    player->animation = "Car_Crash";
    tires_1->setVisible(false);
    player->proAnimate.reset();
  }
  if (const std::optional<CrashCue> cue = cueFor(reason)) {
    soundMgr->playEffect(cue->effect);
    context_.analytics.logEvent(cue->event);
  }
  // Stops whatever effects still sound once the crash is over.
  scope_.after(kEndMs, [this] {
    soundMgr->unloadSoundGroup();
    soundMgr->loadSoundGroup(*soundGroup(groups::gameplay));
  });
  gameOverTime = now();
  holdScorePicture(reason);
  player->theReason = reason;
  player->gameover = true;
  crashUnderWay_ = true;
  crashSettled_ = false;
}

void Game::crashTimeline() {
  // Sums of frame lengths may fall a hair short of a round threshold.
  const double t = now() - gameOverTime + eng::kTimeSlackMs;
  // Runs once per crash, on the first frame at or after 350 ms: with frames at 336 and 352 ms it
  // is the one at 352.
  if (!crashSettled_ && t >= kSettleMs) {
    crashSettled_ = true;
    const CrashReason reason = player->theReason.value_or(CrashReason::barrier);
    if (reason == CrashReason::wave) {
      tires_1->setVisible(true);
    } else if (reason != CrashReason::puddle) {
      player->animation = "Car_Static";
      player->proAnimate = "static";
      tires_1->setVisible(true);
      smoke->setPosition(player->x() + kSmokeDx, player->y() + kSmokeDy);
      smoke->setVisible(true);
      smoke->toFront();
    }
  }
  if (t >= kEndMs) {
    setPaused(true, false);
    // Stops onFrame from calling this again, so the 3000 ms block runs once per crash.
    player->gameover = false;
    // With a tow truck in stock the offer shows and the state waits. With none, the score panel is
    // built by the next frame's state step, since this frame's has already run.
    if (player_data->towTruckCount > 0) {
      tow_panel = panels.towOffer(*this);
      tow_panel->setPosition(kCentreX, kCentreY);
      tow_panel->toFront();
      curState = RunState::waiting;
    } else {
      curState = RunState::showScorePanel;
    }
  }
}

void Game::showScorePanel() {
  def_panel = panels.score(*this, player->theReason);
  def_panel->setPosition(kCentreX, kCentreY);
  // Cleared only after the panel maker has been given it; the waiting state then keeps the next
  // frame from building a second panel.
  player->theReason.reset();
  curState = RunState::waiting;
}

}  // namespace rw
