/*
 * Prepares a hidden scrim at init and, in the first update that finds a reason on the player, adds
 * the matching picture and shows both. failMsgUpdate is the latch between the two: init sets it
 * and the showing clears it, so the picture is made once for each init.
 */
#include "src/game/behavior/player_fail_message.hpp"

#include "src/app/app_context.hpp"
#include "src/game/game_object.hpp"
#include "src/ui_lib/screen_cover.hpp"

namespace rw {
namespace {

constexpr double kScrimW = 720;
constexpr double kScrimH = 1139;
constexpr eng::Color kScrimColor = eng::Color::rgba(0, 0, 0, 110);
constexpr double kPictureW = 558;
constexpr double kPictureH = 459;
constexpr double kCentreX = eng::kContentWidth / 2;
constexpr double kCentreY = eng::kContentHeight / 2;

void build(GameObject& player) {
  eng::Display& display = player.game->context().app.display();
  player.failMessageDisplay = display.newGroup();
  PlayerState& state = player.state.player;
  // Added to the group before any picture, so the picture lies over the scrim.
  state.bg = screenCover(display, player.game->screenLayout, *player.failMessageDisplay, {kScrimW, kScrimH}, {0, 0});
  state.bg->setFillColor(kScrimColor);
  player.failMessageDisplay->setVisible(false);
}

void update(GameObject& player) {
  if (!player.theReason || !player.failMsgUpdate) return;
  PlayerState& state = player.state.player;
  // The group is kept across a repeated init, so an earlier picture has to go before the new one
  // is added.
  if (state.failImg) state.failImg->removeSelf();
  eng::Display& display = player.game->context().app.display();
  // The position is the upper left corner, so half the size is taken off the centre: 279 across
  // and 229.5 down.
  state.failImg = display.newImageRect(failPicture(player.theReason), kPictureW, kPictureH, kCentreX - kPictureW / 2,
                                       kCentreY - kPictureH / 2, player.failMessageDisplay.get());
  // Raised at the moment of showing, since other objects may have been added above the group after
  // init.
  player.failMessageDisplay->toFront();
  player.failMessageDisplay->setVisible(true);
  // Without this the picture would be removed and built again in each frame while the reason
  // stands.
  player.failMsgUpdate = false;
}

}  // namespace

BhvrDef failMessage() {
  BhvrDef def;
  def.init = [](GameObject& player) {
    if (!player.failMessageDisplay) build(player);
    // Set even when the display already exists, so a new start can show a message again.
    player.failMsgUpdate = true;
  };
  def.update = [](GameObject& player, double) { update(player); };
  def.cleanUp = [](GameObject& player) {
    if (player.failMessageDisplay) player.failMessageDisplay->removeSelf();
  };
  return def;
}

// An empty reason equals neither value and so gets the crash picture.
const char* failPicture(std::optional<CrashReason> reason) {
  if (reason == CrashReason::wave) return "art/ui/fail_wipeout.png";
  if (reason == CrashReason::barrier) return "art/ui/fail_wrongturn.png";
  return "art/ui/fail_crash.png";
}

}  // namespace rw
