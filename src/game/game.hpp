#pragma once

// The run controller: one instance for the whole launch, held by the app
// context. It builds a run inside the game scene's view and ends it.
//
// To be completed by the run controller's own work: the run's display groups
// and heads-up display, the tutorial on a first run, the countdown, the frame
// loop, the crash, pause panel and rescue sequences. What is here is what
// start-up and the scenes rely on: setView, initGame, cleanUp, goBack, pause,
// game_paused and whether the run's objects exist.

#include <map>
#include <string>
#include <vector>

#include "engine/group.hpp"
#include "src/common/player_data.hpp"
#include "src/game/object_def.hpp"

namespace rw {

struct AppContext;
struct LevelRecord;

class Game {
 public:
  explicit Game(AppContext& context) : context_(context) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void setView(eng::Ref<eng::Group> view) { gameView = std::move(view); }
  // Builds a run in the view (a new top-level group when none is set).
  void initGame();
  // Ends the run; safe to call any number of times.
  void cleanUp();
  // Ends the run and returns to the title scene 200 ms later.
  void goBack();
  // Toggles game_paused; the pause panel is still to come.
  void pause();

  // From the moment the run's objects are loaded until cleanUp starts. Not
  // the same as having a player: that reference outlives the run's objects.
  bool runObjectsExist() const { return runObjectsExist_; }

  eng::Ref<eng::Group> gameView;
  bool game_paused = false;
  std::vector<eng::Ref<ObjectDef>> objects;
  std::map<std::string, eng::Ref<ObjectDef>, std::less<>> namedObjects;
  int obj_idx = 0;
  // Kept until the next run's objects are loaded, released or not.
  eng::Ref<ObjectDef> player;
  eng::Ref<ObjectDef> tires_1;
  eng::Ref<ObjectDef> smoke;
  eng::Ref<ObjectDef> roadway;
  // The app-wide record, taken at initGame.
  PlayerData* player_data = nullptr;

 private:
  void startGame();
  void loadObjects(const LevelRecord& level);

  AppContext& context_;
  bool runObjectsExist_ = false;
};

}  // namespace rw
