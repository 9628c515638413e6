// The run's objects: building, initialising once, ordering and removing them.

#include <algorithm>

#include "data/level_data/flood_drive_data.hpp"
#include "src/app/app_context.hpp"
#include "src/game/game.hpp"

namespace rw {

void Game::loadObjects(const LevelRecord& level) {
  for (const ObjectRecord& record : level.objects) {
    eng::Ref<GameObject> obj = GameObject::create(context_.objectServices, record);
    obj->groupID = level.id;
    const std::string name = obj->name.value_or("");
    if (name == "player") {
      player = obj;
      obj->ride_name = player_data->equipedVehic;
      gamePlayerViewGroup->insert(obj);
    } else if (name == "tires_1") {
      tires_1 = obj;
      gamePlayerViewGroup->insert(obj);
    } else if (name == "smoke") {
      smoke = obj;
      gamePlayerViewGroup->insert(obj);
    } else {
      if (name == "roadway") roadway = obj;
      gameContentLayer->insert(obj);
    }
    adopt(obj);
    uninitialised_.push_back(obj.get());
  }
  runObjectsExist_ = true;
}

eng::Ref<GameObject> Game::initLoadObject(const ObjectRecord& record) {
  eng::Ref<GameObject> obj = GameObject::create(context_.objectServices, record);
  gameContentLayer->insert(obj);
  adopt(obj);
  uninitialised_.push_back(obj.get());
  return obj;
}

eng::Ref<GameObject> Game::dynamicLoadObject(const ObjectRecord& record) {
  eng::Ref<GameObject> obj = GameObject::create(context_.objectServices, record);
  gameContentLayer->insert(obj);
  adopt(obj);
  obj->initBhvr();
  return obj;
}

void Game::adopt(const eng::Ref<GameObject>& obj) {
  objects.push_back(obj);
  if (!obj->name) obj->name = "Object_" + std::to_string(obj_idx++);
  namedObjects.insert_or_assign(*obj->name, obj);
  // Only objects built after the player get it; the player is the level's first.
  if (player) obj->player = player;
  obj->game = this;
}

// The level's objects in record order (the roadway's init builds the road world),
// then every pooled object in the order of `objects` as it then stands.
void Game::initialiseObjects() {
  const std::vector<GameObject*> level = uninitialised_;
  auto initOnce = [this](GameObject& obj) {
    const auto it = std::find(uninitialised_.begin(), uninitialised_.end(), &obj);
    if (it == uninitialised_.end()) return;
    uninitialised_.erase(it);
    obj.initBhvr();
  };
  for (GameObject* obj : level) initOnce(*obj);
  for (std::size_t i = 0; i < objects.size() && !uninitialised_.empty(); ++i) {
    const eng::Ref<GameObject> obj = objects[i];
    initOnce(*obj);
  }
}

void Game::relayer() {
  for (const eng::Ref<GameObject>& obj : objects) {
    if (!obj->layer) obj->layer = 0;
  }
  // Insertion sort: stable, in place, and close to linear on the nearly sorted list.
  for (std::size_t i = 1; i < objects.size(); ++i) {
    for (std::size_t j = i; j > 0 && *objects[j - 1]->layer > *objects[j]->layer; --j) {
      std::swap(objects[j - 1], objects[j]);
    }
  }
  for (const eng::Ref<GameObject>& obj : objects) obj->toFront();
}

void Game::killObject(const eng::Ref<GameObject>& obj) {
  const auto it = std::find(objects.begin(), objects.end(), obj);
  if (it == objects.end()) return;
  const eng::Ref<GameObject> keep = *it;
  keep->cleanUp();
  objects.erase(std::find(objects.begin(), objects.end(), keep));
  if (keep->name) namedObjects.erase(*keep->name);
}

void Game::delayKillObject(const eng::Ref<GameObject>& obj) { delayKillObjects.push_back(obj); }

void Game::drainKillQueue() {
  // By index: a kill may queue more.
  for (std::size_t i = 0; i < delayKillObjects.size(); ++i) {  // NOLINT(modernize-loop-convert)
    const eng::Ref<GameObject> obj = delayKillObjects[i];
    killObject(obj);
  }
  delayKillObjects.clear();
}

}  // namespace rw
