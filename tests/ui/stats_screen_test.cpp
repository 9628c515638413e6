/*
 * Opens the statistics screen from the title and checks its numbers and layout. The rows are not
 * exposed as objects, so rowsOf rebuilds them from the positions of the texts and lines among the
 * screen's children. The tests then look rows up by label, which ties them to the label wording
 * and to how the texts are anchored.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "src/ui/stats_screen.hpp"
#include "ui/menu_fixture.hpp"

namespace rw::test {
namespace {

// The value or the line stays null when nothing on the screen fits the label, so tests assert them
// before use.
struct ShownRow {
  eng::Ref<eng::Text> label;
  eng::Ref<eng::Text> value;
  eng::Ref<eng::Line> line;
};

// The rows of the screen by label: the value on the label's line and the
// separator under them.
std::map<std::string, ShownRow> rowsOf(const StatsScreen& screen) {
  // Texts and lines are gathered first, so a row is found whatever the order of the children.
  std::vector<eng::Ref<eng::Text>> texts;
  std::vector<eng::Ref<eng::Line>> lines;
  for (const auto& child : screen.children()) {
    if (auto text = std::dynamic_pointer_cast<eng::Text>(child)) texts.push_back(text);
    if (auto line = std::dynamic_pointer_cast<eng::Line>(child)) lines.push_back(line);
  }
  std::map<std::string, ShownRow> rows;
  for (const auto& label : texts) {
    // Only texts anchored at their left centre count as labels. A value is anchored at its right
    // centre and has exactly the same y.
    if (label->referencePoint() != eng::ReferencePoint::CenterLeft) continue;
    ShownRow row{label, nullptr, nullptr};
    for (const auto& value : texts) {
      if (value != label && value->y() == label->y() && value->referencePoint() == eng::ReferencePoint::CenterRight) {
        row.value = value;
      }
    }
    for (const auto& line : lines) {
      const eng::Bounds b = line->contentBounds();
      // A separator starts less than 10 units below its label. For a label ending at 300, a line
      // starting at 305 belongs to it and one at 312 does not.
      if (b.yMin > label->contentBounds().yMax && b.yMin - label->contentBounds().yMax < 10) row.line = line;
    }
    rows[label->text()] = row;
  }
  return rows;
}

TEST_F(MenuApp, StatsShowTheRecordsBestsAndTotalsAsPlainWholeNumbers) {
  struct Case {
    const char* what;
    PlayerData record;
    std::map<std::string, std::string> shown;
    std::string money;
  };
  PlayerData played;
  played.highScore = 25000;
  played.longestRun = 3001;
  played.mostCoins = 212;
  played.totalGames = 17;
  played.totalDist = 1234567;
  played.totalCoins = 10001;
  played.money = 5000;
  const Case cases[] = {
      {"a new player",
       PlayerData{},
       {{"HIGHEST SCORE", "0"},
        {"LONGEST RUN", "0"},
        {"MOST COINS", "0"},
        {"TOTAL GAMES", "0"},
        {"TOTAL DISTANCE", "0"},
        {"TOTAL COINS", "0"}},
       "$0"},
      {"a seasoned one",
       played,
       {{"HIGHEST SCORE", "25000"},
        {"LONGEST RUN", "3001"},
        {"MOST COINS", "212"},
        {"TOTAL GAMES", "17"},
        {"TOTAL DISTANCE", "1234567"},
        {"TOTAL COINS", "10001"}},
       "$5000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case launches the game anew within one test, so the previous one is taken down by hand.
    // The first pass does this before anything was launched, and the framework calls it once more
    // after the last case.
    TearDown();
    launchWith(c.record);
    tapImage("art/ui/ui_main/stats.png");
    const eng::Ref<StatsScreen> screen = find<StatsScreen>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(showsText(c.money));

    const auto rows = rowsOf(*screen);
    // A missing or surplus row stops the test here, before the lookups by label, which throw for
    // an unknown one.
    ASSERT_EQ(rows.size(), c.shown.size());
    // Far above any row, so the first label passes and each later one must be lower than the one
    // before.
    double previousY = -1e9;
    for (const char* label :
         {"HIGHEST SCORE", "LONGEST RUN", "MOST COINS", "TOTAL GAMES", "TOTAL DISTANCE", "TOTAL COINS"}) {
      SCOPED_TRACE(label);
      const ShownRow& row = rows.at(label);
      ASSERT_TRUE(row.value);
      EXPECT_EQ(row.value->text(), c.shown.at(label));
      EXPECT_GT(row.label->y(), previousY);
      previousY = row.label->y();
      ASSERT_TRUE(row.line);
      // The separator runs from the label's left edge to the value's right edge.
      EXPECT_DOUBLE_EQ(row.line->contentBounds().xMin, row.label->contentBounds().xMin);
      EXPECT_DOUBLE_EQ(row.line->contentBounds().xMax, row.value->contentBounds().xMax);
      EXPECT_DOUBLE_EQ(row.line->strokeWidth(), StatsScreen::lineWidth);
    }
  }
}

TEST_F(MenuApp, StatsHeadingsSitAboveTheirRows) {
  launch();
  tapImage("art/ui/ui_main/stats.png");
  ASSERT_TRUE(find<StatsScreen>());
  // The walk ends at the first image with this path, because the callback then returns true.
  // Without a match, the bounds stay as they were constructed.
  const auto heading = [&](const std::string& path) {
    eng::Bounds found;
    eng::walkTopmostFirst(app().stage(), [&](const eng::Ref<eng::DisplayObject>& o) {
      const auto image = std::dynamic_pointer_cast<eng::Image>(o);
      if (image && image->path() == path) found = image->contentBounds();
      return bool(image && image->path() == path);
    });
    return found;
  };
  const eng::Bounds single = heading("art/ui/ui_score/single_run.png");
  const eng::Bounds lifetime = heading("art/ui/ui_score/lifetime.png");
  // 144 above the content's middle at 480, which is 336.
  EXPECT_DOUBLE_EQ(single.centerY(), 480 - 144);
  EXPECT_DOUBLE_EQ(single.centerX(), 320);
  const auto rows = rowsOf(*find<StatsScreen>());
  // From top to bottom the order is the single run heading, its rows, the lifetime heading and its
  // rows. Comparing edges instead of centres also rules out overlap.
  EXPECT_GT(rows.at("HIGHEST SCORE").label->contentBounds().yMin, single.yMax);
  EXPECT_LT(rows.at("MOST COINS").line->contentBounds().yMax, lifetime.yMin);
  EXPECT_GT(rows.at("TOTAL GAMES").label->contentBounds().yMin, lifetime.yMax);
}

}  // namespace
}  // namespace rw::test
