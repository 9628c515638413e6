#include "src/game/game.hpp"

#include "data/level_data/flood_drive_data.hpp"
#include "src/app/app_context.hpp"
#include "src/scenes/scene_names.hpp"

namespace rw {
namespace {

constexpr eng::Color kSand = eng::Color::rgba(245, 221, 188);
constexpr double kBackDelayMs = 200;
constexpr double kFadeMs = 200;

}  // namespace

void Game::initGame() {
  eng::Display& display = context_.app.display();
  if (!gameView) gameView = display.newGroup();
  display.setBackgroundColor(kSand);
  player_data = context_.appState.player_data ? &*context_.appState.player_data : nullptr;
  gameView->setPosition(0, 0);
  game_paused = false;
  obj_idx = 0;
  objects.clear();
  namedObjects.clear();
  startGame();
}

void Game::startGame() {
  loadObjects(floodDriveData());
  for (const eng::Ref<ObjectDef>& object : objects) object->initBhvr();
}

void Game::loadObjects(const LevelRecord& level) {
  for (const ObjectRecord& record : level.objects) {
    const eng::Ref<ObjectDef> object = ObjectDef::create(context_.objectServices, record);
    object->groupID = level.id;
    if (object->name == "player") {
      player = object;
      if (player_data) object->ride_name = player_data->equipedVehic;
    } else if (object->name == "tires_1") {
      tires_1 = object;
    } else if (object->name == "smoke") {
      smoke = object;
    } else if (object->name == "roadway") {
      roadway = object;
    }
    gameView->insert(object);
    objects.push_back(object);
    if (!object->name) object->name = "Object_" + std::to_string(obj_idx++);
    namedObjects.insert_or_assign(*object->name, object);
    if (player) object->player = player;
    object->game = this;
  }
  runObjectsExist_ = true;
}

void Game::cleanUp() {
  runObjectsExist_ = false;
  for (const eng::Ref<ObjectDef>& object : objects) object->cleanUp();
  objects.clear();
  namedObjects.clear();
  gameView.reset();
}

void Game::goBack() {
  context_.app.display().setBackgroundColor(eng::Color::rgba(0, 0, 0));
  cleanUp();
  eng::Scenes& scenes = context_.app.scenes();
  context_.app.timers().after(kBackDelayMs, [&scenes] {
    scenes.gotoScene(kTitleScene, {eng::SceneEffect::crossFade, kFadeMs});
  });
}

void Game::pause() { game_paused = !game_paused; }

}  // namespace rw
