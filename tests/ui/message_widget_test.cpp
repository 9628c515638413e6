/*
 * Drives a MessageWidget on a headless app through ticks of chosen length, and checks when a hint
 * may appear, how long it stays and what is left once it goes. The app's clock is moved by the
 * tests' own ticks, so limits can be met to the millisecond. A request is taken when the spacing
 * has passed since its clock last restarted, no hint is up and the text is not among those
 * remembered; otherwise it is dropped. The fixture holds the app, the widget and the paused_ flag
 * that the widget asks for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/app.hpp"
#include "src/game/road_obstacle_manager.hpp"
#include "src/game/road_tile_manager.hpp"
#include "src/ui/message_widget.hpp"

namespace {

using rw::MessageWidget;

class MessageWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::AppConfig config;
    config.headless = true;
    config.resourceDir = RAINWAY_RESOURCE_DIR;
    auto created = eng::App::create(config);
    // On failure the variant holds the reason as a string. The streamed part is evaluated only
    // when the check fails, so std::get does not throw on success.
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<eng::App>>(created)) << std::get<std::string>(created);
    app_ = std::move(std::get<std::unique_ptr<eng::App>>(created));
    // The widget gets a function and not a value, so a test can flip paused_ between ticks and
    // have the change seen.
    widget_ = MessageWidget::create(*app_, [this] { return paused_; });
    app_->stage()->insert(widget_);
  }

  // The widget goes first because it was made from the app.
  void TearDown() override {
    widget_.reset();
    app_.reset();
  }

  // One tick that lands the clock on atMs.
  void tickTo(double atMs) { app_->tick(atMs - app_->clock().now()); }
  // Runs whole frames, so the clock may end up to a frame past ms. The slack keeps a sum of frame
  // lengths that falls a hair short of the end from costing one more tick.
  void runFor(double ms) {
    const double end = app_->clock().now() + ms;
    while (app_->clock().now() < end - eng::kTimeSlackMs) app_->tick(eng::kFrameMs);
  }
  // Asks for a hint once the spacing allows one, and lets it go again.
  void showAndHide(const std::string& text) {
    runFor(MessageWidget::messageDelay);
    widget_->showMessage(text);
    // A failed ASSERT leaves only this helper, and the calling test goes on; the text in the
    // message tells which hint it was.
    ASSERT_TRUE(widget_->messageDisplayed()) << text;
    // The extra frame lets the hide's tween start, which restarts the spacing, so the wait at the
    // top of the next call counts from there.
    runFor(MessageWidget::displayDuration + eng::kFrameMs);
    ASSERT_FALSE(widget_->messageDisplayed()) << text;
  }
  std::string balloonText() const { return widget_->messageText()->text(); }

  std::unique_ptr<eng::App> app_;
  eng::Ref<MessageWidget> widget_;
  bool paused_ = false;
};

// With none, the tick alone does the work, which shows what time changes by itself.
enum class Act { none, request, resetTimer };

struct Step {
  double atMs;
  Act act;
  std::string text;   // of a request
  bool paused;        // while the tick runs
  bool up;            // a hint is up afterwards
  std::string shown;  // the balloon's text afterwards
};

struct TimingCase {
  const char* name;
  // Must be in rising order of atMs, because tickTo takes the difference from the clock as the
  // length of its one tick.
  std::vector<Step> steps;
};

// The spacing is 6000 ms and a hint stays up for 2500. One shown at 6000 is down at 8500; the tick
// at 8510 starts the hide and restarts the clock, so a request is refused at 14509 and taken at
// 14510.
class MessageWidgetTiming : public MessageWidgetTest, public ::testing::WithParamInterface<TimingCase> {};

// The pause is set before the tick and the act comes after it, so the widget's frame work sees the
// pause and the request meets the clock at atMs. The balloon keeps its last text while it is down,
// which is why shown can be set where up is false.
TEST_P(MessageWidgetTiming, FollowsTheClock) {
  for (const Step& step : GetParam().steps) {
    paused_ = step.paused;
    tickTo(step.atMs);
    if (step.act == Act::request) widget_->showMessage(step.text);
    if (step.act == Act::resetTimer) widget_->resetTimer();
    EXPECT_EQ(widget_->messageDisplayed(), step.up) << "at " << step.atMs;
    EXPECT_EQ(balloonText(), step.shown) << "at " << step.atMs;
  }
}

// The widget is made at 0 ms. Ticks land exactly on the step times; a hide
// decided in one tick restarts the clock again as its tween starts, one tick
// later.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageWidgetTiming,
    ::testing::Values(TimingCase{"SpacingCountsFromCreation",
                                 {{5999, Act::request, "A", false, false, ""},
                                  {6000, Act::request, "A", false, true, "A"}}},
                      TimingCase{"ResetTimerRestartsTheSpacing",
                                 {{3000, Act::resetTimer, "", false, false, ""},
                                  {8999, Act::request, "A", false, false, ""},
                                  {9000, Act::request, "A", false, true, "A"}}},
                      TimingCase{"HintStaysUpForItsDuration",
                                 {{6000, Act::request, "A", false, true, "A"},
                                  {8499, Act::none, "", false, true, "A"},
                                  {8500, Act::none, "", false, false, "A"}}},
                      TimingCase{"RequestWhileUpIsDroppedNotQueued",
                                 {{6000, Act::request, "A", false, true, "A"},
                                  {7000, Act::request, "B", false, true, "A"},
                                  {8500, Act::none, "", false, false, "A"},
                                  {8510, Act::none, "", false, false, "A"},
                                  {30000, Act::none, "", false, false, "A"}}},
                      TimingCase{"NextHintWaitsForTheHideToStart",
                                 {{6000, Act::request, "A", false, true, "A"},
                                  {8500, Act::none, "", false, false, "A"},
                                  {8510, Act::none, "", false, false, "A"},
                                  {14509, Act::request, "B", false, false, "A"},
                                  {14510, Act::request, "B", false, true, "B"}}},
                      TimingCase{"PauseHoldsTheHideUntilUnpaused",
                                 {{6000, Act::request, "A", false, true, "A"},
                                  {7000, Act::none, "", true, true, "A"},
                                  {12000, Act::none, "", true, true, "A"},
                                  {12010, Act::none, "", false, false, "A"}}},
                      TimingCase{"RequestsIgnoreThePause", {{6000, Act::request, "A", true, true, "A"}}}),
    [](const ::testing::TestParamInfo<TimingCase>& param) { return std::string(param.param.name); });

// A text stays barred while it is remembered, and the list is emptied only by the first request
// after the fifth hint, not by the fifth hint itself.
TEST_F(MessageWidgetTest, TextsAreNotRepeatedUntilFiveHaveBeenShown) {
  for (const char* text : {"A", "B", "C", "D"}) showAndHide(text);
  runFor(MessageWidget::messageDelay);
  widget_->showMessage("B");
  EXPECT_FALSE(widget_->messageDisplayed());
  EXPECT_EQ(widget_->messagesDisplayed(), (std::vector<std::string>{"A", "B", "C", "D"}));

  showAndHide("E");
  runFor(MessageWidget::messageDelay);
  // Five texts are remembered by now. This request is still dropped as a repeat, but it clears the
  // list, so the same text passes when it is asked for again.
  widget_->showMessage("A");
  EXPECT_FALSE(widget_->messageDisplayed());
  EXPECT_TRUE(widget_->messagesDisplayed().empty());
  // The dropped repeat did not restart the clock: A is shown at once.
  widget_->showMessage("A");
  EXPECT_TRUE(widget_->messageDisplayed());
  EXPECT_EQ(balloonText(), "A");
  EXPECT_EQ(widget_->messagesDisplayed(), (std::vector<std::string>{"A"}));
}

// Texts that differ only in case or in a trailing space count as different, so showAndHide sees
// each of the three come up.
TEST_F(MessageWidgetTest, ComparesTextsExactly) {
  showAndHide("Watch out!");
  showAndHide("watch out!");
  showAndHide("Watch out! ");
  EXPECT_EQ(widget_->messagesDisplayed().size(), 3u);
}

TEST_F(MessageWidgetTest, BalloonPopsInAndFadesOut) {
  ASSERT_TRUE(widget_->mascotImg());
  EXPECT_DOUBLE_EQ(widget_->mascotImg()->width(), 128);
  EXPECT_DOUBLE_EQ(widget_->mascotImg()->height(), 128);
  const eng::Ref<eng::Group> balloon = widget_->messageGroup();
  EXPECT_FALSE(balloon->isVisible());

  tickTo(MessageWidget::messageDelay);
  widget_->showMessage("Steer clear or slow down for puddles!");
  EXPECT_TRUE(balloon->isVisible());
  EXPECT_DOUBLE_EQ(balloon->alpha(), 0);
  EXPECT_DOUBLE_EQ(balloon->xScale(), 0.1);
  // The pop-in lasts 500 ms; the extra frame lets its tween finish, so the end values can be
  // compared without a tolerance.
  runFor(500 + eng::kFrameMs);
  EXPECT_DOUBLE_EQ(balloon->alpha(), 1);
  EXPECT_DOUBLE_EQ(balloon->xScale(), 1);
  EXPECT_DOUBLE_EQ(balloon->yScale(), 1);
  // The text wraps inside its box within the balloon.
  const eng::Bounds box = balloon->contentBounds();
  const eng::Bounds text = widget_->messageText()->contentBounds();
  EXPECT_NEAR(box.width(), 400, 1e-9);
  EXPECT_NEAR(box.height(), 100, 1e-9);
  EXPECT_NEAR(text.centerX(), box.centerX(), 1e-9);
  EXPECT_NEAR(text.centerY(), box.centerY(), 1e-9);
  EXPECT_LE(text.width(), 365 + 1e-9);

  // Covers the 2500 ms the hint stays up and the 500 ms of the fade, with two frames to spare for
  // the hide to start and finish.
  runFor(2500 + 500 + 2 * eng::kFrameMs);
  EXPECT_DOUBLE_EQ(balloon->alpha(), 0);
  EXPECT_DOUBLE_EQ(balloon->xScale(), 0.1);
  // The fade leaves the balloon visible at alpha 0, so isVisible does not tell whether a hint is
  // up; messageDisplayed does.
  EXPECT_TRUE(balloon->isVisible());
}

TEST_F(MessageWidgetTest, EveryHintShowsWholeOnOneOrTwoLinesInsideItsBalloon) {
  using Obstacles = rw::RoadObstacleManager;
  const char* const hints[] = {
      Obstacles::kDumperHint,           Obstacles::kPuddleHint,      Obstacles::kTreeHint,
      Obstacles::kStreetlampHint,       Obstacles::kMissedDrainHint, Obstacles::kMissedDumperHint,
      rw::RoadTileManager::kDeadEndHint};
  const eng::Ref<eng::FontCache> fonts = eng::FontCache::create();
  bool someWrap = false;
  for (const char* hint : hints) {
    SCOPED_TRACE(hint);
    // The hint is down again after this, but the balloon keeps its text and style, so the layout
    // can still be measured.
    showAndHide(hint);
    const eng::Text& shown = *widget_->messageText();
    ASSERT_EQ(shown.text(), hint);
    // Both limits are optional in the style, and the height is dereferenced below.
    ASSERT_TRUE(shown.style().boxWidth && shown.style().boxHeight);
    // The same text laid out with no height limit: every line it wraps to.
    eng::TextStyle unlimited = shown.style();
    unlimited.boxHeight.reset();
    const eng::Ref<eng::Text> laidOut = eng::Text::create(fonts, hint, unlimited, 0, 0);
    // The height of a single line under the same style serves as the unit: a hint that wraps once
    // measures about 2 of them, and a third line would give about 3 and fail.
    const eng::Ref<eng::Text> oneLine = eng::Text::create(fonts, "Ag", unlimited, 0, 0);
    const double lines = laidOut->height() / oneLine->height();
    EXPECT_LE(lines, 2.0 + 1e-9);
    EXPECT_LE(laidOut->height(), *shown.style().boxHeight);
    // 1.5 lies halfway between one line and two, so rounding in the heights cannot tip the answer.
    // Without a hint that wraps, the two-line limit would be passed without being tried.
    someWrap = someWrap || lines > 1.5;

    const eng::Bounds balloon = widget_->messageGroup()->child(0)->contentBounds();
    const eng::Bounds box = shown.contentBounds();
    EXPECT_GE(box.yMin, balloon.yMin);
    EXPECT_LE(box.yMax, balloon.yMax);
    EXPECT_GE(box.xMin, balloon.xMin);
    EXPECT_LE(box.xMax, balloon.xMax);
  }
  EXPECT_TRUE(someWrap) << "the longer hints take two lines";
}

TEST_F(MessageWidgetTest, CleanUpReleasesTheWidgetAndItsFrameWork) {
  // Both counts are taken with the widget already on the stage from SetUp, so cleanUp has to lower
  // each by exactly one.
  const std::size_t listeners = app_->frameListeners().count();
  const std::size_t onStage = app_->stage()->numChildren();
  tickTo(MessageWidget::messageDelay);
  widget_->showMessage("A");
  // A reference of the test's own, so that the balloon can still be asked whether it was released.
  // The hint has only just been asked for, so cleanUp meets the pop-in under way.
  const eng::Ref<eng::Group> balloon = widget_->messageGroup();

  widget_->cleanUp();
  EXPECT_TRUE(widget_->isReleased());
  EXPECT_TRUE(balloon->isReleased());
  EXPECT_EQ(app_->stage()->numChildren(), onStage - 1);
  EXPECT_EQ(app_->frameListeners().count(), listeners - 1);
  EXPECT_FALSE(widget_->messageDisplayed());
  EXPECT_TRUE(widget_->messagesDisplayed().empty());

  // An owner still holding it can call anything; nothing happens.
  widget_->cleanUp();
  widget_->showMessage("B");
  widget_->resetTimer();
  // As long as a hint's stay and its fade together, so a tween or a hide left behind would have
  // had time to show itself.
  runFor(3000);
  EXPECT_FALSE(widget_->messageDisplayed());
  EXPECT_EQ(app_->tweens().runningCount(), 0u);
}

TEST_F(MessageWidgetTest, RemovingItsParentEndsTheFrameWorkToo) {
  const eng::Ref<eng::Group> hud = app_->display().newGroup();
  hud->insert(widget_);
  // Counted after the widget has moved into the group, so the drop by one comes from removeSelf
  // alone. The fixture's own reference keeps the widget there to be asked, though its parent is
  // gone.
  const std::size_t listeners = app_->frameListeners().count();
  hud->removeSelf();
  EXPECT_TRUE(widget_->isReleased());
  EXPECT_EQ(app_->frameListeners().count(), listeners - 1);
}

}  // namespace
