/*
 * Turns a finished run into a scored record and a panel that shows it. Creation fixes an order:
 * the crash picture is chosen, the run is scored into the player record, the record is saved, and
 * the drawing reads the results. Drawing depends on stored state alone, so it can be repeated
 * without scoring again. The three button handlers take the panel down and pass control to Game or
 * to the title scene. The player record is shared by reference with the rest of the app, so
 * scoring changes it in place.
 */
#include "src/ui/defeat_panel.hpp"

#include <string>

#include "src/app/app_context.hpp"
#include "src/common/player_data_file.hpp"
#include "src/game/game.hpp"
#include "src/scenes/scene_names.hpp"
#include "src/ui/panel_frame.hpp"

namespace rw {
namespace {

// Positions are from the content centre.
constexpr double kPictureW = 396;
constexpr double kPictureH = 284;
constexpr double kPictureX = 50;
// The centre of the picture, which therefore spans y -372 to -88; the heading and the score are
// placed down from its lower edge, so moving it moves them too.
constexpr double kPictureY = -230;
constexpr double kHeroW = 250;
constexpr double kHeroH = 313;
constexpr double kHeroX = -170;
constexpr double kHeroY = -200;
constexpr double kHeadingW = 162;
constexpr double kHeadingH = 59;
constexpr double kHeadingGap = 4;  // below the picture
constexpr double kScoreGap = 36;   // from the heading's bottom to the value's centre
constexpr double kScoreSize = 60;
constexpr double kRowsTop = 75;  // the first row's centre
constexpr double kRowSpacing = 52;
constexpr double kRowSize = 30;
constexpr double kRowLeft = -260;
constexpr double kRowRight = 260;
constexpr double kUnderlineGap = 20;  // from a row's centre
constexpr double kUnderlineWidth = 4;
constexpr double kDriveAgainW = 520;
constexpr double kDriveAgainH = 110;
constexpr double kDriveAgainY = 270;  // clear of the bottom band on the shortest screen
constexpr double kMenuW = 120;
constexpr double kUpgradesW = 220;
constexpr double kBottomButtonH = 80;
constexpr double kBackgroundW = 768;
constexpr double kBackgroundH = 1280;
constexpr double kTopBandH = 364;
constexpr double kBottomBandH = 145;
constexpr double kToTitleFadeMs = 200;
constexpr const char* kBackground = "art/ui/ui_score/score_screen_bg.png";
constexpr const char* kTopBand = "art/ui/ui_upgrades/caution_top.png";
constexpr const char* kBottomBand = "art/ui/ui_score/score_bottom.png";
constexpr const char* kHero = "art/ui/ui_score/hero.png";
constexpr const char* kHeading = "art/ui/ui_score/scoretext.png";
constexpr const char* kDriveAgain = "art/ui/ui_score/drive_again.png";
constexpr const char* kMenu = "art/ui/ui_score/menu.png";
constexpr const char* kUpgrades = "art/ui/ui_score/upgrades.png";

}  // namespace

eng::Ref<DefeatPanel> DefeatPanel::create(Game& game, std::optional<CrashReason> theReason) {
  auto panel = std::make_shared<DefeatPanel>(Pass{}, game);
  game.context().app.stage()->insert(panel);
  // Set before the panel is placed, because drawPanel reads imgSrc_ each time it runs.
  panel->imgSrc_ = imgSrcFor(theReason);
  // Must run once per panel: it adds to the record's totals and money, so a second call would
  // count the run twice. It also comes before the save, which writes what it changed.
  panel->score();
  panel->savePlayerData();
  // Drawn again from scratch after a resize: the score stays as reckoned.
  game.screenLayout.place<DefeatPanel>(game.context().app.display(), panel,
                                       [](DefeatPanel& shown, const eng::Screen&) { shown.drawPanel(); });
  panel->toFront();
  return panel;
}

// Binds to the record itself and not to a copy, so appState.player_data must already be set when a
// panel is made.
DefeatPanel::DefeatPanel(Pass p, Game& game)
    : RunPanel(p), game_(game), player_data_(*game.context().appState.player_data) {}

// An absent reason is treated as barrier, and barrier shares the dead-end picture, so both end up
// with Fail_deadend.png.
std::string DefeatPanel::imgSrcFor(std::optional<CrashReason> theReason) {
  switch (theReason.value_or(CrashReason::barrier)) {
    case CrashReason::tree: return "art/ui/Fail_tree.png";
    case CrashReason::streetlamp: return "art/ui/Fail_streetlamp.png";
    case CrashReason::puddle: return "art/ui/Fail_puddle.png";
    case CrashReason::wave: return "art/ui/Fail_wave.png";
    case CrashReason::deadend:
    case CrashReason::barrier: return "art/ui/Fail_deadend.png";
  }
  // Reached only by a value that matches no case; it keeps the function returning a usable path.
  return "art/ui/Fail_deadend.png";
}

// Keep this list in step with drawPanel and drawButtons: a picture added there but not here is not
// decoded ahead. The crash picture is left out because it depends on the reason and comes from
// imgSrcFor.
std::vector<eng::ImageUse> DefeatPanel::art() {
  std::vector<eng::ImageUse> uses = moneyCounterArt();
  for (const char* sized : {kBackground, kTopBand, kBottomBand, kHero, kHeading}) uses.push_back({sized, true});
  for (const char* button : {kDriveAgain, kMenu, kUpgrades}) uses.push_back({button, false});
  return uses;
}

// Gathers the run's figures from the vehicle and from Game, then lets scoreRun do the arithmetic.
// Game's player must still exist here.
void DefeatPanel::score() {
  const GameObject& player = *game_.player;
  RunTally run;
  // Up the world is -y, so driving forward gives a positive number: from 1000 to -5000 is 6000
  // units. Without a start y the vehicle's own y stands in and the travel is 0.
  run.travel = player.start_y.value_or(player.y()) - player.y();
  run.bonus_distance = player.bonus_distance.value_or(0);
  run.num_coins = player.num_coins.value_or(0);
  run.noBrakesFeetTraveled = game_.noBrakesFeetTraveled;
  run.planetcaptain = game_.planetcaptain;
  run.crooner = game_.crooner;
  run.hotdog = game_.hotdog;
  // Besides returning the result, this updates player_data_ and fills game_.gameData, creating it
  // when absent.
  result_ = scoreRun(run, player_data_, game_.gameData);
}

void DefeatPanel::savePlayerData() { game_.context().playerDataFile.save(player_data_); }

void DefeatPanel::drawPanel() {
  // The old buttons are released before the children are removed, since a redraw replaces all
  // three references with new buttons.
  for (eng::Ref<Button>* button : {&driveAgainBtn_, &menuBtn_, &upgradesBtn_}) releaseButton(*button);
  while (numChildren() > 0) child(0)->removeSelf();
  eng::Display& display = game_.context().app.display();
  const CentredEdges edges = CentredEdges::of(display.screenForLayout());
  // The background goes in first so that everything added later lies over it.
  coverImage(display, *this, edges, kBackground, kBackgroundW, kBackgroundH);
  edgeBand(display, *this, edges, kTopBand, kBackgroundW, kTopBandH, ScreenSide::top);
  // The money shown already includes this run's coins, because scoring came before drawing.
  moneyCounter(display, *this, edges, player_data_.money);
  edgeBand(display, *this, edges, kBottomBand, kBackgroundW, kBottomBandH, ScreenSide::bottom);
  placedImage(display, *this, imgSrc_, kPictureW, kPictureH, kPictureX, kPictureY);
  placedImage(display, *this, kHero, kHeroW, kHeroH, kHeroX, kHeroY);
  // Works down from the picture's centre to the heading's centre: -230 + 142 + 4 + 29.5 = -54.5.
  const double headingY = kPictureY + kPictureH / 2 + kHeadingGap + kHeadingH / 2;
  placedImage(display, *this, kHeading, kHeadingW, kHeadingH, kPictureX, headingY);
  // The score's centre is at -54.5 + 29.5 + 36 = 11, which leaves room above the first row at 75.
  placedText(display, *this, std::to_string(result_.score), kFontBold, kScoreSize, eng::ReferencePoint::Center,
             kPictureX, headingY + kHeadingH / 2 + kScoreGap);
  drawRows();
  drawButtons(edges);
}

void DefeatPanel::drawRows() {
  eng::Display& display = game_.context().app.display();
  // The multiplier comes from the record after scoring, so objectives completed by this run are
  // already counted in it, while the score used the value from before them.
  const struct {
    const char* label;
    std::int64_t value;
  } rows[] = {
      {"DISTANCE", result_.distance},
      {"COINS", result_.coins},
      {"MULTIPLIER", player_data_.multiplier},
  };
  // The rows are centred at 75, 127 and 179, with underlines at 95, 147 and 199. The DRIVE AGAIN
  // button starts at 270 - 55 = 215, so a fourth row, at 231, would run into it.
  double y = kRowsTop;
  for (const auto& row : rows) {
    placedText(display, *this, row.label, kFontRoman, kRowSize, eng::ReferencePoint::CenterLeft, kRowLeft, y);
    placedText(display, *this, std::to_string(row.value), kFontBold, kRowSize, eng::ReferencePoint::CenterRight,
               kRowRight, y);
    const eng::Ref<eng::Line> line = display.newLine(kRowLeft, y + kUnderlineGap, kRowRight, y + kUnderlineGap, this);
    line->setStrokeWidth(kUnderlineWidth);
    y += kRowSpacing;
  }
}

void DefeatPanel::drawButtons(const CentredEdges& edges) {
  eng::Display& display = game_.context().app.display();
  eng::Touch& touch = game_.context().input.touch();
  // Half a button above the edge, so the lower side of both small buttons meets the bottom of the
  // screen: an edge at 640 gives a centre at 600.
  const double bottomRowY = edges.bottom - kBottomButtonH / 2;
  driveAgainBtn_ = placedButton(display, touch, *this, kDriveAgain, kDriveAgainW, kDriveAgainH, 0, kDriveAgainY,
                                callOn(*this, &DefeatPanel::onDriveAgain));
  // Half its width in from the left edge, so the button is flush with it and follows it when the
  // screen is resized.
  menuBtn_ = placedButton(display, touch, *this, kMenu, kMenuW, kBottomButtonH, edges.left + kMenuW / 2, bottomRowY,
                          callOn(*this, &DefeatPanel::onMenu));
  upgradesBtn_ = placedButton(display, touch, *this, kUpgrades, kUpgradesW, kBottomButtonH, 0, bottomRowY,
                              callOn(*this, &DefeatPanel::onUpgrades));
}

// The panel leaves the stage before Game resets. Nothing is saved here, as the record was written
// when the panel was created.
void DefeatPanel::onDriveAgain() {
  cleanUp();
  game_.reset();
}

// The panel goes first, then the run is cleaned up, and only then does Game go back.
void DefeatPanel::onMenu() {
  cleanUp();
  game_.cleanUp();
  game_.goBack();
}

void DefeatPanel::onUpgrades() {
  AppContext& context = game_.context();
  // Set before the scene change is requested, so the flag is in place whenever the title scene
  // starts.
  context.appState.showUpgrades = true;
  context.app.scenes().gotoScene(kTitleScene, {eng::SceneEffect::crossFade, kToTitleFadeMs});
  cleanUp();
  game_.cleanUp();
}

void DefeatPanel::cleanUp() {
  // A repeated call stops here, so the buttons and the group are released a single time whichever
  // path comes first.
  if (isReleased()) return;
  for (eng::Ref<Button>* button : {&driveAgainBtn_, &menuBtn_, &upgradesBtn_}) releaseButton(*button);
  removeSelf();
}

}  // namespace rw
