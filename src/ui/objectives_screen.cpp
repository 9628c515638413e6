/*
 * Marks objectives as completed and shows them in two lists, unfinished and finished, behind a
 * pair of tabs. Marking also raises the multiplier, and it runs both after a run is scored and
 * when the screen opens. Both lists are built once from the record, and switching tabs changes
 * only visibility and alpha. The flag for the active list also decides which list a drag moves. A
 * list taller than its area gets a touch area and scroll limits; a shorter one stays put.
 */
#include "src/ui/objectives_screen.hpp"

#include <algorithm>
#include <string>

#include "data/game_data/objectives.hpp"
#include "src/app/app_context.hpp"

namespace rw {
namespace {

constexpr double kListLift = 50;  // the list's origin above its starting line
constexpr double kFirstRowDrop = 40;
constexpr double kRowGap = 20;
constexpr double kBandW = 730;
constexpr double kBandH = 80;
constexpr double kBandOverhang = 10;
constexpr double kIconInset = 20;
constexpr double kTextGap = 16;
constexpr double kIconFallback = 64;
constexpr double kTabW = 220;
constexpr double kTabH = 80;
constexpr double kTabGap = 20;
constexpr double kTabY = 128;  // below the top of the screen
constexpr double kInset = 24;
constexpr double kFaint = 0.01;
const eng::Color kBandFill = eng::Color::rgba(255, 255, 255, 40);
const eng::Color kBandLine = eng::Color::rgba(255, 255, 255, 110);

}  // namespace

// Each newly met objective is marked and raises the multiplier by one, so two of them take it from
// 3 to 5. The changes stay in memory, and saving is left to the caller.
void markCompletedObjectives(PlayerData& record, const std::optional<GameData>& gameData) {
  for (const Objective& objective : objectives) {
    // Objectives already marked are skipped before their test runs, which makes repeated calls
    // harmless: without this, each call would raise the multiplier again.
    if (holds(record.objectives, objective.id) || !objective.isCompleted(record, gameData)) continue;
    record.objectives[std::string(objective.id)] = true;
    // A record the file put past the bound stays there rather than overflow.
    if (record.multiplier < kMaxRecordCount) ++record.multiplier;
  }
}

eng::Ref<ObjectivesScreen> ObjectivesScreen::create(AppContext& context) { return build<ObjectivesScreen>(context); }

void ObjectivesScreen::init() {
  PlayerData& record = *context_.appState.player_data;
  // Runs before anything is built, so the multiplier text and the split between the two lists both
  // reflect the updated record.
  markCompletedObjectives(record, context_.game.gameData);

  eng::Display& display = context_.app.display();
  // The child index just above the background, or 0 when there is none. The lists are inserted
  // there later, under the bands built in the meantime.
  const std::size_t behindLists = buildBackground() ? 1 : 0;
  edgeBand(display, *this, edges_, "art/ui/ui_objectives/obj_header.png", 768, 174, ScreenSide::top);
  edgeBand(display, *this, edges_, "art/ui/ui_score/score_bottom.png", 768, 145, ScreenSide::bottom);
  const eng::Ref<eng::Text> heading =
      textAt(display, *this, "MULTIPLIER", kFontBlack, 30, edges_.left + kInset, edges_.top + kInset);
  moneyCounter(display, *this, edges_, record.money);
  buildBackAndPlay();
  buildTabs();
  // Created at 0, 0 and moved afterwards, since its place depends on the measured width of the
  // heading. Anchored at its left, it grows away from the heading as digits are added.
  multiplierText_ = textAt(display, *this, std::to_string(record.multiplier) + "X", kFontBlack, 50, 0, 0);
  multiplierText_->setReferencePoint(eng::ReferencePoint::CenterLeft);
  multiplierText_->setPosition(edges_.left + kInset + heading->width() + kInset / 2,
                               edges_.top + kInset + heading->height() / 2);

  const double listTop = edges_.top + kHeaderHeight;
  // Only the footer is taken off here; buildCurrentList takes off the header. A screen 1000 high
  // with a header of 200 and a footer of 100 passes 900 and leaves 700 for rows.
  const double listHeight = edges_.height() - kFooterHeight;
  currentObjs_ = buildCurrentList(edges_.width(), listHeight, kHeaderHeight, true, listTop);
  completeObjs_ = buildCurrentList(edges_.width(), listHeight, kHeaderHeight, false, listTop);
  // Behind the header and the bottom band, which cover rows scrolled past the area.
  insert(behindLists, currentObjs_.group);
  insert(behindLists + 1, completeObjs_.group);
  // Needs both lists and both tab buttons to exist, as it uses them without checking.
  showList(true);
}

void ObjectivesScreen::buildTabs() {
  eng::Display& display = context_.app.display();
  eng::Touch& touch = context_.input.touch();
  const double y = edges_.top + kTabY;
  // Half a tab plus half the gap is 120, so the tabs span -230 to -10 and 10 to 230.
  const double x = kTabW / 2 + kTabGap / 2;
  curBtn_ = imageButton(display, touch, "art/ui/ui_objectives/current_blue.png", kTabW, kTabH,
                        menuCall(*this, &ObjectivesScreen::onCurrent));
  curBtn_->setPosition(-x, y);
  insert(curBtn_);
  compBtn_ = imageButton(display, touch, "art/ui/ui_objectives/complete_blue.png", kTabW, kTabH,
                         menuCall(*this, &ObjectivesScreen::onComplete));
  compBtn_->setPosition(x, y);
  insert(compBtn_);
  // Each gray picture lies exactly over its button, and showList fades one of the pair. The
  // pictures may be missing, so every use of them is checked.
  curBtnGray_ = display.newImageRect("art/ui/ui_objectives/current_gray.png", kTabW, kTabH, 0, 0, this);
  if (curBtnGray_) curBtnGray_->setPosition(-x, y);
  compBtnGray_ = display.newImageRect("art/ui/ui_objectives/complete_gray.png", kTabW, kTabH, 0, 0, this);
  if (compBtnGray_) compBtnGray_->setPosition(x, y);
}

// Builds one list, with the unfinished objectives when isCurrent is true and the finished ones
// otherwise. Rows are stacked by icon height inside a group, which is what scrolling moves.
ObjectivesScreen::ObjList ObjectivesScreen::buildCurrentList(double width, double height, double hdrHeight,
                                                             bool isCurrent, double starty) {
  eng::Display& display = context_.app.display();
  const PlayerData& record = *context_.appState.player_data;
  ObjList list;
  list.group = display.newGroup(this);
  list.group->setPosition(0, starty - kListLift);

  // Height of the latest row's icon. Empty means no row has been added, which selects the
  // first-row formula and later rules out scrolling for an empty list.
  std::optional<double> iconH;
  double centre = 0;
  for (const Objective& objective : objectives) {
    // Skips finished objectives in the current list and unfinished ones in the complete list, so
    // each objective lands in exactly one of them.
    if (holds(record.objectives, objective.id) == isCurrent) continue;
    const eng::Ref<eng::Rect> band = display.newRect(edges_.left - kBandOverhang, 0, kBandW, kBandH, list.group.get());
    const eng::Ref<eng::Image> icon =
        display.newImage(std::string(isCurrent ? objective.img : objective.img_complete), 0, 0, list.group.get());
    const double h = heightOr(icon, kIconFallback);
    // With icons 64 high, the first centre is 32 + 40 = 72 and the next 72 + 64 + 20 = 156. The
    // bands are 80 high, so they span 32 to 112 and 116 to 196.
    centre = iconH ? centre + *iconH + kRowGap : h / 2 + kFirstRowDrop;
    iconH = h;

    band->setFillColor(kBandFill);
    band->setStrokeColor(kBandLine);
    band->setStrokeWidth(2);
    band->setY(centre);
    // The fallback width keeps the text in its usual column when the icon cannot be loaded.
    const double iconW = widthOr(icon, kIconFallback);
    if (icon) icon->setPosition(edges_.left + kIconInset + iconW / 2, centre);
    const double textLeft = edges_.left + kIconInset + iconW + kTextGap;
    const eng::Ref<eng::Text> name = textAt(display, *list.group, std::string(objective.name), kFontBlack, 40, 0, 0);
    // Both texts stay inside the band, so the list's height is the bands'.
    name->placeTopLeft(textLeft, centre - kBandH / 2);
    const eng::Ref<eng::Text> desc = textAt(display, *list.group, std::string(objective.desc), kFontBold, 24, 0, 0);
    desc->setReferencePoint(eng::ReferencePoint::BottomLeft);
    desc->setPosition(textLeft, centre + kBandH / 2);
  }

  const double areaHeight = height - hdrHeight;
  const double listHeight = list.group->contentBounds().height();
  if (iconH && listHeight > areaHeight) {
    list.touchArea = touchArea(display, *this, edges_.left, list.group->y(), width, areaHeight);
    // The listener holds a weak reference, so it does not keep the screen alive, and it returns
    // false once the screen is gone.
    context_.input.touch().addListener(list.touchArea, [weak = weakSelf(*this)](const eng::TouchEvent& e) {
      const auto self = weak.lock();
      return self && self->dragActiveList(e);
    });
    list.beginY = list.group->y();
    // The furthest the list may move up: the overflow plus half the last icon. From -300, with 900
    // of rows, an area of 700 and a 64 icon, this is -532. It lies below beginY because the list
    // is taller than the area, as the clamp in dragActiveList requires.
    list.endY = list.beginY - listHeight - *iconH / 2 + areaHeight;
    list.needsScroll = true;
  }
  return list;
}

// Both lists' touch areas report here, so the visible list is picked by the flag and not by the
// area touched. It returns false on every path.
bool ObjectivesScreen::dragActiveList(const eng::TouchEvent& event) {
  ObjList& list = currentActive_ ? currentObjs_ : completeObjs_;
  if (!list.needsScroll) return false;
  const TouchKey touch = TouchKey::of(event);
  if (event.phase == eng::TouchPhase::began) {
    // The latest touch to begin takes over the drag; moves from an earlier finger no longer match
    // and are ignored.
    list.beginScroll = touch;
    list.starty = event.y;
  } else if (list.beginScroll == touch) {
    if (event.phase == eng::TouchPhase::moved) {
      // Moves by the change since the last event: a finger going from 500 to 480 takes the list
      // from -300 to -320, within its limits.
      list.group->setY(std::clamp(list.group->y() + event.y - list.starty, list.endY, list.beginY));
      // Updated even when the clamp held the list still, so reversing the finger at either end
      // moves it at once.
      list.starty = event.y;
    } else {
      list.beginScroll.reset();
    }
  }
  return false;
}

void ObjectivesScreen::onCurrent() {
  // Pressing the tab of the list already shown changes nothing.
  if (!currentActive_) showList(true);
}

void ObjectivesScreen::onComplete() {
  if (currentActive_) showList(false);
}

void ObjectivesScreen::showList(bool current) {
  currentActive_ = current;
  currentObjs_.group->setVisible(current);
  completeObjs_.group->setVisible(!current);
  // The active tab shows its blue button and the other its gray picture. The losing one of each
  // pair is faded to 0.01 and not hidden.
  curBtn_->setAlpha(current ? 1 : kFaint);
  compBtn_->setAlpha(current ? kFaint : 1);
  if (curBtnGray_) curBtnGray_->setAlpha(current ? kFaint : 1);
  if (compBtnGray_) compBtnGray_->setAlpha(current ? 1 : kFaint);
}

// Covers only the two tab buttons; the gray pictures are plain images with no handler.
void ObjectivesScreen::releaseButtons() {
  releaseButton(curBtn_);
  releaseButton(compBtn_);
}

}  // namespace rw
