/*
 * Checks the objectives screen end to end, and on its own the function that marks objectives as
 * completed. The screen tests write a player record, launch the game, tap the objectives picture
 * and then read the built screen: the multiplier text, the two lists and the tab pictures.
 * Expected names come from the objectives table, so the tests follow its order and wording, but
 * the counts 21 and 23 and the multiplier 24 are written out and must change when the table grows.
 * Drags and taps go through the app's touch input, so list positions are compared before and after
 * a stroke.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_data/objectives.hpp"
#include "src/ui/objectives_screen.hpp"
#include "ui/menu_fixture.hpp"

namespace rw::test {
namespace {

// The objective names a list shows, top to bottom.
std::vector<std::string> namesIn(const eng::Group& list) {
  // Children that are not text, and texts that match no objective's name, are skipped. Visibility
  // is not looked at, so a hidden tab's list can be read as well.
  std::vector<std::string> names;
  for (const auto& child : list.children()) {
    const auto text = std::dynamic_pointer_cast<eng::Text>(child);
    if (!text) continue;
    for (const Objective& objective : objectives) {
      if (text->text() == objective.name) names.push_back(text->text());
    }
  }
  return names;
}

IdMap allObjectives() {
  IdMap ids;
  for (const Objective& objective : objectives) ids[std::string(objective.id)] = true;
  return ids;
}

class ObjectivesApp : public MenuApp {
 protected:
  // The record has to be in place before the launch. The result is null when no such screen came
  // up, so callers assert it before use.
  eng::Ref<ObjectivesScreen> open(const PlayerData& record) {
    launchWith(record);
    tapImage("art/ui/ui_main/objectives.png");
    return find<ObjectivesScreen>();
  }
  // A drag inside the list's area, by dy.
  void dragList(double fromY, double dy) { stroke({{320, fromY}, {320, fromY + dy / 2}, {320, fromY + dy}}); }
};

TEST(MarkCompletedObjectives, AddsEachNewlyPassedObjectiveOnceInTableOrderWithItsStep) {
  struct Case {
    const char* what;
    PlayerData record;
    std::optional<GameData> run;
    std::vector<std::string> added;
  };
  PlayerData trash;
  trash.trashPickup = 30;
  PlayerData trashPartly = trash;
  // One objective already done goes with multiplier 2, since a new record starts at 1 and each
  // objective adds one. Only the second trash goal is then new, which takes the multiplier to 3.
  trashPartly.objectives = {{"trashcollector", true}};
  trashPartly.multiplier = 2;
  PlayerData cars;
  cars.vehicles = {{"minivan", true}, {"sedan", true}, {"sportscar", true}};
  GameData run;
  run.crooner = true;
  run.noBrakesFeetTraveled = 7000;
  const Case cases[] = {
      {"nothing yet", PlayerData{}, std::nullopt, {}},
      {"two trash goals", trash, std::nullopt, {"trashcollector", "trashman"}},
      {"one of them already done", trashPartly, std::nullopt, {"trashman"}},
      {"every car", cars, std::nullopt, {"carenthusiast"}},
      {"the last run", PlayerData{}, run, {"croonerisalive", "quicktrip", "joyride"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerData record = c.record;
    markCompletedObjectives(record, c.run);
    // Starting from the case's own map means that ids done earlier must survive, and comparing
    // whole maps also catches an id that should not have been added.
    IdMap expected = c.record.objectives;
    for (const std::string& id : c.added) expected[id] = true;
    EXPECT_EQ(record.objectives, expected);
    EXPECT_EQ(record.multiplier, c.record.multiplier + static_cast<std::int64_t>(c.added.size()));
  }
}

TEST_F(ObjectivesApp, ANewPlayerHasEveryObjectiveCurrentAtOneX) {
  const eng::Ref<ObjectivesScreen> screen = open(PlayerData{});
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->multiplierText()->text(), "1X");
  EXPECT_TRUE(showsText("MULTIPLIER"));
  EXPECT_TRUE(showsText("$0"));

  std::vector<std::string> all;
  for (const Objective& objective : objectives) all.emplace_back(objective.name);
  EXPECT_EQ(namesIn(*screen->currentObjs().group), all);
  EXPECT_TRUE(namesIn(*screen->completeObjs().group).empty());
  // With no objective done, the full table is longer than the area and scrolls. The empty list
  // does not scroll and has no touch area, so code that reads touchArea must first know that the
  // list scrolls.
  EXPECT_TRUE(screen->currentObjs().needsScroll);
  EXPECT_FALSE(screen->completeObjs().needsScroll);
  EXPECT_FALSE(screen->completeObjs().touchArea);
  // Comparing addresses shows that the active list is the very same object, not one with equal
  // contents.
  EXPECT_EQ(&screen->activeList(), &screen->currentObjs());
  EXPECT_FALSE(screen->completeObjs().group->isVisible());

  // Each tab is a pair of pictures, of which one has alpha 1 and the other 0.01. The active tab
  // shows its plain picture and the other tab its grey one.
  EXPECT_DOUBLE_EQ(screen->curBtn()->alpha(), 1);
  EXPECT_DOUBLE_EQ(screen->curBtnGray()->alpha(), 0.01);
  EXPECT_DOUBLE_EQ(screen->compBtn()->alpha(), 0.01);
  EXPECT_DOUBLE_EQ(screen->compBtnGray()->alpha(), 1);
}

TEST_F(ObjectivesApp, OpeningMarksWhatIsNowCompleteInMemoryOnly) {
  PlayerData record;
  record.vehicles = {{"minivan", true}, {"sedan", true}, {"sportscar", true}};
  launchWith(record);
  GameData lastRun;
  lastRun.hotdog = true;
  // The run is set after the launch and before the tap, because marking happens as the screen
  // opens. The cars come from the record and the snack from this run, so both sources are covered.
  game().gameData = lastRun;
  tapImage("art/ui/ui_main/objectives.png");
  const eng::Ref<ObjectivesScreen> screen = find<ObjectivesScreen>();
  ASSERT_TRUE(screen);

  // Two newly completed objectives on a starting multiplier of 1 give 3, and leave 21 of the 23
  // rows in the current list.
  EXPECT_EQ(screen->multiplierText()->text(), "3X");
  EXPECT_EQ(namesIn(*screen->completeObjs().group), (std::vector<std::string>{"CAR ENTHUSIAST", "STOP FOR A SNACK"}));
  EXPECT_EQ(namesIn(*screen->currentObjs().group).size(), 21U);
  EXPECT_EQ(this->record().multiplier, 3);
  // This reads the file again, while the line above looks at the record in memory.
  EXPECT_TRUE(savedRecord().objectives.empty());
}

TEST_F(ObjectivesApp, WithEverythingCompleteTheCurrentListIsEmptyAtTwentyFourX) {
  PlayerData record;
  record.objectives = allObjectives();
  // 24 is the starting 1 plus one for each of the 23 objectives. Opening the screen finds nothing
  // new to mark, so the number stays.
  record.multiplier = 24;
  const eng::Ref<ObjectivesScreen> screen = open(record);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->multiplierText()->text(), "24X");
  EXPECT_TRUE(namesIn(*screen->currentObjs().group).empty());
  EXPECT_EQ(namesIn(*screen->completeObjs().group).size(), 23U);
  EXPECT_FALSE(screen->currentObjs().needsScroll);
  EXPECT_TRUE(screen->completeObjs().needsScroll);
}

TEST_F(ObjectivesApp, ALongListFollowsTheFingerBetweenItsEnds) {
  const eng::Ref<ObjectivesScreen> screen = open(PlayerData{});
  ASSERT_TRUE(screen);
  const ObjectivesScreen::ObjList& list = screen->currentObjs();
  const eng::Ref<eng::Group> rows = list.group;
  EXPECT_DOUBLE_EQ(rows->y(), list.beginY);

  dragList(700, -123);
  EXPECT_DOUBLE_EQ(rows->y(), list.beginY - 123);
  // From 123 above the start, a drag of 300 down would end 177 too low, so the list has to stop at
  // beginY.
  dragList(500, 300);
  EXPECT_DOUBLE_EQ(rows->y(), list.beginY) << "no further down than where it began";

  // Six drags ask for 2700 units upwards in all, more than the list can travel, so it comes to
  // rest at endY.
  for (int i = 0; i < 6; ++i) dragList(750, -450);
  EXPECT_DOUBLE_EQ(rows->y(), list.endY);
  // At the top end the last row's bottom edge meets the bottom of the area.
  EXPECT_NEAR(rows->contentBounds().yMax, list.touchArea->contentBounds().yMax, 1e-6);
}

TEST_F(ObjectivesApp, TabsSwitchListsEachKeepingItsPlaceAndAShortListStaysPut) {
  PlayerData record;
  // Fifty pieces of trash complete three objectives, which gives the complete list rows to show
  // while it stays too short to scroll.
  record.trashPickup = 50;
  const eng::Ref<ObjectivesScreen> screen = open(record);
  ASSERT_TRUE(screen);
  dragList(700, -200);
  const double currentY = screen->currentObjs().group->y();

  tapImage("art/ui/ui_objectives/current_gray.png");  // the active tab: nothing changes
  EXPECT_EQ(&screen->activeList(), &screen->currentObjs());
  EXPECT_DOUBLE_EQ(screen->curBtnGray()->alpha(), 0.01);

  tapImage("art/ui/ui_objectives/complete_gray.png");  // the grey picture passes the press on
  EXPECT_EQ(&screen->activeList(), &screen->completeObjs());
  EXPECT_TRUE(screen->completeObjs().group->isVisible());
  EXPECT_FALSE(screen->currentObjs().group->isVisible());
  EXPECT_DOUBLE_EQ(screen->curBtn()->alpha(), 0.01);
  EXPECT_DOUBLE_EQ(screen->curBtnGray()->alpha(), 1);
  EXPECT_DOUBLE_EQ(screen->compBtn()->alpha(), 1);
  EXPECT_DOUBLE_EQ(screen->compBtnGray()->alpha(), 0.01);

  const double completeY = screen->completeObjs().group->y();
  dragList(700, -200);
  EXPECT_DOUBLE_EQ(screen->completeObjs().group->y(), completeY) << "three rows fit";
  // The hidden list must not move with a drag made on the other tab.
  EXPECT_DOUBLE_EQ(screen->currentObjs().group->y(), currentY);

  tapImage("art/ui/ui_objectives/current_gray.png");
  EXPECT_EQ(&screen->activeList(), &screen->currentObjs());
  EXPECT_DOUBLE_EQ(screen->currentObjs().group->y(), currentY);
}

TEST_F(ObjectivesApp, ADragThatEndedOutsideTheAreaLeavesNothingForTheNextTouch) {
  const eng::Ref<ObjectivesScreen> screen = open(PlayerData{});
  ASSERT_TRUE(screen);
  const eng::Ref<eng::Group> rows = screen->currentObjs().group;
  const double areaTop = screen->currentObjs().touchArea->contentBounds().yMin;
  stroke({{320, 600}, {320, areaTop + 20}, {320, areaTop - 60}});  // lifted over the header
  const double leftAt = rows->y();
  // The rows must now be above their start. At beginY a stray downward move would be stopped by
  // the limit, and the last check could not tell it from no move at all.
  EXPECT_LT(leftAt, screen->currentObjs().beginY);

  // A new touch that begins on the header and comes down into the list.
  stroke({{320, areaTop - 40}, {320, areaTop + 100}, {320, areaTop + 300}});
  EXPECT_DOUBLE_EQ(rows->y(), leftAt);
}

}  // namespace
}  // namespace rw::test
