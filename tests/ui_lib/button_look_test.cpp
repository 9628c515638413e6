/*
 * Builds image-and-text and two-image buttons on a headless display and checks what they look
 * like: size, position, tint, label and which look shows. A button carries two looks, one at rest
 * and one pressed, so most checks run over both, since a fault in the hidden one would surface at
 * the next press. Some tests go on to put the button on the stage and feed it touches, which shows
 * whether the looks swap and whether a released button still takes input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/ui_lib/button.hpp"
#include "ui_lib/widget_fixture.hpp"

namespace {

using rw::BtnOptions;
using rw::BtnType;
using rw::Button;

class ButtonLookTest : public ui_lib_test::WidgetTest {
 protected:
  // The button comes back neither positioned nor on the stage, so its bounds lie around 0, 0.
  // Tests that feed touches must place and insert it first.
  eng::Ref<Button> imgText(const std::string& text, std::optional<double> width, std::optional<double> height) {
    BtnOptions options;
    options.btnType = BtnType::imgtext;
    options.img = "face.png";
    options.text = text;
    options.width = width;
    options.height = height;
    return Button::create(display(), touch(), options);
  }
  // Needs the image-and-text form: a two-image button has a null text on its face.
  static double labelWidth(const Button& b) { return b.defaultFace().text->width(); }
};

TEST_F(ButtonLookTest, ImageIsStretchedToTheWidthOrTheLabel) {
  struct Case {
    const char* text;
    std::optional<double> width;
    std::optional<double> height;
    double expectHeight;
  };
  // An omitted height falls back to the 50 of face.png, whatever the width; a given one replaces
  // it, as 70 does even with the width left out.
  for (const Case& c : {Case{"", std::nullopt, std::nullopt, kFaceH}, Case{"PLAY", std::nullopt, 70.0, 70},
                        Case{"PLAY", 290.0, 110.0, 110}, Case{"", 147.0, std::nullopt, kFaceH}}) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.width.value_or(-1)));
    const auto button = imgText(c.text, c.width, c.height);
    // The label is measured, not written down as a number, because its width depends on the font.
    // A label 60 wide would give an image 100 wide.
    const double expectWidth = c.width.value_or(labelWidth(*button) + 40);
    for (const auto& look : {button->defaultLook(), button->downLook()}) {
      const eng::Bounds b = look->contentBounds();
      EXPECT_NEAR(b.width(), expectWidth, 1e-9);
      EXPECT_NEAR(b.height(), c.expectHeight, 1e-9);
      EXPECT_NEAR(b.centerX(), 0, 1e-9);
      EXPECT_NEAR(b.centerY(), 0, 1e-9);
    }
  }
  // An empty label and no width: 40 units wide.
  EXPECT_NEAR(imgText("", std::nullopt, std::nullopt)->contentBounds().width(), 40, 1e-9);
}

TEST_F(ButtonLookTest, PressedFaceIsTintedAndLabelUsesTheButtonFont) {
  BtnOptions options;
  options.btnType = BtnType::imgtext;
  options.img = "face.png";
  options.text = "RESUME";
  options.textSize = 40;
  const auto button = Button::create(display(), touch(), options);
  EXPECT_TRUE(button->defaultLook()->isVisible());
  EXPECT_FALSE(button->downLook()->isVisible());
  EXPECT_EQ(button->defaultFace().btnImg->fillColor(), eng::Color::grey(255));
  EXPECT_EQ(button->defaultFace().text->fillColor(), eng::Color::grey(255));
  // Both faces of this form come from the one image, so the fill, 128 against 255, is what tells
  // pressed from resting.
  EXPECT_EQ(button->downFace().btnImg->fillColor(), eng::Color::grey(128));
  EXPECT_EQ(button->downFace().text->fillColor(), eng::Color::grey(128));
  for (const rw::ButtonFace* face : {&button->defaultFace(), &button->downFace()}) {
    EXPECT_EQ(face->text->text(), "RESUME");
    EXPECT_DOUBLE_EQ(face->text->size(), 40);
  }
}

TEST_F(ButtonLookTest, ChangingTheLabelKeepsTheImageWidth) {
  const auto button = imgText("GO", std::nullopt, std::nullopt);
  const double width = button->contentBounds().width();
  const double shortLabel = labelWidth(*button);
  // The new text has to reach both faces, or the old label would reappear on the next press.
  button->changeImgTxt("DRIVE AGAIN");
  for (const rw::ButtonFace* face : {&button->defaultFace(), &button->downFace()}) {
    EXPECT_EQ(face->text->text(), "DRIVE AGAIN");
    EXPECT_NEAR(face->text->contentBounds().centerX(), 0, 1e-9);
  }
  // Proves the label really grew; without that, the unchanged image width below would show
  // nothing.
  EXPECT_GT(labelWidth(*button), shortLabel);
  EXPECT_NEAR(button->defaultFace().btnImg->contentBounds().width(), width, 1e-9);
}

TEST_F(ButtonLookTest, TwoImageFormUsesBothImagesAtTheirOwnSize) {
  BtnOptions options;
  options.img = "up.png";
  options.down_img = "dn.png";
  // With btnType left unset the two images decide the form and the text is dropped, hence the null
  // text below.
  options.text = "ignored";
  const auto button = Button::create(display(), touch(), options);
  // An 80 x 80 image centred on 40, 40 starts at 0, 0, which is what the bounds check expects.
  button->setPosition(40, 40);
  app_->stage()->insert(button);
  EXPECT_EQ(button->defaultLook(), button->defaultFace().btnImg);
  EXPECT_EQ(button->downLook(), button->downFace().btnImg);
  EXPECT_EQ(button->defaultFace().text, nullptr);
  for (const auto& look : {button->defaultLook(), button->downLook()}) {
    const eng::Bounds b = look->contentBounds();
    EXPECT_DOUBLE_EQ(b.xMin, 0);
    EXPECT_DOUBLE_EQ(b.yMin, 0);
    EXPECT_DOUBLE_EQ(b.width(), kPauseSize);
    EXPECT_DOUBLE_EQ(b.height(), kPauseSize);
  }
  // Pressing shows the other image untinted.
  feed(eng::TouchPhase::began, {40, 40});
  EXPECT_TRUE(button->downLook()->isVisible());
  EXPECT_FALSE(button->defaultLook()->isVisible());
  EXPECT_EQ(button->downFace().btnImg->fillColor(), eng::Color::grey(255));
  feed(eng::TouchPhase::ended, {40, 40});
  EXPECT_TRUE(button->defaultLook()->isVisible());
}

TEST_F(ButtonLookTest, CleanUpRemovesTheButtonAndItsLooks) {
  const auto button = imgText("GO", 200.0, std::nullopt);
  button->setPosition(320, 480);
  app_->stage()->insert(button);
  // Held separately because cleanUp empties the button's own reference, and the look's release
  // could not be checked afterwards.
  const eng::Ref<eng::DisplayObject> look = button->defaultLook();
  button->cleanUp();
  EXPECT_TRUE(button->isReleased());
  EXPECT_TRUE(look->isReleased());
  EXPECT_EQ(button->defaultLook(), nullptr);
  EXPECT_EQ(button->downLook(), nullptr);
  // Both calls come after the release and must do nothing: if enable took touches again, the tap's
  // two phases would not reach the backdrop.
  button->cleanUp();
  button->enable();
  tap({320, 480});
  EXPECT_EQ(below().size(), 2u);
}

}  // namespace
