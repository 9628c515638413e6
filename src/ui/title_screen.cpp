/*
 * Runs the main menu: building it starts the music, loads the player record and lays out five
 * buttons about the content centre. Presses go through menuCall, which asks isInert before running
 * a handler. The handlers open a sub-screen inside this group, put the tutorial over it or change
 * to the game scene. cleanUp takes it all down again.
 */
#include "src/ui/title_screen.hpp"

#include <array>
#include <cmath>
#include <cstdio>

#include "data/sound_groups.hpp"
#include "src/app/app_context.hpp"
#include "src/common/player_data_file.hpp"
#include "src/scenes/scene_names.hpp"
#include "src/ui/objectives_screen.hpp"
#include "src/ui/stats_screen.hpp"
#include "src/ui/title_screen_parts.hpp"
#include "src/ui/upgrades_screen.hpp"

namespace rw {
namespace {

constexpr double kFadeMs = 200;
constexpr double kGap = 16;
constexpr double kPlayW = 290;
constexpr double kPlayH = 110;
constexpr double kRowH = 80;
constexpr double kStatsW = 120;
constexpr double kWideW = 220;
constexpr double kHelpW = 90;
constexpr double kHelpH = 60;
constexpr double kVersionInsetX = 8;
constexpr double kVersionInsetY = 6;

}  // namespace

eng::Ref<TitleScreen> TitleScreen::create(AppContext& context) {
  auto screen = std::make_shared<TitleScreen>(Pass{}, context);
  // Runs after make_shared, since the button callbacks and openSubScreen need shared_from_this.
  screen->init();
  return screen;
}

TitleScreen::TitleScreen(Pass p, AppContext& context) : Group(p), context_(context) {}

void TitleScreen::init() {
  startMenuMusic();
  // Comes before any sub-screen is opened, because those read the record through appState. The
  // current record is passed in and replaced by what load returns.
  context_.appState.player_data = context_.playerDataFile.load(context_.appState.player_data);

  eng::Display& display = context_.app.display();
  const CentredEdges edges = CentredEdges::of(display.screenForLayout());
  bg_ = coverImage(display, *this, edges, "art/ui/bgimage_1.png", 768, 1280);
  buildButtons();

  eng::TextOptions version;
  version.text = context_.appState.version;
  version.fontSize = 12;
  vnum_ = display.newText(version, this);
  vnum_->setReferencePoint(eng::ReferencePoint::BottomRight);
  vnum_->setPosition(edges.right - kVersionInsetX, edges.bottom - kVersionInsetY);

  if (context_.appState.showUpgrades) {
    hide();
    openSubScreen<UpgradesScreen>();
    // A one-time request: cleared so that the next title screen opens on its menu.
    context_.appState.showUpgrades = false;
  }
}

void TitleScreen::startMenuMusic() {
  SoundManager& sound = context_.soundMgr;
  sound.loadSoundGroup(*soundGroup(groups::frontEnd));
  sound.musicVolume = 0.5F;
  sound.updateEffectVolume();
  sound.playMusic(sounds::bg);
}

void TitleScreen::buildButtons() {
  eng::Display& display = context_.app.display();
  eng::Touch& touch = context_.input.touch();
  const CentredEdges edges = CentredEdges::of(display.screenForLayout());
  const auto make = [&](const char* img, double w, double h, void (TitleScreen::*onEnd)(), double x, double y) {
    // menuCall holds the screen weakly, so a button does not keep its own screen alive, and it
    // drops presses while the screen is inert.
    eng::Ref<Button> button = imageButton(display, touch, img, w, h, menuCall(*this, onEnd));
    button->setPosition(x, y);
    insert(button);
    return button;
  };
  const double playY = bottomRowY(edges);
  // Centres are half heights plus the gap apart: 55 + 16 + 40 puts this row 111 above PLAY.
  const double rowY = playY - kPlayH / 2 - kGap - kRowH / 2;
  // 60 + 16 + 110 = 186, so each wide button runs from 76 to 296 on its side, 16 clear of STATS.
  const double sideX = kStatsW / 2 + kGap + kWideW / 2;
  // Halfway between PLAY's right end and the content's right edge.
  const double helpX = (kPlayW / 2 + eng::kContentWidth / 2) / 2;
  playBtn_ = make("art/ui/ui_main/play.png", kPlayW, kPlayH, &TitleScreen::onPlay, 0, playY);
  statsBtn_ = make("art/ui/ui_main/stats.png", kStatsW, kRowH, &TitleScreen::onStats, 0, rowY);
  objectivesBtn_ = make("art/ui/ui_main/objectives.png", kWideW, kRowH, &TitleScreen::onObjectives, -sideX, rowY);
  upgradesBtn_ = make("art/ui/ui_main/upgrades.png", kWideW, kRowH, &TitleScreen::onUpgrades, sideX, rowY);
  helpBtn_ = make("art/ui/ui_main/help.png", kHelpW, kHelpH, &TitleScreen::onHelp, helpX, playY);
}

// Gives the addresses of the members, so that cleanUp can empty them as well as showButtons read
// them. A new menu button has to be added here to be hidden and released with the others.
std::array<eng::Ref<Button>*, 5> TitleScreen::menuButtons() {
  return {&objectivesBtn_, &statsBtn_, &upgradesBtn_, &playBtn_, &helpBtn_};
}

void TitleScreen::hide() { showButtons(false); }
void TitleScreen::show() { showButtons(true); }

void TitleScreen::showButtons(bool shown) {
  for (const eng::Ref<Button>* button : menuButtons()) {
    if (*button) (*button)->setVisible(shown);
  }
}

// A tutorial that has ended by itself may still be held here, so holding one is not enough: it
// must also be unreleased.
bool TitleScreen::overlayUp() const { return tutorial_panel_ && !tutorial_panel_->isReleased(); }

bool TitleScreen::isInert() const { return leaving_ || overlayUp() || context_.app.scenes().isTransitioning(); }

// Looking at PLAY is enough, as showButtons switches all five together. It is hidden while a
// sub-screen is open.
bool TitleScreen::menuShowing() const { return playBtn_ && playBtn_->isVisible() && !overlayUp(); }

template <class Screen>
void TitleScreen::openSubScreen() {
  hide();
  const eng::Ref<Screen> screen = Screen::create(context_);
  // The sub-screen gets its parent before it is inserted into this group, which then displays it.
  screen->setParent(std::static_pointer_cast<TitleScreen>(shared_from_this()));
  insert(screen);
}

void TitleScreen::onObjectives() {
  std::puts("Go Objectives!");
  openSubScreen<ObjectivesScreen>();
}

void TitleScreen::onStats() {
  std::puts("Go Stats!");
  openSubScreen<StatsScreen>();
}

void TitleScreen::onUpgrades() {
  std::puts("Go Upgrades!");
  openSubScreen<UpgradesScreen>();
}

void TitleScreen::onHelp() {
  const eng::Screen& screen = context_.app.display().screenForLayout();
  tutorial_panel_ = TutorialPanel::create(context_.app, context_.input.touch(), context_.appState, nullptr);
  // Shifts the overlay by twice the letterbox margin: a screen origin of (-40, 0) gives (-80, 0).
  tutorial_panel_->setPosition(-2 * std::abs(screen.screenOriginX()), -2 * std::abs(screen.screenOriginY()));
  tutorial_panel_->toFront();
  context_.appState.helpMe = true;
}

void TitleScreen::onPlay() {
  // Set before anything else, so that further presses are dropped even before the scene manager
  // reports a transition. Nothing here sets it back: this screen is finished once PLAY is pressed.
  leaving_ = true;
  std::puts("Go Play!");
  context_.analytics.logEvent("Game Started");
  context_.app.scenes().gotoScene(kGameScene, {eng::SceneEffect::crossFade, kFadeMs});
}

void TitleScreen::cleanUp() {
  if (bg_) bg_->removeSelf();
  bg_.reset();
  for (eng::Ref<Button>* button : menuButtons()) releaseButton(*button);
  // Asked before the reference is dropped. helpMe is cleared only when a live overlay is ended
  // here.
  if (overlayUp()) {
    tutorial_panel_->cleanUp();
    context_.appState.helpMe = false;
  }
  tutorial_panel_.reset();
  removeSelf();
}

}  // namespace rw
