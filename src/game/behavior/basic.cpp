/*
 * Moves an object by its velocity on each update unless a flag in its BasicState says to stand
 * still. disable sets the flag; init, enable and cleanUp clear it, so no object starts out frozen
 * by an earlier run.
 */
#include "src/game/behavior/basic.hpp"

#include "src/game/game_object.hpp"

namespace rw {
namespace {

void setDisabled(GameObject& obj, bool disabled) { obj.state.basic.sim_mov_disabled = disabled; }

BhvrDef simpleMove() {
  BhvrDef def;
  def.init = [](GameObject& obj) {
    if (!obj.move_vel_y) obj.move_vel_y = 0;
    setDisabled(obj, false);
  };
  def.update = [](GameObject& obj, double dtMs) {
    if (obj.state.basic.sim_mov_disabled) return;
    // Velocity is per second and dtMs in ms: 100 units per second over 16 ms moves 1.6 units.
    obj.setPosition(obj.x() + obj.move_vel_x.value_or(0) * dtMs / 1000,
                    obj.y() + obj.move_vel_y.value_or(0) * dtMs / 1000);
  };
  def.cleanUp = [](GameObject& obj) { setDisabled(obj, false); };
  def.enable = [](GameObject& obj) { setDisabled(obj, false); };
  def.disable = [](GameObject& obj) { setDisabled(obj, true); };
  def.isControl = true;
  return def;
}

}  // namespace

BasicLibrary::BasicLibrary() { define("simple_move", simpleMove()); }

}  // namespace rw
