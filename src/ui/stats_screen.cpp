/*
 * Lays out the statistics from top to bottom: background art, the money counter, then two headings
 * with three rows each. heading and buildSet both return a y, which is how the second set finds
 * its place below the first. The values are read from the player record once, while the screen is
 * built.
 */
#include "src/ui/stats_screen.hpp"

#include "src/app/app_context.hpp"

namespace rw {
namespace {

constexpr double kSideInset = 30;
constexpr double kRowGap = 10;
constexpr double kTextSize = 27;
constexpr double kSingleRunH = 64;
constexpr double kLifetimeH = 54;
constexpr double kLineGap = 4;

}  // namespace

eng::Ref<StatsScreen> StatsScreen::create(AppContext& context) { return build<StatsScreen>(context); }

void StatsScreen::init() {
  eng::Display& display = context_.app.display();
  // The record must already be loaded: TitleScreen::init does that before it opens any sub-screen.
  const PlayerData& record = *context_.appState.player_data;

  buildBackground();
  if (const auto hero = display.newImageRect("art/ui/ui_score/hero_bg.png", 651, 788, 0, 0, this)) {
    hero->setPosition(0, 0);
  }
  edgeBand(display, *this, edges_, "art/ui/ui_score/score_bottom.png", 768, 145, ScreenSide::bottom);
  moneyCounter(display, *this, edges_, record.money);

  const Row singleRun[] = {
      {"HIGHEST SCORE", record.highScore}, {"LONGEST RUN", record.longestRun}, {"MOST COINS", record.mostCoins}};
  const Row lifetime[] = {
      {"TOTAL GAMES", record.totalGames}, {"TOTAL DISTANCE", record.totalDist}, {"TOTAL COINS", record.totalCoins}};
  // The first heading is centred at -2.25 * 64 = -144, so its bottom edge, where the rows start,
  // is at -112.
  const double firstEnd =
      buildSet(heading("art/ui/ui_score/single_run.png", 263, kSingleRunH, -2.25 * kSingleRunH), singleRun);
  buildSet(heading("art/ui/ui_score/lifetime.png", 201, kLifetimeH, firstEnd + kLifetimeH), lifetime);

  buildBackAndPlay();
}

double StatsScreen::heading(const char* path, double w, double h, double y) {
  if (const auto image = context_.app.display().newImageRect(path, w, h, 0, 0, this)) image->setPosition(0, y);
  // Worked out from h and not from the image, so the rows keep their place when the picture is
  // missing.
  return y + h / 2;
}

double StatsScreen::buildSet(double startY, std::span<const Row> rows) {
  eng::Display& display = context_.app.display();
  const double left = -eng::kContentWidth / 2 + kSideInset;
  const double right = eng::kContentWidth / 2 - kSideInset;
  double start = startY;
  for (const Row& row : rows) {
    const eng::Ref<eng::Text> label = textAt(display, *this, row.label, kFontRoman, kTextSize, 0, 0);
    const double labelH = label->height();
    // Leaves half a label's height free above the text. With start -112 and a label 30 high, the
    // centre is -82, the line is at -63 and the next row starts at -72.
    const double centre = start + labelH;
    label->setReferencePoint(eng::ReferencePoint::CenterLeft);
    label->setPosition(left, centre);

    const eng::Ref<eng::Text> value = textAt(display, *this, std::to_string(row.value), kFontBold, kTextSize, 0, 0);
    value->setReferencePoint(eng::ReferencePoint::CenterRight);
    value->setPosition(right, centre);

    const double lineY = centre + labelH / 2 + kLineGap;
    const eng::Ref<eng::Line> line = display.newLine(left, lineY, right, lineY, this);
    line->setStrokeColor(lineColor);
    line->setStrokeWidth(lineWidth);
    // The next start lies above the line just drawn, but the half height left free there puts the
    // next label's top 6 below the line's middle.
    start += labelH + kRowGap;
  }
  return start;
}

}  // namespace rw
