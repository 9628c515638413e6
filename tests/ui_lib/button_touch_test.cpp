/*
 * Feeds touch phases to buttons on a stage and checks who receives them. A press that begins on a
 * button gives it the focus for that touch until the touch ends, strays too far or the button is
 * disabled. Two logs tell the story: calls_ holds the button's callbacks and below() the phases
 * that fell through to the backdrop. A phase in neither log was swallowed silently, so the tests
 * usually compare both, in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/ui_lib/button.hpp"
#include "ui_lib/widget_fixture.hpp"

namespace {

using eng::TouchPhase;
using rw::BtnOptions;
using rw::BtnType;
using rw::Button;

// Both the button's centre and the usual press point, so an offset measures the distance from
// either. The button reaches 100 units sideways and 25 up or down from here.
constexpr eng::Vec2 kCentre{320, 480};

eng::Vec2 offset(eng::Vec2 d) { return {kCentre.x + d.x, kCentre.y + d.y}; }

// An image-and-text button 200 x 50 centred on kCentre, logging its callbacks.
class ButtonTouchTest : public ui_lib_test::WidgetTest {
 protected:
  // The callbacks write to the fixture's calls_ through this. Height is left unset, so the 50
  // comes from the image. The button is inserted after the backdrop exists and therefore gets
  // touches first.
  eng::Ref<Button> makeButton(bool allowDrag = false) {
    BtnOptions options;
    options.btnType = BtnType::imgtext;
    options.img = "face.png";
    options.text = "GO";
    options.width = 200;
    options.allowDrag = allowDrag;
    options.onBegin = [this](const eng::TouchEvent& e) {
      calls_.push_back("onBegin " + ui_lib_test::phaseName(e.phase));
    };
    options.onEnd = [this](const eng::TouchEvent& e) { calls_.push_back("onEnd " + ui_lib_test::phaseName(e.phase)); };
    auto button = Button::create(display(), touch(), options);
    button->setPosition(kCentre.x, kCentre.y);
    app_->stage()->insert(button);
    return button;
  }
  // Asks for both conditions, so two visible looks, or none, do not count as pressed.
  bool pressedLook(const Button& b) const { return b.downLook()->isVisible() && !b.defaultLook()->isVisible(); }

  std::vector<std::string> calls_;
};

// One row of the table: a press at kCentre, some moves, then a final phase, with the results
// expected along the way and at the end.
struct PressCase {
  const char* name;
  bool allowDrag;
  std::vector<eng::Vec2> moves;  // offsets from the press
  TouchPhase last;               // ended or cancelled...
  eng::Vec2 lastAt;              // ...at this offset
  // Checked against the look and the focus alike, as the two must change together.
  bool pressedAfterMoves;
  std::vector<std::string> calls;
  std::vector<std::string> below;
};

class ButtonPress : public ButtonTouchTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPress, HoldsCancelsOrReleases) {
  const PressCase& c = GetParam();
  const auto button = makeButton(c.allowDrag);
  feed(TouchPhase::began, kCentre);
  EXPECT_TRUE(button->hasFocus());
  EXPECT_TRUE(pressedLook(*button));
  // Offsets are taken from the press, not from the previous move: 6, 0 then 12, 0 ends 12 units
  // away, not 18.
  for (const eng::Vec2 m : c.moves) feed(TouchPhase::moved, offset(m));
  EXPECT_EQ(pressedLook(*button), c.pressedAfterMoves);
  EXPECT_EQ(button->hasFocus(), c.pressedAfterMoves);
  feed(c.last, offset(c.lastAt));

  // Holds for every row: however the press went, the button must be back at rest after the final
  // phase.
  EXPECT_FALSE(button->hasFocus());
  EXPECT_FALSE(pressedLook(*button));
  EXPECT_EQ(calls_, c.calls);
  EXPECT_EQ(below(), c.below);
}

// The twelve-unit limit is inclusive, so moves of exactly 12 keep the press. In the straying row
// the move that cancels is itself swallowed: two moves and an end are fed, but one "moved" and the
// "ended" reach the backdrop, although both land on the button. With allowDrag no distance
// cancels, not even 200, 300, about 361 units away.
INSTANTIATE_TEST_SUITE_P(Table, ButtonPress,
                         ::testing::Values(PressCase{"MovesWithinTwelveUnitsRelease",
                                                     false,
                                                     {{6, 0}, {12, 0}, {0, -12}, {-12, 0}},
                                                     TouchPhase::ended,
                                                     {-12, 0},
                                                     true,
                                                     {"onBegin began", "onEnd ended"},
                                                     {}},
                                           PressCase{"ReleaseIsNotTestedForPlace",
                                                     false,
                                                     {{3, 3}},
                                                     TouchPhase::ended,
                                                     {0, 300},
                                                     true,
                                                     {"onBegin began", "onEnd ended"},
                                                     {}},
                                           // 9 by 8 is 12.04 units away: cancelled, and coming back does not undo it.
                                           PressCase{"StrayingPastTwelveUnitsCancels",
                                                     false,
                                                     {{9, 8}, {0, 0}},
                                                     TouchPhase::ended,
                                                     {0, 0},
                                                     false,
                                                     {"onBegin began"},
                                                     {"moved", "ended"}},
                                           PressCase{"AllowDragKeepsThePressOffTheButton",
                                                     true,
                                                     {{150, 0}, {200, 300}},
                                                     TouchPhase::ended,
                                                     {200, 300},
                                                     true,
                                                     {"onBegin began", "onEnd ended"},
                                                     {}},
                                           PressCase{"CancelledTouchReleasesToo",
                                                     false,
                                                     {{5, 5}},
                                                     TouchPhase::cancelled,
                                                     {5, 5},
                                                     true,
                                                     {"onBegin began", "onEnd cancelled"},
                                                     {}}),
                         [](const ::testing::TestParamInfo<PressCase>& param) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // table and made of letters, digits or underscores.
                           return std::string(param.param.name);
                         });

TEST_F(ButtonTouchTest, FocusKeepsTheStrayingFingerOnTheButton) {
  const auto button = makeButton();
  // A button stacked on top is not reached while the press is held.
  BtnOptions other;
  other.btnType = BtnType::imgtext;
  other.img = "face.png";
  other.width = 200;
  other.onBegin = [this](const eng::TouchEvent&) { calls_.push_back("other onBegin"); };
  const auto above = Button::create(display(), touch(), other);
  // 60 lower with a height of 50, this button covers offsets 35 to 85, clear of the first one,
  // which ends at 25.
  above->setPosition(kCentre.x, kCentre.y + 60);
  app_->stage()->insert(above);

  feed(TouchPhase::began, kCentre);
  // Touch id 1 is the default of feed, so this is the finger pressed above.
  EXPECT_EQ(touch().focusOf(1), button);
  feed(TouchPhase::moved, offset({0, 10}));
  feed(TouchPhase::moved, offset({0, 60}));  // over the other button: cancels this press
  EXPECT_FALSE(button->hasFocus());
  EXPECT_EQ(touch().focusOf(1), nullptr);
  feed(TouchPhase::moved, offset({0, 61}));  // the other button was not pressed by a move
  feed(TouchPhase::ended, offset({0, 61}));
  EXPECT_EQ(calls_, (std::vector<std::string>{"onBegin began"}));
  // The moves at 10 and 60 were swallowed by the first button, the second of them while
  // cancelling. What follows passes through both buttons, as neither holds a press.
  EXPECT_EQ(below(), (std::vector<std::string>{"moved", "ended"}));
}

TEST_F(ButtonTouchTest, EventsOfNoHeldPressFallThrough) {
  const auto button = makeButton();
  // A touch that begins beside the button and slides onto it.
  feed(TouchPhase::began, offset({0, 100}), 1);
  // Now on the button, but the touch began 100 units below its centre, outside its 25, so it is
  // not taken.
  feed(TouchPhase::moved, kCentre, 1);
  feed(TouchPhase::ended, kCentre, 1);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(below(), (std::vector<std::string>{"began", "moved", "ended"}));

  // A second finger while one press is held is not the button's, even on it.
  below_.clear();
  // The log was emptied first, so the second half is judged alone. Finger 1 presses and finger 2
  // then runs a full touch of its own; its move to 50, 0 is past the limit yet leaves the first
  // press alone, because the limit applies to the finger that holds the focus.
  feed(TouchPhase::began, kCentre, 1);
  feed(TouchPhase::began, offset({5, 0}), 2);
  feed(TouchPhase::moved, offset({50, 0}), 2);
  feed(TouchPhase::ended, offset({50, 0}), 2);
  EXPECT_TRUE(button->hasFocus());
  feed(TouchPhase::ended, kCentre, 1);
  EXPECT_EQ(calls_, (std::vector<std::string>{"onBegin began", "onEnd ended"}));
  EXPECT_EQ(below(), (std::vector<std::string>{"began", "moved", "ended"}));
}

TEST_F(ButtonTouchTest, DisabledButtonIsGreyAndLetsTouchesThrough) {
  const auto button = makeButton();
  const eng::Color grey = eng::Color::grey(128);
  button->disable();
  // Repeating the call must change nothing.
  button->disable();
  EXPECT_TRUE(button->isDisabled());
  // Disabled is shown by greying the resting look, not by switching to the pressed one.
  EXPECT_TRUE(button->defaultLook()->isVisible());
  EXPECT_EQ(button->defaultFace().btnImg->fillColor(), grey);
  EXPECT_EQ(button->defaultFace().text->fillColor(), grey);
  tap(kCentre);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(below(), (std::vector<std::string>{"began", "ended"}));

  button->enable();
  // After this second enable a tap must still log one onBegin and one onEnd, so the callbacks are
  // not doubled.
  button->enable();
  EXPECT_EQ(button->defaultFace().btnImg->fillColor(), eng::Color::grey(255));
  EXPECT_EQ(button->defaultFace().text->fillColor(), eng::Color::grey(255));
  tap(kCentre);
  EXPECT_EQ(calls_, (std::vector<std::string>{"onBegin began", "onEnd ended"}));
  // Still the two phases of the tap made while disabled; the later tap was swallowed.
  EXPECT_EQ(below().size(), 2u);
}

TEST_F(ButtonTouchTest, DisablingWhilePressedDropsThePress) {
  const auto button = makeButton();
  feed(TouchPhase::began, kCentre);
  // Gives up the focus and the pressed look at once and without onEnd, so code that pairs onBegin
  // with onEnd cannot count on the second. The finger's later "ended" then falls through.
  button->disable();
  EXPECT_FALSE(button->hasFocus());
  EXPECT_EQ(touch().focusOf(1), nullptr);
  EXPECT_FALSE(pressedLook(*button));
  feed(TouchPhase::ended, kCentre);
  EXPECT_EQ(calls_, (std::vector<std::string>{"onBegin began"}));
  EXPECT_EQ(below(), (std::vector<std::string>{"ended"}));

  // Not stuck half-pressed: once enabled it works as before.
  button->enable();
  tap(kCentre);
  // The first onBegin belongs to the dropped press; the pair after it is the new tap.
  EXPECT_EQ(calls_, (std::vector<std::string>{"onBegin began", "onBegin began", "onEnd ended"}));
}

TEST_F(ButtonTouchTest, OnEndMayReleaseTheButton) {
  BtnOptions options;
  options.img = "up.png";
  options.down_img = "dn.png";
  // Declared before the callback, which captures it by reference: it is still null at that point,
  // and a copy would stay null.
  eng::Ref<Button> button;
  options.onEnd = [&button](const eng::TouchEvent&) { button->cleanUp(); };
  button = Button::create(display(), touch(), options);
  button->setPosition(kCentre.x, kCentre.y);
  app_->stage()->insert(button);
  const eng::Ref<eng::DisplayObject> look = button->defaultLook();

  // The button is released from inside its own onEnd, while the touch is still being handled. That
  // "ended" must count as taken even so, hence the empty log below.
  tap(kCentre);
  EXPECT_TRUE(button->isReleased());
  EXPECT_EQ(button->defaultLook(), nullptr);
  EXPECT_TRUE(look->isReleased());
  EXPECT_TRUE(below().empty());
  tap(kCentre);
  EXPECT_EQ(below(), (std::vector<std::string>{"began", "ended"}));
}

TEST_F(ButtonTouchTest, ButtonWithoutAFormTakesNoTouches) {
  BtnOptions imageAlone;
  imageAlone.img = "face.png";
  // Neither set of options makes a form: one has nothing, the other an image without btnType or a
  // second image. The calls end on enable, so a button that took touches merely because it was
  // enabled would be caught here.
  for (const BtnOptions& options : {BtnOptions{}, imageAlone}) {
    const auto button = Button::create(display(), touch(), options);
    button->setPosition(kCentre.x, kCentre.y);
    app_->stage()->insert(button);
    EXPECT_EQ(button->numChildren(), 0u);
    button->enable();
    button->disable();
    button->enable();
    tap(kCentre);
  }
  EXPECT_EQ(below(), (std::vector<std::string>{"began", "ended", "began", "ended"}));
}

}  // namespace
