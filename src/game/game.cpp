// Building, starting and ending a run.

#include <cmath>

#include "data/level_data/flood_drive_data.hpp"
#include "data/sound_groups.hpp"
#include "src/app/app_context.hpp"
#include "src/common/player_data_file.hpp"
#include "src/game/game.hpp"
#include "src/game/game_visuals.hpp"
#include "src/scenes/scene_names.hpp"

namespace rw {
namespace {

constexpr eng::Color kSand = eng::Color::rgba(245, 221, 188);
constexpr double kCountdownW = 331;
constexpr double kCountdownH = 354;
constexpr double kHintGap = 20;
constexpr double kToTitleDelayMs = 200;
constexpr const char* kAndroid = "Android";
constexpr double kAndroidTiltRate = 73;

}  // namespace

Game::Game(AppContext& context)
    : panels(defaultRunPanels()),
      context_(context),
      scope_(context.app.makeScope()),
      backScope_(context.app.makeScope()) {
  // The hook lives as long as this object, so it can fire between runs; the destructor removes it
  // by this key because the lambda holds `this`.
  resizeHook_ = context.app.resizeHooks().add([this] { onWindowResized(); });
}

Game::~Game() {
  stopListening();
  context_.app.resizeHooks().remove(resizeHook_);
}

void Game::onWindowResized() {
  // cleanUp drops gameHUD, so a null one means no run is built and there is nothing to lay out.
  if (!gameHUD || tutorial_panel) return;
  display().resetKeptArea();
  screenLayout.relayout(display());
}

eng::App& Game::app() const { return context_.app; }
eng::Display& Game::display() const { return context_.app.display(); }
double Game::now() const { return context_.app.clock().now(); }
ObjBhvrMap& Game::bhvrMap() const { return context_.objBhvrMap; }

// A view handed in is not owned: cleanUp then only lets go of the reference, while a view made by
// initGame is also taken off the display.
void Game::setView(eng::Ref<eng::Group> view) {
  gameView = std::move(view);
  ownsView_ = false;
}

// Expects the last run to have gone through cleanUp, as reset does: the object lists are emptied
// here without calling cleanUp on the objects, and the old group references are overwritten. With
// the tutorial still to do it stops at the tutorial panel, and the level is not loaded until
// tutorialComplete calls startGame.
void Game::initGame() {
  SoundManager& sound = context_.soundMgr;
  sound.loadSoundGroup(*soundGroup(groups::gameplay));
  soundMgr = &sound;
  sound.musicVolume = 0.5F;
  sound.sfxVolume = 0.5F;
  sound.updateEffectVolume();

  if (!gameView) {
    gameView = display().newGroup();
    ownsView_ = true;
  }
  display().setBackgroundColor(kSand);
  // The title screen publishes the record; a run started without it reads the file.
  AppState& state = context_.appState;
  if (!state.player_data) state.player_data = context_.playerDataFile.load();
  // Points into the app state's own record, not at a copy, so changes made during the run show
  // there at once and savePlayerData writes them out.
  player_data = &*state.player_data;
  if (context_.device.platformName == kAndroid) context_.input.tilt().setAccelerometerRate(kAndroidTiltRate);

  gameView->setPosition(0, 0);
  curState = RunState::normal;
  game_paused = false;
  gameDifficulty = 1;
  world_rot = 0;
  obj_idx = 0;
  objects.clear();
  namedObjects.clear();
  delayKillObjects.clear();
  uninitialised_.clear();
  crashUnderWay_ = false;
  screenLayout.clear();

  gameContentLayerViewGroup = display().newGroup(gameView.get());
  gamePlayerViewGroup = display().newGroup(gameView.get());
  gameContentLayer = display().newGroup(gameContentLayerViewGroup.get());
  gameDecorationLayer = display().newGroup(gameContentLayerViewGroup.get());
  keepCrashArtReady();
  gameHUD = display().newGroup();
  buildHud();
  playStartSounds();

  if (player_data->tutorialComplete == 0) {
    const eng::Screen& screen = display().screenForLayout();
    tutorial_panel = panels.tutorial(*this);
    tutorial_panel->setPosition(-2 * std::abs(screen.screenOriginX()), -2 * std::abs(screen.screenOriginY()));
    tutorial_panel->toFront();
  } else {
    startGame();
  }
}

void Game::buildHud() {
  BtnOptions pauseOptions;
  pauseOptions.img = "art/ui/pauseBtnUp.png";
  pauseOptions.down_img = "art/ui/pauseBtnDn.png";
  pauseOptions.onEnd = [this](const eng::TouchEvent&) { ppause(); };
  pause_btn = Button::create(display(), context_.input.touch(), pauseOptions);
  gameHUD->insert(pause_btn);
  // Its top-left corner at the top-left corner of the screen, where the rest
  // of the heads-up display lies along the screen's edges too.
  const eng::Bounds button = pause_btn->contentBounds();
  // How far the button's position lies from its top-left corner, whatever its anchor. With a
  // position of 40 and an xMin of 0 the offset is 40, so a screen origin of -30 puts the button at
  // x 10 and its left edge at -30.
  const eng::Vec2 fromCorner{pause_btn->x() - button.xMin, pause_btn->y() - button.yMin};
  screenLayout.place<Button>(display(), pause_btn, [fromCorner](Button& placed, const eng::Screen& screen) {
    placed.setPosition(screen.screenOriginX() + fromCorner.x, screen.screenOriginY() + fromCorner.y);
  });
  // Hidden until startDriving, so the button cannot pause the run during the first countdown.
  pause_btn->setVisible(false);

  message_widget = MessageWidget::create(app(), [this] { return game_paused; });
  const double belowButton = button.height() + kHintGap;
  screenLayout.place<MessageWidget>(display(), message_widget,
                                    [belowButton](MessageWidget& placed, const eng::Screen& screen) {
                                      placed.setPosition(screen.screenOriginX(), screen.screenOriginY() + belowButton);
                                    });
  gameHUD->insert(message_widget);
  message_widget->setVisible(false);

  countDown4 = countdownImage("art/ui/countdown_4.png");
  countDown3 = countdownImage("art/ui/countdown_3.png");
  countDown2 = countdownImage("art/ui/countdown_2.png");
  countDown1 = countdownImage("art/ui/countdown_1.png");
}

eng::Ref<eng::Image> Game::countdownImage(const std::string& path) {
  eng::Ref<eng::Image> image = display().newImageRect(path, kCountdownW, kCountdownH, 0, 0, gameHUD.get());
  if (image) {
    image->setPosition(kCentreX, kCentreY - 100);
    image->setVisible(false);
  }
  return image;
}

void Game::playStartSounds() {
  soundMgr->playMusic(sounds::bg);
  soundMgr->playEffect(player_data->equipedVehic == "sportscar" ? sounds::engine_start1 : sounds::engine_start2);
}

// The flag is saved before the run starts, so leaving the game during that first run does not
// bring the tutorial back.
void Game::tutorialComplete() {
  releasePanel(tutorial_panel);
  player_data->tutorialComplete = 1;
  savePlayerData();
  startGame();
}

// The objects must be loaded and initialised before the lines that use player, tires_1 and smoke.
// The countdown begins at 500 ms and steps every 1000 ms through theCount 3, 2 and 1; the step at
// 0 starts the driving, about 3500 ms after this call.
void Game::startGame() {
  loadObjects(floodDriveData());
  initialiseObjects();

  theCount = 3;
  scope_.after(500, [this] { countdown(); });
  gameData = GameData{};

  player->animation = "Car_Static";
  tires_1->setVisible(true);
  tires_1->setPosition(player->x(), player->y());
  spriteUpdate(*player);
  spriteUpdate(*tires_1);
  spriteUpdate(*smoke);
}

// The order matters: the flag, the pending work and the listeners go first, so that no timer,
// touch or frame reaches objects that are being released below.
void Game::cleanUp() {
  runObjectsExist_ = false;
  scope_.cancelAll();
  stopListening();

  for (const eng::Ref<GameObject>& obj : objects) obj->cleanUp();
  objects.clear();
  namedObjects.clear();
  delayKillObjects.clear();
  uninitialised_.clear();

  if (gameHUD) {
    if (message_widget) message_widget->cleanUp();
    gameHUD->removeSelf();
    gameHUD.reset();
  }
  releasePanel(pause_panel);
  releasePanel(tow_panel);
  releasePanel(def_panel);
  releasePanel(tutorial_panel);
  removeFromDisplay(std::move(bonusText));

  removeFromDisplay(std::move(gameContentLayerViewGroup));
  removeFromDisplay(std::move(gamePlayerViewGroup));
  removeFromDisplay(std::move(bus));
  removeFromDisplay(std::move(towTruck));
  removeFromDisplay(std::move(screenCover));
  if (ownsView_) removeFromDisplay(std::move(gameView));
  gameView.reset();
  ownsView_ = false;
  pause_coin = false;
}

// A panel may have been released already, so its cleanUp runs only when it has not; the reference
// is dropped in both cases.
void Game::releasePanel(eng::Ref<RunPanel>& panel) {
  if (panel && !panel->isReleased()) panel->cleanUp();
  panel.reset();
}

void Game::removeFromDisplay(const eng::Ref<eng::DisplayObject>& object) {
  if (object) object->removeSelf();
}

void Game::reset() {
  // A view of our own goes with the run; initGame then makes a new one.
  eng::Ref<eng::Group> view = ownsView_ ? nullptr : gameView;
  // Held across the rebuild, the last run's art is not decoded again.
  const std::vector<eng::Ref<eng::Texture>> art = display().liveTextures();
  // Clears gameView and ownsView_, which is why the view is saved above and set again before
  // initGame, which would otherwise make its own.
  cleanUp();
  if (view) setView(std::move(view));
  initGame();
}

void Game::goBack() {
  display().setBackgroundColor(eng::Color::rgba(0, 0, 0));
  cleanUp();
  // Runs on backScope_ because cleanUp cancels scope_; another cleanUp during the 200 ms wait
  // leaves the scene change pending.
  backScope_.after(kToTitleDelayMs, [this] {
    app().scenes().gotoScene(kTitleScene, {eng::SceneEffect::crossFade, kToTitleDelayMs});
  });
}

void Game::savePlayerData() { context_.playerDataFile.save(*player_data); }

}  // namespace rw
