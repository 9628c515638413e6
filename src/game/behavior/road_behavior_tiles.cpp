// The start and straight tiles, and the slide permission they grant.

#include "src/game/behavior/road_behavior_tiles.hpp"

#include "src/app/app_context.hpp"
#include "src/game/behavior/obstacles.hpp"
#include "src/game/game.hpp"
#include "src/types/road_tile_types.hpp"

namespace rw::road_tiles {
namespace {

constexpr double kStartLineW = 1024;
constexpr double kStartLineH = 328;
constexpr double kStartLineBelow = 500;
// How far beside the car the tile must reach for it to slide that way, in car widths.
constexpr double kSlideReach = 3.2;

// The car's width in its own coordinates, so that a lean does not widen it.
double ownWidth(const GameObject& car) {
  eng::Bounds own = eng::Bounds::none();
  return car.accumulateBounds(eng::Affine{}, own) ? own.width() : 0;
}

// While the car lies strictly within the tile's height, it may slide toward a
// side only while the tile reaches far enough beyond the car on that side.
void slidePermission(GameObject& tile) {
  if (!tile.isVisible()) return;
  const eng::Ref<GameObject> car = tile.player.lock();
  if (!car) return;
  const eng::Bounds p = car->contentBounds();
  const eng::Bounds t = tile.contentBounds();
  if (!(p.yMin > t.yMin && p.yMax < t.yMax)) return;
  const double reach = kSlideReach * ownWidth(*car);
  car->slideLeftOK = p.xMin - reach > t.xMin;
  car->slideRightOK = p.xMax + reach < t.xMax;
}

}  // namespace

void showTile(GameObject& tile) { tile.setVisible(true); }

void hideTile(GameObject& tile) { tile.setVisible(false); }

eng::Ref<eng::Image> worldImage(GameObject& tile, const std::string& path, double w, double h) {
  eng::Display& display = tile.game->context().app.display();
  return display.newImageRect(path, w, h, 0, 0, tile.game->gameContentLayer.get());
}

BhvrDef startingRoadTile() {
  BhvrDef def;
  def.init = [](GameObject& tile) {
    eng::Ref<eng::Image>& line = tile.state.roadBehavior.startLineImg;
    if (line) return;
    line = worldImage(tile, std::string(kStartLineImage), kStartLineW, kStartLineH);
    if (line) line->setPosition(tile.x(), tile.y() + kStartLineBelow);
  };
  def.update = [](GameObject& tile, double) { slidePermission(tile); };
  def.hide = [](GameObject& tile) {
    if (const auto& line = tile.state.roadBehavior.startLineImg) line->setVisible(false);
    hideTile(tile);
  };
  def.show = showTile;
  def.cleanUp = [](GameObject& tile) {
    eng::Ref<eng::Image>& line = tile.state.roadBehavior.startLineImg;
    if (line) line->removeSelf();
    line.reset();
  };
  return def;
}

BhvrDef straightRoadTile() {
  BhvrDef def;
  def.update = [](GameObject& tile, double) { slidePermission(tile); };
  def.hide = hideTile;
  def.show = showTile;
  def.cleanUp = removeDecorations;
  return def;
}

}  // namespace rw::road_tiles
