/*
 * Builds a pinned button group once per player and keeps it hidden until something else shows it.
 * A touch listener is added only when the record holds a bus pass and the image loaded. A
 * completed tap marks the player as stopping, hides the HUD and counts the pass as used.
 */
#include "src/game/behavior/player_bus_pass.hpp"

#include <string>

#include "src/app/app_context.hpp"
#include "src/game/behavior/player_screen.hpp"
#include "src/game/game_object.hpp"

namespace rw {
namespace {

constexpr double kImageW = 132;
constexpr double kImageH = 131;
constexpr double kMargin = 10;

// Returning false for other phases and for a paused game leaves the touch unconsumed and the
// button in place.
bool handleTouch(GameObject& player, const eng::TouchEvent& event) {
  Game& game = *player.game;
  if (event.phase != eng::TouchPhase::ended || game.game_paused) return false;
  player.busPassDisplay->setVisible(false);
  player.stopping = true;
  if (game.gameHUD) game.gameHUD->setVisible(false);
  if (game.gameData) game.gameData->busPassUsed = game.gameData->busPassUsed.value_or(0) + 1;
  return true;
}

void build(GameObject& obj) {
  PlayerState& state = obj.state.player;
  AppContext& context = obj.game->context();
  eng::Display& display = context.app.display();
  // Without a record the count is 0, which picks the level 0 image and adds no listener.
  const std::int64_t count = obj.game->player_data ? obj.game->player_data->busPassCount : 0;
  obj.busPassDisplay = display.newGroup();
  pinToScreen(display, obj.game->screenLayout, obj.busPassDisplay, [](const ScreenEdges& edges) {
    // Gives the button's centre: with the right edge at 640, x is 640 - 10 - 66 = 564.
    return eng::Vec2{edges.right - kMargin - kImageW / 2, edges.bottom - kMargin - kImageH / 2};
  });
  const std::string image = "art/ui/busPassIndicators/busPassLevel" + std::to_string(count) + ".png";
  // Shifted by half its size, so the group's origin is the middle of the image.
  state.busPassImg =
      display.newImageRect(image, kImageW, kImageH, -kImageW / 2, -kImageH / 2, obj.busPassDisplay.get());
  // Hidden, and fully transparent until the run controller fades it in.
  obj.busPassDisplay->setVisible(false);
  obj.busPassDisplay->setAlpha(0);
  if (count > 0 && state.busPassImg) {
    // Held weakly, so the listener does not keep the player alive; a touch after the player is
    // gone is not consumed.
    eng::WeakRef<GameObject> weak = std::static_pointer_cast<GameObject>(obj.shared_from_this());
    state.touch = context.input.touch().addListener(state.busPassImg, [weak](const eng::TouchEvent& event) {
      const eng::Ref<GameObject> player = weak.lock();
      return player && handleTouch(*player, event);
    });
  }
}

void cleanUp(GameObject& obj) {
  // The listener goes before the picture it is attached to.
  obj.game->context().input.touch().removeListener(obj.state.player.touch);
  if (obj.busPassDisplay) obj.busPassDisplay->removeSelf();
}

}  // namespace

BhvrDef busPassIndicator() {
  BhvrDef def;
  def.init = [](GameObject& obj) {
    if (!obj.busPassDisplay) build(obj);
  };
  def.cleanUp = cleanUp;
  return def;
}

}  // namespace rw
