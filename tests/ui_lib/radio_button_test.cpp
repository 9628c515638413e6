/*
 * Checks a dot that is selected by the start of a touch and then stays so until setState deselects
 * it. Touches on an unselected dot select it and run onSelect; on a selected one they are
 * swallowed silently; on a disabled one they fall through to the backdrop. The selections_ log and
 * below() together tell these three apart. The remaining tests cover the images or rectangles a
 * dot is drawn with, and its release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/ui_lib/radio_button.hpp"
#include "ui_lib/widget_fixture.hpp"

namespace {

using eng::TouchPhase;
using rw::ButtonOptions;
using rw::RadioButton;
using rw::RadioState;

constexpr eng::Vec2 kDot{320, 900};

class RadioButtonTest : public ui_lib_test::WidgetTest {
 protected:
  // Replaces any onSelect in the options with the logging one. The options are taken by value, so
  // the caller's copy is untouched.
  eng::Ref<RadioButton> makeDot(ButtonOptions options) {
    options.onSelect = [this](RadioButton& b, const eng::TouchEvent& e) {
      selections_.push_back({&b, ui_lib_test::phaseName(e.phase)});
    };
    auto dot = RadioButton::create(display(), touch(), options);
    dot->setPosition(kDot.x, kDot.y);
    app_->stage()->insert(dot);
    return dot;
  }
  eng::Ref<RadioButton> imageDot(bool isDefault = false) {
    return makeDot({.img = "off.png", .down_img = "on.png", .isDefault = isDefault});
  }

  // Compares the button by address, so an entry shows which dot called back, not just that one
  // did.
  struct Selection {
    const RadioButton* button;
    std::string phase;
    friend bool operator==(const Selection&, const Selection&) = default;
  };
  std::vector<Selection> selections_;
};

TEST_F(RadioButtonTest, TouchSelectsOnceAndSelectedDotSwallowsTouches) {
  const auto dot = imageDot();
  EXPECT_FALSE(dot->isSelected());
  // Selection happens here, on "began", without waiting for the finger to lift.
  feed(TouchPhase::began, kDot);
  EXPECT_TRUE(dot->isSelected());
  EXPECT_TRUE(dot->downLook()->isVisible());
  EXPECT_FALSE(dot->defaultLook()->isVisible());
  EXPECT_EQ(selections_, (std::vector<Selection>{{dot.get(), "began"}}));
  // The rest of that touch, and later ones, reach the selected dot and stop there.
  feed(TouchPhase::moved, {kDot.x + 5, kDot.y});
  feed(TouchPhase::ended, {kDot.x + 5, kDot.y});
  tap(kDot);
  EXPECT_EQ(selections_.size(), 1u);
  EXPECT_TRUE(below().empty());
}

TEST_F(RadioButtonTest, DefaultDotStartsSelected) {
  const auto dot = imageDot(true);
  EXPECT_TRUE(dot->isSelected());
  tap(kDot);
  // Neither starting out selected nor being tapped in that state counts as a selection to report.
  EXPECT_TRUE(selections_.empty());
  EXPECT_TRUE(below().empty());
}

TEST_F(RadioButtonTest, TouchSlidingOntoADotDoesNotSelectIt) {
  const auto dot = imageDot();
  // The dot is 30 wide and reaches 15 from its centre, so 100 to the left is well outside. The
  // later phases land on it, but a dot needs the beginning of a touch.
  feed(TouchPhase::began, {kDot.x - 100, kDot.y});
  feed(TouchPhase::moved, kDot);
  feed(TouchPhase::ended, kDot);
  EXPECT_FALSE(dot->isSelected());
  EXPECT_TRUE(selections_.empty());
  EXPECT_EQ(below(), (std::vector<std::string>{"began", "moved", "ended"}));
}

TEST_F(RadioButtonTest, SetStateSwitchesTheLookWithoutCallingBack) {
  const auto dot = imageDot();
  dot->setState(RadioState::selected);
  EXPECT_TRUE(dot->isSelected());
  // Setting the state it already has must leave it selected, not toggle it.
  dot->setState(RadioState::selected);
  EXPECT_TRUE(dot->isSelected());
  dot->setState(RadioState::deselected);
  EXPECT_FALSE(dot->isSelected());
  EXPECT_TRUE(dot->defaultLook()->isVisible());
  EXPECT_TRUE(selections_.empty());
  // Deselected, it takes a touch again.
  tap(kDot);
  // The one entry is from the tap; the setState calls above added none.
  EXPECT_EQ(selections_.size(), 1u);
}

TEST_F(RadioButtonTest, DisabledDotLetsTouchesThroughAndKeepsItsLook) {
  const auto dot = imageDot(true);
  dot->disable();
  dot->disable();
  // Disabling stops the touches but keeps the selection.
  EXPECT_TRUE(dot->isSelected());
  tap(kDot);
  EXPECT_EQ(below(), (std::vector<std::string>{"began", "ended"}));
  dot->enable();
  dot->enable();
  tap(kDot);
  // Unchanged since the first tap: enabled again and still selected, the dot swallowed the second
  // one.
  EXPECT_EQ(below().size(), 2u);
}

TEST_F(RadioButtonTest, LooksOfBothForms) {
  const auto images = imageDot();
  for (const auto& look : {images->defaultLook(), images->downLook()}) {
    const eng::Bounds b = look->contentBounds();
    EXPECT_DOUBLE_EQ(b.width(), kDotSize);
    EXPECT_DOUBLE_EQ(b.centerX(), kDot.x);
    EXPECT_DOUBLE_EQ(b.centerY(), kDot.y);
  }

  // Without both images: rectangles, 60 x 60 unless given.
  struct Case {
    ButtonOptions options;
    double w, h;
    eng::Color fill, downFill, stroke;
    double strokeWidth;
  };
  const eng::Color white = eng::Color::rgba(255, 255, 255);
  const eng::Color dark = eng::Color::rgba(55, 55, 55);
  const eng::Color black = eng::Color::rgba(0, 0, 0);
  const eng::Color red = eng::Color::rgba(200, 0, 0, 128);
  // The second case gives one image of the two, which is not enough, so it gets the same default
  // rectangles as empty options. The third sets every value and must see none of the defaults.
  for (const Case& c :
       {Case{{}, 60, 60, white, dark, black, 3}, Case{{.img = "off.png"}, 60, 60, white, dark, black, 3},
        Case{{.width = 20, .height = 10, .color = red, .down_color = white, .stroke_color = red, .stroke = 1},
             20,
             10,
             red,
             white,
             red,
             1}}) {
    const auto dot = makeDot(c.options);
    // The cast gives null if the look is not a rectangle, and the ASSERT then stops the test
    // before the pointers are used.
    const auto normal = std::dynamic_pointer_cast<eng::Rect>(dot->defaultLook());
    const auto down = std::dynamic_pointer_cast<eng::Rect>(dot->downLook());
    ASSERT_TRUE(normal && down);
    for (const auto& rect : {normal, down}) {
      EXPECT_DOUBLE_EQ(rect->width(), c.w);
      EXPECT_DOUBLE_EQ(rect->height(), c.h);
      EXPECT_DOUBLE_EQ(rect->contentBounds().centerX(), kDot.x);
      EXPECT_EQ(rect->strokeColor(), c.stroke);
      EXPECT_DOUBLE_EQ(rect->strokeWidth(), c.strokeWidth);
    }
    EXPECT_EQ(normal->fillColor(), c.fill);
    EXPECT_EQ(down->fillColor(), c.downFill);
    // Releases the dot before the next case puts another at the same point.
    dot->cleanUp();
  }
}

TEST_F(RadioButtonTest, WithoutOptionsItIsAnEmptyGroupThatTakesNoTouches) {
  // No options at all differs from empty options: ButtonOptions{} gives 60 x 60 rectangles, while
  // nullopt gives no children and nothing to select, so setState has no effect.
  const auto dot = RadioButton::create(display(), touch(), std::nullopt);
  dot->setPosition(kDot.x, kDot.y);
  app_->stage()->insert(dot);
  dot->enable();
  dot->setState(RadioState::selected);
  EXPECT_EQ(dot->numChildren(), 0u);
  EXPECT_FALSE(dot->isSelected());
  tap(kDot);
  EXPECT_EQ(below().size(), 2u);
}

TEST_F(RadioButtonTest, CleanUpStopsTouchesAndReleases) {
  const auto dot = imageDot(true);
  // Taken before cleanUp so that the look's release can still be checked afterwards.
  const eng::Ref<eng::DisplayObject> look = dot->downLook();
  dot->cleanUp();
  EXPECT_TRUE(dot->isReleased());
  EXPECT_TRUE(look->isReleased());
  // Enabling a released dot must not bring its touches back. A live selected dot would swallow
  // this tap; here both phases reach the backdrop.
  dot->enable();
  tap(kDot);
  EXPECT_EQ(below().size(), 2u);
}

}  // namespace
