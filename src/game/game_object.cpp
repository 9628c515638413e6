/*
 * Builds an object from its record and passes each operation on to the hooks of its behaviours.
 * The record is copied first, a matching class record is laid over it, and the visual and start
 * position are made from the merged result. Hook calls go through forEachBhvr, which reads the
 * pointers that initBhvr cached in resolved_, index for index with bhvrs. The two lists are
 * therefore cleared together.
 */
#include "src/game/game_object.hpp"

#include <algorithm>

#include "src/game/shapes.hpp"

namespace rw {

eng::Ref<GameObject> GameObject::create(const ObjectServices& services, const ObjectRecord& record) {
  eng::Ref<GameObject> object = create(services);
  object->init(record);
  return object;
}

eng::Ref<GameObject> GameObject::create(const ObjectServices& services) {
  auto object = std::make_shared<GameObject>(Pass{}, services);
  services.display.stage()->insert(object);
  return object;
}

void GameObject::init(const ObjectRecord& record) {
  bhvrs.clear();
  resolved_.clear();
  loadData(record);
  buildObject();
  bhvr_paused = false;
  soundMgr = services_->soundMgr;
  objBhvrMap = &services_->objBhvrMap;
}

void GameObject::loadData(const ObjectRecord& data) {
  merge(data);
  if (data.x) setX(*data.x);
  if (data.y) setY(*data.y);
  if (data.xScale) setXScale(*data.xScale);
  if (data.yScale) setYScale(*data.yScale);
  if (data.alpha) setAlpha(*data.alpha);
  if (data.rotation) setRotation(*data.rotation);
  if (data.isVisible) setVisible(*data.isVisible);
}

void GameObject::buildObject() {
  if (class_name && class_file) {
    const auto entry = std::find_if(services_->classes.begin(), services_->classes.end(), [this](const ClassEntry& e) {
      return e.class_file == *class_file && e.class_name == *class_name;
    });
    // The class record is loaded second, so its keys win: with alpha 0.5 in the object's record
    // and 1 in the class's, the object ends at 1.
    if (entry != services_->classes.end()) loadData(entry->record);
  }

  if (img) {
    eng::Display& display = services_->display;
    eng::Ref<eng::Image> image = imgRectW && imgRectH ? display.newImageRect(*img, *imgRectW, *imgRectH, 0, 0, this)
                                                      : display.newImage(*img, 0, 0, this);
    // When no image comes back, disp stays empty and shape is still there for the fallback below.
    if (image) {
      if (imgRotation) image->setRotation(*imgRotation);
      image->setPosition(0, 0);
      disp = image;
      if (blendMode) image->setBlendMode(*blendMode);
      shape.reset();
    }
  }

  if (!disp && shape) {
    eng::Ref<eng::Shape> made = Shapes::build(*shape);
    made->setPosition(0, 0);
    insert(made);
    disp = made;
    if (blendMode) made->setBlendMode(*blendMode);
  }

  if (start_x) {
    setX(*start_x);
  } else {
    // The first build without a start_x takes the current x as home. An object placed at 120 and
    // later moved to 300 goes back to 120 on renew.
    start_x = x();
  }
  if (start_y) {
    setY(*start_y);
  } else {
    start_y = y();
  }
  if (!groupID) groupID = "Default";
}

template <class Fn>
void GameObject::forEachBhvr(bool resolve, Fn&& fn) {
  if (!objBhvrMap) return;
  // A hook may end this object's run (and drop the last owner elsewhere).
  const eng::Ref<eng::DisplayObject> keep = shared_from_this();
  const std::size_t count = bhvrs.size();
  if (resolve) {
    resolved_.clear();
    resolved_.reserve(count);
  }
  // The size is tested again on each pass because a hook may call cleanUp, which empties bhvrs in
  // the middle of the loop.
  for (std::size_t i = 0; i < count && i < bhvrs.size(); ++i) {
    if (const BhvrDef* def = bhvrAt(i, resolve)) fn(*def);
  }
}

const BhvrDef* GameObject::bhvrAt(std::size_t index, bool resolve) {
  const BhvrEntry& entry = bhvrs[index];
  if (resolve) {
    const std::string_view owner = name ? std::string_view(*name) : "an unnamed object";
    // Null results are stored too, otherwise later indices would no longer match bhvrs.
    return resolved_.emplace_back(objBhvrMap->resolve(entry.type, entry.key, owner));
  }
  return index < resolved_.size() ? resolved_[index] : objBhvrMap->findBhvr(entry.type, entry.key);
}

void GameObject::relay(BhvrDef::Hook BhvrDef::*hook, bool controlsOnly) {
  forEachBhvr(false, [&](const BhvrDef& def) {
    if ((def.*hook) && (def.isControl || !controlsOnly)) (def.*hook)(*this);
  });
}

void GameObject::initBhvr() {
  forEachBhvr(true, [this](const BhvrDef& def) {
    if (def.init) def.init(*this);
  });
}

void GameObject::update(double dtMs) {
  if (bhvr_paused) return;
  forEachBhvr(false, [this, dtMs](const BhvrDef& def) {
    if (def.update) def.update(*this, dtMs);
  });
}

void GameObject::cleanUp() {
  const eng::Ref<eng::DisplayObject> keep = shared_from_this();
  relay(&BhvrDef::cleanUp);
  // Dropped only after the relay, which walks this list. A second cleanUp then finds no hooks to
  // run.
  bhvrs.clear();
  resolved_.clear();
  removeSelf();
}

void GameObject::hide() {
  setVisible(false);
  relay(&BhvrDef::hide);
}

void GameObject::show() {
  setVisible(true);
  relay(&BhvrDef::show);
}

void GameObject::renew() {
  // The old visual goes first because buildObject makes a shape only while disp is empty. The
  // cleanUp hooks thus run without a disp.
  if (disp) {
    disp->removeSelf();
    disp.reset();
  }
  relay(&BhvrDef::cleanUp);
  buildObject();
  initBhvr();
}

void GameObject::pauseBhvr() {
  bhvr_paused = true;
  relay(&BhvrDef::disable);
}

void GameObject::unpauseBhvr() {
  bhvr_paused = false;
  relay(&BhvrDef::enable);
}

// Leaves bhvr_paused alone, so update still reaches every behaviour, control ones included.
void GameObject::disableControl() { relay(&BhvrDef::disable, true); }

void GameObject::enableControl() { relay(&BhvrDef::enable, true); }

}  // namespace rw
