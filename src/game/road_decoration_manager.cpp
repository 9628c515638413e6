/*
 * Fills one queue of hidden roadside pictures per kind from the factory's tables, then lends them
 * out and takes them back. init sizes the queues and make fills them; after that a picture moves
 * between its queue and the borrower, carrying its kind so that it finds the way back. Two
 * billboards also get tap listeners, which set flags on the Game that init stored.
 */
#include "src/game/road_decoration_manager.hpp"

#include <cstdio>

#include "data/objects/road_tile_factory.hpp"
#include "src/app/app_context.hpp"
#include "src/game/game.hpp"

namespace rw {

void RoadDecorationManager::init(Game& game) {
  game_ = &game;
  const std::vector<DecorationRow> billboards = roadTileFactory::getBillboardData();
  const std::vector<DecorationRow> buildings = roadTileFactory::getBuildingData();
  const std::vector<MiscDecorationRow> misc = roadTileFactory::getMiscDecorationData();
  // Drops what the last run left in every queue, including kinds that the tables no longer
  // mention. All queues must have their room before make runs, because a push into a queue with no
  // room is refused.
  for (auto& queue : queues_) queue.reset(0);
  queues_[static_cast<std::size_t>(DecorationKind::billboards)].reset(billboards.size());
  queues_[static_cast<std::size_t>(DecorationKind::buildings)].reset(buildings.size());
  // reset replaces the room instead of adding to it, so this counts on one row per kind: a row
  // with num 4 gives that queue exactly four slots. Rows whose type names no kind are skipped here
  // and again below.
  for (const MiscDecorationRow& row : misc) {
    if (const auto kind = decorationKindNamed(row.type)) {
      queues_[static_cast<std::size_t>(*kind)].reset(static_cast<std::size_t>(row.num));
    }
  }

  for (const DecorationRow& row : billboards) make(game, DecorationKind::billboards, row.src, row.width, row.height);
  for (const DecorationRow& row : buildings) make(game, DecorationKind::buildings, row.src, row.width, row.height);
  for (const MiscDecorationRow& row : misc) {
    const auto kind = decorationKindNamed(row.type);
    for (int i = 0; kind && i < row.num; ++i) make(game, *kind, row.src, row.width, row.height);
  }
}

void RoadDecorationManager::make(Game& game, DecorationKind kind, const std::string& src, double width, double height) {
  eng::Ref<eng::Image> image =
      game.context().app.display().newImageRect(src, width, height, 0, 0, game.gameDecorationLayer.get());
  // A picture that could not be made is left out, so a queue may hold fewer pictures than its
  // capacity.
  if (!image) return;
  image->setVisible(false);
  eng::Touch& touch = game.context().input.touch();
  // The listeners keep a pointer to this manager, so it must outlive the pictures they are
  // attached to.
  if (src == kHotdogImage) touch.addListener(image, [this](const eng::TouchEvent& e) { return hotdogTouch(e); });
  if (src == kCroonerImage) touch.addListener(image, [this](const eng::TouchEvent& e) { return croonerTouch(e); });
  queues_[static_cast<std::size_t>(kind)].push({std::move(image), kind});
}

Decoration RoadDecorationManager::requestDecoration(DecorationKind kind) {
  return queues_[static_cast<std::size_t>(kind)].pop();
}

void RoadDecorationManager::returnDecoration(Decoration decoration) {
  if (!decoration) return;
  // Read before the decoration is moved into the queue.
  const auto kind = static_cast<std::size_t>(decoration.decorationType);
  queues_[kind].push(std::move(decoration));
}

bool RoadDecorationManager::tapCounts() const {
  // game_ is null until the first init, and the player may be missing or already released while
  // billboards still exist.
  if (!game_ || !game_->player || game_->player->isReleased()) return false;
  const bool panelOpen = game_->pause_panel && !game_->pause_panel->isReleased();
  return game_->player->move_vel_y.value_or(0) != 0 && !panelOpen;
}

bool RoadDecorationManager::billboardTap(const char* line, bool Game::*flag) {
  if (!tapCounts()) return false;
  std::printf("%s\n", line);
  game_->*flag = true;
  // False on both paths lets the touch go on to other listeners.
  return false;
}

bool RoadDecorationManager::croonerTouch(const eng::TouchEvent&) {
  return billboardTap("Crooner is in the building!", &Game::crooner);
}

bool RoadDecorationManager::hotdogTouch(const eng::TouchEvent&) { return billboardTap("Hot dog!", &Game::hotdog); }

const PoolQueue<Decoration>& RoadDecorationManager::freeDecorations(DecorationKind kind) const {
  return queues_[static_cast<std::size_t>(kind)];
}

}  // namespace rw
