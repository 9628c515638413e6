#include "src/game/behavior/basic.hpp"

#include "src/game/object_def.hpp"

namespace rw {
namespace {

void setDisabled(ObjectDef& obj, bool disabled) { obj.state.basic.sim_mov_disabled = disabled; }

BhvrDef simpleMove() {
  BhvrDef def;
  def.init = [](ObjectDef& obj) {
    if (!obj.move_vel_y) obj.move_vel_y = 0;
    setDisabled(obj, false);
  };
  def.update = [](ObjectDef& obj, double dtMs) {
    if (obj.state.basic.sim_mov_disabled) return;
    obj.setPosition(obj.x() + obj.move_vel_x.value_or(0) * dtMs / 1000,
                    obj.y() + obj.move_vel_y.value_or(0) * dtMs / 1000);
  };
  def.cleanUp = [](ObjectDef& obj) { setDisabled(obj, false); };
  def.enable = [](ObjectDef& obj) { setDisabled(obj, false); };
  def.disable = [](ObjectDef& obj) { setDisabled(obj, true); };
  def.isControl = true;
  return def;
}

}  // namespace

BasicLibrary::BasicLibrary() { define("simple_move", simpleMove()); }

}  // namespace rw
