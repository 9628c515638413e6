#pragma once

#include <optional>

#include "engine/image.hpp"
#include "engine/text.hpp"
#include "src/common/player_data.hpp"
#include "src/types/game_data.hpp"
#include "src/ui/title_screen_sub_screen.hpp"

namespace rw {

// Marks complete, in table order, every open objective whose test passes now,
// raising the multiplier by one for each. Nothing is saved.
void markCompletedObjectives(PlayerData& record, const std::optional<GameData>& gameData);

// The multiplier and the objectives in two lists, CURRENT (open) and COMPLETE,
// one shown at a time and switched by two tabs. A list taller than its area is
// dragged up and down within its ends. Opening the screen first brings the
// objectives up to date with the record and the last run of this launch.
class ObjectivesScreen : public SubScreen {
 public:
  // One list and its drag.
  struct ObjList {
    eng::Ref<eng::Group> group;
    // Over the list's area; only a list that needs to scroll has one.
    eng::Ref<eng::Rect> touchArea;
    bool needsScroll = false;
    double beginY = 0;  // the furthest down it goes (where it starts)
    double endY = 0;    // the furthest up
    // The touch dragging it, while one is.
    std::optional<TouchKey> beginScroll;
    double starty = 0;  // the touch's y at the last drag event
  };

  static constexpr double kHeaderHeight = 250;
  static constexpr double kFooterHeight = 100;

  static eng::Ref<ObjectivesScreen> create(AppContext& context);
  ObjectivesScreen(Pass p, AppContext& context) : SubScreen(p, context) {}

  // Builds the CURRENT list (isCurrent) or the COMPLETE one with its origin 50
  // above starty; the area it scrolls in is height less hdrHeight tall.
  ObjList buildCurrentList(double width, double height, double hdrHeight, bool isCurrent, double starty);

  void onCurrent();
  void onComplete();

  const ObjList& currentObjs() const { return currentObjs_; }
  const ObjList& completeObjs() const { return completeObjs_; }
  const ObjList& activeList() const { return currentActive_ ? currentObjs_ : completeObjs_; }
  const eng::Ref<Button>& curBtn() const { return curBtn_; }
  const eng::Ref<Button>& compBtn() const { return compBtn_; }
  const eng::Ref<eng::Image>& curBtnGray() const { return curBtnGray_; }
  const eng::Ref<eng::Image>& compBtnGray() const { return compBtnGray_; }
  const eng::Ref<eng::Text>& multiplierText() const { return multiplierText_; }

 private:
  void init() override;
  void buildTabs();
  void showList(bool current);
  bool dragActiveList(const eng::TouchEvent& event);
  void releaseButtons() override;

  ObjList currentObjs_;
  ObjList completeObjs_;
  bool currentActive_ = true;
  eng::Ref<Button> curBtn_;
  eng::Ref<Button> compBtn_;
  eng::Ref<eng::Image> curBtnGray_;
  eng::Ref<eng::Image> compBtnGray_;
  eng::Ref<eng::Text> multiplierText_;
};

}  // namespace rw
