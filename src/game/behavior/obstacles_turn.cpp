/*
 * Builds the behaviours of a corner's sensors, which compare their own bounds with the car's in
 * each update. They act only while the active flag is set, which activate and deactivate switch.
 * The turn area opens and closes the car's turnEnabled, the pivot uses up the car's turnDirection
 * to rotate the world, and the barrier ends the run on contact.
 */
#include "src/game/behavior/obstacles_turn.hpp"

#include <cstdio>

#include "src/app/app_context.hpp"
#include "src/game/behavior/obstacles_collision.hpp"
#include "src/game/game.hpp"

namespace rw::obstacles_turn {
namespace {

// The car may stray this far outside a sensor's width and still use it.
constexpr double kTolerance = 50;
// Turn-area stripes: centred on the area's x axis, edge to edge from 10 below its origin.
constexpr double kFirstStripeY = 50;

const char* statusName(TurnAreaStatus status) {
  switch (status) {
    case TurnAreaStatus::idle: return "idle";
    case TurnAreaStatus::enabled: return "enabled";
    case TurnAreaStatus::disabled: return "disabled";
  }
  return "";
}

// Used for the changes the car causes, so those are printed; init, hide and reset write the status
// directly and print nothing.
void setStatus(GameObject& area, TurnAreaStatus status) {
  area.state.obstacles.status = status;
  std::printf("Turn area %s\n", statusName(status));
}

// Both edges must lie strictly inside the widened sensor: for one from 100 to 300, the car has to
// fit between 50 and 350.
bool withinWidth(const eng::Bounds& sensor, const eng::Bounds& car) {
  return car.xMin > sensor.xMin - kTolerance && car.xMax < sensor.xMax + kTolerance;
}

}  // namespace

void activate(GameObject& sensor) {
  sensor.state.obstacles.active = true;
  sensor.setVisible(true);
}

// Only stops the updates; visibility is left as it is.
void deactivate(GameObject& sensor) { sensor.state.obstacles.active = false; }

// Opens the swipe window while the car crosses the striped zone.
BhvrDef turnArea() {
  BhvrDef def;
  def.init = [](GameObject& area) {
    auto& tiles = area.state.obstacles.tiles;
    // An empty status counts as idle in update, so the area can open without a reset having set
    // it.
    area.state.obstacles.status.reset();
    // A repeated init keeps the stripes it already has, and an area without a stripe image gets
    // none.
    if (tiles[0] || !area.tileImg) return;
    eng::Display& display = area.game->context().app.display();
    const double w = area.tileImgW.value_or(0);
    const double h = area.tileImgH.value_or(0);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      tiles[i] = display.newImageRect(*area.tileImg, w, h, 0, 0, &area);
      // Centres lie one stripe height apart: with h 80 they are 50, 130, 210 and 290, so the edges
      // meet.
      if (tiles[i]) tiles[i]->setPosition(0, kFirstStripeY + h * double(i));
    }
  };
  def.hide = [](GameObject& area) {
    deactivate(area);
    area.state.obstacles.status = TurnAreaStatus::idle;
  };
  def.update = [](GameObject& area, double) {
    if (!area.state.obstacles.active) return;
    const eng::Ref<GameObject> car = area.player.lock();
    if (!car) return;
    const eng::Bounds a = area.contentBounds();
    const eng::Bounds p = car->contentBounds();
    if (!withinWidth(a, p)) return;
    const std::optional<TurnAreaStatus> status = area.state.obstacles.status;
    // Y grows downwards, so the window opens once the area's lower edge passes the car's upper
    // edge, and closes once its upper edge is below the car. For a car from 800 to 900 that means
    // a yMax above 800, then a yMin above 900. Status was read beforehand, so both cannot happen
    // in one frame.
    if ((!status || status == TurnAreaStatus::idle) && a.yMax > p.yMin) {
      car->turnEnabled = true;
      setStatus(area, TurnAreaStatus::enabled);
    } else if (status == TurnAreaStatus::enabled && a.yMin > p.yMax) {
      car->turnEnabled = false;
      setStatus(area, TurnAreaStatus::disabled);
    }
  };
  return def;
}

// Shows the first turnAreaTiles stripes and hides the rest: 2 shows tile1 and tile2, and a missing
// count hides all four.
void resetTurnArea(GameObject& area) {
  activate(area);
  area.state.obstacles.status = TurnAreaStatus::idle;
  const int shown = area.turnAreaTiles.value_or(0);
  const auto& tiles = area.state.obstacles.tiles;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (tiles[i]) tiles[i]->setVisible(int(i) < shown);
  }
}

// Turns the world once the car's centre has crossed the line, if a swipe asked.
BhvrDef turnPivot() {
  BhvrDef def;
  // activate does not clear this flag, so it takes hide, cleanUp or init before a pivot can fire
  // again.
  const BhvrDef::Hook clear = [](GameObject& pivot) { pivot.state.obstacles.activated = false; };
  def.init = clear;
  def.cleanUp = clear;
  def.hide = [clear](GameObject& pivot) {
    deactivate(pivot);
    clear(pivot);
  };
  def.update = [](GameObject& pivot, double) {
    ObstaclesState& s = pivot.state.obstacles;
    if (!s.active || s.activated) return;
    const eng::Ref<GameObject> car = pivot.player.lock();
    if (!car) return;
    const eng::Bounds v = pivot.contentBounds();
    const eng::Bounds p = car->contentBounds();
    // Equals the car's centre lying above the line's upper edge: with a car 100 high and the line
    // at 500, yMin must be below 450, which puts the centre below 500.
    const bool crossed = p.yMin < v.yMin - p.height() / 2;
    const bool within = p.xMin >= v.xMin - kTolerance && p.xMax <= v.xMax + kTolerance;
    if (!crossed || !within) return;
    // Set before the swipe is looked at, so crossing without one also spends the pivot and a later
    // swipe cannot turn the world here.
    s.activated = true;
    if (!car->turnDirection) return;
    const int direction = *car->turnDirection;
    // The direction is copied first and then cleared, so one swipe turns the world once.
    car->turnDirection.reset();
    car->turnEnabled = false;
    // The second argument is how far the line's centre lies below the car's: 500 against 440 gives
    // 60.
    pivot.game->rotateWorld(direction, v.centerY() - p.centerY());
  };
  return def;
}

// Ends the run when the car drives into a closed side.
BhvrDef turnBarrier() {
  BhvrDef def;
  def.hide = deactivate;
  def.update = [](GameObject& barrier, double) {
    if (!barrier.state.obstacles.active) return;
    const eng::Ref<GameObject> car = barrier.player.lock();
    // The car is tested first because hasCollided needs an object to refer to.
    if (!car || !hasCollided(barrier, *car)) return;
    std::printf("Collided with %s\n", barrier.name.value_or("").c_str());
    barrier.game->gameOver(CrashReason::barrier);
  };
  return def;
}

}  // namespace rw::obstacles_turn
