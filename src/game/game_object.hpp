#pragma once

// Game objects and behaviour dispatch.
//
// A game object (GameObject) is a display group that carries its fields and the
// object operations. What it does comes from its behaviours: the record lists
// them (`bhvrs`) by library (`type`) and name (`key`), and the operations call
// each behaviour's hooks in list order.
//
// Fields, all typed members of the object:
// - ObjectKeys: every key of the record that stays on the object (framework
//   keys and behaviour parameters), copied by loadData. Absent keys are empty
//   optionals.
// - ObjectFields: runtime fields that several behaviours, the run controller
//   and panels share (the player object's table).
// - The object model's own: disp, bhvr_paused, soundMgr, objBhvrMap, and the
//   run controller's game and player.
// - state: one struct per behaviour library (BhvrStates) for what only that
//   library's behaviours use, e.g. `obj.state.controls.xPosMin`.
//
// Adding a behaviour library:
// 1. src/game/behavior/<type>.hpp/.cpp: a subclass of BhvrLibrary whose
//    constructor define()s each behaviour (hooks may capture `this`; members
//    of the library are its state for the whole launch). Its own operations
//    (reset, addObstacles, globalTouch, ...) are plain member functions that
//    callers reach through `objBhvrMap->library<ItsClass>("type")`.
// 2. Its per-object state in src/game/behavior/<type>_state.hpp (the struct
//    is already a member of BhvrStates for the seven libraries of the game).
// 3. One line in the fixed table of src/game/behavior/registry.cpp.
// A field that behaviours of other libraries read goes into ObjectFields, a
// new record key into ObjectKeys and ObjectKeys::merge.
//
// Life of an object:
// - create(services, record): a new group on the stage, then init(record):
//   the record's keys are copied, the visual (image, else shape) is built and
//   the object put at its start position. The caller moves it where it
//   belongs; the run controller sets game and player.
// - initBhvr(): finds each entry's behaviour, setting its library up on first
//   use, keeps what it found for the relays and runs its init, in list order.
//   It keeps no note of having run: the caller runs it once.
// - update(dt): every behaviour's update, unless bhvr_paused.
// - cleanUp(): every behaviour's cleanUp, the list dropped, the object removed
//   from the display. A released object stays safe to hold and reports
//   isReleased(); it must not be used again.
// A type or key that cannot be found, and a missing hook, are skipped by every
// operation; initBhvr prints a line for the name the first time it is met.
// Before initBhvr the relays look behaviours up by name without setting
// libraries up.

#include <span>
#include <vector>

#include "engine/display.hpp"
#include "src/game/behavior/bhvr_states.hpp"
#include "src/game/bhvr_def.hpp"
#include "src/game/obj_bhvr_map.hpp"
#include "src/game/object_fields.hpp"
#include "src/types/object_record.hpp"

namespace rw {

class Game;
class SoundManager;

// What objects are built with. Outlives every object.
struct ObjectServices {
  eng::Display& display;
  SoundManager* soundMgr = nullptr;
  ObjBhvrMap& objBhvrMap;
  std::span<const ClassEntry> classes;
};

class GameObject : public eng::Group, public ObjectKeys, public ObjectFields {
 public:
  static eng::Ref<GameObject> create(const ObjectServices& services, const ObjectRecord& record);
  // No fields, no behaviours: cleanUp only removes it.
  static eng::Ref<GameObject> create(const ObjectServices& services);
  GameObject(Pass p, const ObjectServices& services) : Group(p), services_(&services) {}

  // Clears the behaviour list, loadData, buildObject, then the object model's
  // own fields (which win over any record key).
  void init(const ObjectRecord& record);
  // Copies every key present in data onto the object; display properties go
  // to the group.
  void loadData(const ObjectRecord& data);
  // Class merge, image (else shape), start position, default groupID.
  void buildObject();
  void initBhvr();
  void update(double dtMs);
  void cleanUp();
  void hide();
  void show();
  // Back to its start: visual rebuilt, behaviours cleaned up and initialised
  // again.
  void renew();
  void pauseBhvr();
  void unpauseBhvr();
  // Only behaviours marked isControl.
  void disableControl();
  void enableControl();

  // The image or shape built from the record; empty when there is neither.
  eng::Ref<eng::Leaf> disp;
  bool bhvr_paused = false;
  SoundManager* soundMgr = nullptr;
  ObjBhvrMap* objBhvrMap = nullptr;
  // Set by the run controller.
  Game* game = nullptr;
  eng::WeakRef<GameObject> player;
  BhvrStates state;

 private:
  // Calls fn(def) for each entry whose behaviour is found, in list order, over
  // the entries present at the start. With `resolve`, each entry's behaviour
  // is found anew (libraries set up) and kept in resolved_.
  template <class Fn>
  void forEachBhvr(bool resolve, Fn&& fn);
  const BhvrDef* bhvrAt(std::size_t index, bool resolve);
  void relay(BhvrDef::Hook BhvrDef::*hook, bool controlsOnly = false);

  const ObjectServices* services_;
  // What initBhvr found for bhvrs[i], null for a name that does not resolve.
  // The registry keeps every behaviour for the whole launch.
  std::vector<const BhvrDef*> resolved_;
};

}  // namespace rw
