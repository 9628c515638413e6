#pragma once

// The run controller: builds a run in the game scene's view, drives it frame by
// frame and ends it. One instance lives for the whole launch; whatever initGame
// does not reset carries over from one run to the next.
//
// How the rest of the game reaches it:
// - Every game object holds it in `game`; behaviours read and write the public
//   fields below by name and call its operations (gameOver, rotateWorld,
//   relayer, initLoadObject, dynamicLoadObject, delayKillObject).
// - One-frame requests: a behaviour sets sfxCoin, sfxDrain, sfxCamera or
//   message; the next frame plays or relays it and clears it. A state set on
//   curState takes effect at the next frame's state step.
// - Panels are built through `panels` (src/game/run_panel.hpp); the
//   libraries' own operations that Game calls are in src/game/game_hooks.hpp;
//   it also calls two update hooks directly: animation/sprite (time step 0,
//   so a sprite exists and shows a requested set before any frame) and
//   player/waveIndicator while a tow truck arrives.
// - Everything a run leaves pending (countdown steps, the start-car step, the
//   delayed sound reload, the pause button's delay, rescue steps, the bonus
//   text) is made through the run's scope, so cleanUp cancels all of it.
//
// Display groups, back to front: gameView (the camera: its y follows the
// vehicle) holds the world group gameContentLayerViewGroup (the only group that
// turns; it holds gameContentLayer and gameDecorationLayer), then
// gamePlayerViewGroup (vehicle, tyres, smoke), then, during a rescue, the bus or
// tow truck and the fade cover. gameHUD sits at the top level, outside the view.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app.hpp"
#include "engine/tilt.hpp"
#include "engine/touch.hpp"
#include "src/common/audio_manager.hpp"
#include "src/common/player_data.hpp"
#include "src/game/crash_reason.hpp"
#include "src/game/game_hooks.hpp"
#include "src/game/game_object.hpp"
#include "src/game/run_panel.hpp"
#include "src/game/run_state.hpp"
#include "src/types/game_data.hpp"
#include "src/ui/message_widget.hpp"
#include "src/ui_lib/button.hpp"
#include "src/ui_lib/screen_layout.hpp"

namespace rw {

struct AppContext;
struct LevelRecord;

class Game {
 public:
  // The context is only stored: Game is one of its members.
  explicit Game(AppContext& context);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Building, starting and ending a run.
  void setView(eng::Ref<eng::Group> view);
  void initGame();
  void tutorialComplete();
  void startGame();
  void loadObjects(const LevelRecord& level);
  // A pooled object: built into the content layer, not initialised.
  eng::Ref<GameObject> initLoadObject(const ObjectRecord& record);
  // Built like initLoadObject and initialised at once.
  eng::Ref<GameObject> dynamicLoadObject(const ObjectRecord& record);
  // Stable sort of objects by layer (absent counts and becomes 0), then each
  // raised to the front of its group in list order.
  void relayer();
  void killObject(const eng::Ref<GameObject>& obj);
  // Killed at the end of the next frame of state normal.
  void delayKillObject(const eng::Ref<GameObject>& obj);
  // Safe any number of times.
  void cleanUp();
  void reset();
  void goBack();
  void savePlayerData();
  // While wanted (the title's menu waits), keeps the next run's art decoded
  // ahead and held, for the record as it stands; otherwise lets it go, as
  // the other menus and the first-run tutorial need the memory. Cheap when
  // nothing changed.
  void keepRunArtReady(bool wanted);

  AppContext& context() const { return context_; }

  // True from loadObjects until the start of cleanUp.
  bool runObjectsExist() const { return runObjectsExist_; }

  // The frame loop and world rotation.
  void onFrame();
  void touch(const eng::TouchEvent& event);
  void gyroscope(const eng::GyroscopeEvent& event);
  void accelerometer(const eng::AccelerometerEvent& event);
  void rotateWorld(double angle, double overshootUnits);
  void doRotation(double angle);
  static int standardizeWorldRotation(int rotation);
  void rightTurnAnim();
  void leftTurnAnim();

  // Crash and pause.
  void gameOver(CrashReason reason);
  // The player's pause toggle (back key, suspend, pause panel). Does nothing
  // while a crash, the tow-truck offer, the score panel or the rescue and
  // countdown after a tow truck are under way.
  void pause();
  // The pause button's release.
  void ppause();

  // Display groups and the heads-up display.
  eng::Ref<eng::Group> gameView;
  eng::Ref<eng::Group> gameContentLayerViewGroup;
  eng::Ref<eng::Group> gameContentLayer;
  eng::Ref<eng::Group> gameDecorationLayer;
  eng::Ref<eng::Group> gamePlayerViewGroup;
  eng::Ref<eng::Group> gameHUD;
  eng::Ref<Button> pause_btn;
  eng::Ref<MessageWidget> message_widget;
  eng::Ref<eng::Image> countDown4;
  eng::Ref<eng::Image> countDown3;
  eng::Ref<eng::Image> countDown2;
  eng::Ref<eng::Image> countDown1;

  // Objects of the run, in update order.
  std::vector<eng::Ref<GameObject>> objects;
  std::map<std::string, eng::Ref<GameObject>, std::less<>> namedObjects;
  std::vector<eng::Ref<GameObject>> delayKillObjects;
  int obj_idx = 0;
  // Kept after the run (pointing at released objects) until the next loadObjects.
  eng::Ref<GameObject> player;
  eng::Ref<GameObject> tires_1;
  eng::Ref<GameObject> smoke;
  eng::Ref<GameObject> roadway;

  RunState curState = RunState::normal;
  bool game_paused = false;
  eng::Ref<RunPanel> pause_panel;
  // Pause and resume signals for object animations (the sprite behaviour clears them).
  bool pause_coin = false;
  bool pause_coin2 = false;
  int gameDifficulty = 1;
  // 0, 90, 180 or 270.
  int world_rot = 0;

  // The turn in progress.
  static constexpr double rotation_duration = 80;  // ms
  double rotation_cumeTime = 0;
  double rotation_cumeAngle = 0;
  double rotation_amount = 0;
  double overshoot = 0;
  bool evenOutAfterRight = false;
  bool evenOutAfterLeft = false;

  double prevTime = 0;
  double gameOverTime = 0;
  std::optional<Rescue> towOrBus;
  eng::Ref<eng::Image> bus;
  eng::Ref<eng::Image> towTruck;
  eng::Ref<eng::Rect> screenCover;
  eng::Ref<eng::Text> bonusText;
  std::optional<double> original_y;
  int theCount = 0;
  eng::Ref<RunPanel> tutorial_panel;
  eng::Ref<RunPanel> tow_panel;
  eng::Ref<RunPanel> def_panel;

  // The run record; absent before the first run of the launch.
  std::optional<GameData> gameData;
  // The app-wide record, taken at initGame.
  PlayerData* player_data = nullptr;
  SoundManager* soundMgr = nullptr;

  // One-frame requests from the road world.
  bool sfxCoin = false;
  bool sfxDrain = false;
  bool sfxCamera = false;
  // Hints are constant texts: holding a view keeps the road's frames free of
  // allocations.
  std::optional<std::string_view> message;

  // Objective feeds.
  int planetcaptain = 0;
  double noBrakesFeetTraveled = 0;
  bool crooner = false;
  bool hotdog = false;
  // The tow-truck offer's Skip signal.
  bool skip = false;

  // What the run and its panels laid out by the visible screen: laid out
  // again when the window changes shape.
  ScreenLayout screenLayout;
  // After a resize: the run takes the whole window again and lays itself out
  // in it, but not under the first-run tutorial, which keeps what it laid out.
  void onWindowResized();

  // How the run builds its panels: defaultRunPanels() unless a test sets others.
  RunPanelMakers panels;

  // Content units.
  static constexpr double kCentreX = eng::kContentWidth / 2;
  static constexpr double kCentreY = eng::kContentHeight / 2;
  // Across the screen the car's centre stays in this range, whatever tilt asks.
  static constexpr double kMinCarX = 200;
  static constexpr double kMaxCarX = 440;

 private:
  eng::App& app() const;
  eng::Display& display() const;
  double now() const;
  ObjBhvrMap& bhvrMap() const;

  // Building (game.cpp, game_objects.cpp, game_countdown.cpp).
  void buildHud();
  eng::Ref<eng::Image> countdownImage(const std::string& path);
  void playStartSounds();
  void initialiseObjects();
  void adopt(const eng::Ref<GameObject>& obj);
  void drainKillQueue();
  void countdown();
  void startDriving();
  void resumeAfterTow();
  void startCarStep(double delayMs);
  void listen();
  void stopListening();
  void releasePanel(eng::Ref<RunPanel>& panel);
  void removeFromDisplay(const eng::Ref<eng::DisplayObject>& object);

  // The frame (game_frame.cpp, game_rotation.cpp).
  void stateStep(double dt);
  void normalStep(double dt);
  void updateObjects(double dt);
  void rotationStep(double dt);
  void finishRotation();
  void lean();
  void relaySounds();
  void followWithTyres();
  void fadeBusPassButton();
  // The sprite behaviour's update without a time step.
  void spriteUpdate(GameObject& obj) { bhvrUpdate(hook_types::animation, "sprite", obj, 0); }
  template <class Event>
  void relayToControls(void (ControlsHooks::*handler)(GameObject&, const Event&), const Event& event);

  // Crash, pause and rescues (game_crash.cpp, game_pause.cpp, game_rescue.cpp).
  void crashTimeline();
  void keepCrashArtReady();
  void holdScorePicture(CrashReason reason);
  void showScorePanel();
  void setPaused(bool paused, bool withPanel);
  bool playerPauseBlocked() const;
  void fadeToBlack();
  void atBlack();
  void fadeFromBlack();
  void startBusPass();
  void finishBusPass();
  void startTowTruck();
  void finishTowTruck();
  eng::Ref<eng::Image> rescueVehicle(const char* path, double w, double h);
  void showBonusText();
  // A tween of a picture, or just its timing when the picture is missing.
  void timedTween(const eng::Ref<eng::DisplayObject>& target, eng::TweenParams params);
  // The update hook of a behaviour, called directly.
  void bhvrUpdate(const char* type, const char* key, GameObject& obj, double dt);

  AppContext& context_;
  // The run's pending work, cancelled by cleanUp.
  eng::Scope scope_;
  // goBack's delayed scene change, which outlives the run it ended.
  eng::Scope backScope_;
  bool runObjectsExist_ = false;
  bool ownsView_ = false;
  // What the held run art was chosen for: the vehicle and the bus passes.
  std::optional<std::pair<std::string, std::int64_t>> runArtFor_;
  std::vector<eng::Ref<eng::Texture>> runArt_;
  // A crash's art, from the first run of a visit to the game scene on; and
  // the score panel's picture of the last crash's reason, decoded in the
  // seconds before the panel shows.
  std::vector<eng::Ref<eng::Texture>> crashArt_;
  std::vector<eng::Ref<eng::Texture>> crashPicture_;
  // From gameOver until the run ends or a tow truck has put it back on the road.
  bool crashUnderWay_ = false;
  // The 350 ms step of the post-crash timeline has run for this crash.
  bool crashSettled_ = false;
  // Objects built by initLoadObject and not initialised yet.
  std::vector<GameObject*> uninitialised_;
  double frameDt_ = 0;
  // The vehicle's y when the turn was asked for.
  double rotationCarY_ = 0;
  eng::FrameListenerHandle frameListener_;
  eng::TouchListenerHandle touchListener_;
  eng::GyroscopeListenerHandle gyroscopeListener_;
  eng::AccelerometerListenerHandle accelerometerListener_;
  eng::ResizeHooks::Key resizeHook_;
};

}  // namespace rw
