/*
 * Lays the tutorial pages out on one strip and moves that strip to bring a page into view. A swipe
 * goes through scrollerTouch and endTouch, a pager dot through radioButtonSelect; both record the
 * page with showPage and move the strip with slideTo. The viewed pages gathered there decide
 * whether a tap may close the panel. Resting positions run from 0 for page 1 down to minX_ for the
 * last page.
 */
#include "src/ui/tutorial_panel.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace rw {
namespace {

constexpr double kCoverW = 720;
constexpr double kCoverH = 1136;
const eng::Color kCoverColor = eng::Color::rgba(0, 0, 0, 190);
constexpr double kPageW = 679;
constexpr double kPageH = 888;
constexpr double kPageShift = 20;  // page 1 sits this far right of the centre
constexpr double kPagerY = 912;
constexpr double kDotSpacing = 48;
constexpr double kArrowW = 100;
constexpr double kArrowH = 80;
constexpr double kArrowInset = 24;
constexpr double kSwipe = 150;
constexpr double kTapSlop = 10;

}  // namespace

eng::Ref<TutorialPanel> TutorialPanel::create(eng::App& app, eng::Touch& touch, AppState& appState,
                                              std::function<void()> tutorialComplete) {
  auto panel = std::make_shared<TutorialPanel>(Pass{}, app, touch, appState, std::move(tutorialComplete));
  app.stage()->insert(panel);
  panel->init();
  return panel;
}

TutorialPanel::TutorialPanel(Pass p, eng::App& app, eng::Touch& touch, AppState& appState,
                             std::function<void()> tutorialComplete)
    : RunPanel(p), app_(app), touch_(touch), appState_(appState), tutorialComplete_(std::move(tutorialComplete)) {}

// Later pages lie to the right, so the strip moves left to show them: with a page step of 700,
// page 3 rests at -1400.
double TutorialPanel::restingX(int page) const { return -(page - 1) * pageStep_; }

void TutorialPanel::init() {
  eng::Display& display = app_.display();
  const eng::Screen& screen = display.screenForLayout();
  ox_ = std::abs(screen.screenOriginX());
  oy_ = std::abs(screen.screenOriginY());
  pageStep_ = eng::kContentWidth + ox_;
  minX_ = restingX(numTutorialPanels);
  // The content area's centre in the panel's own coordinates.
  const double cx = eng::kContentWidth / 2 + 2 * ox_;
  const double cy = eng::kContentHeight / 2 + 2 * oy_;

  // At least the whole visible screen, so that nothing beside it can be pressed.
  const double coverW = std::max(kCoverW, screen.visibleWidth());
  const double coverH = std::max(kCoverH, screen.visibleHeight());
  const eng::Ref<eng::Rect> cover = display.newRect(cx - coverW / 2, cy - coverH / 2, coverW, coverH, this);
  cover->setFillColor(kCoverColor);
  touch_.addListener(cover, [](const eng::TouchEvent&) { return true; });

  scrollContainer_ = display.newGroup(this);
  for (int page = 1; page <= numTutorialPanels; ++page) {
    const std::string path = "art/ui/tutorial" + std::to_string(page) + ".png";
    if (const auto image = display.newImageRect(path, kPageW, kPageH, 0, 0, scrollContainer_.get())) {
      image->setPosition(cx + kPageShift + (page - 1) * pageStep_, cy);
    }
  }
  // The strip's handler returns false even for touches it uses, which leaves them to the cover
  // below to consume.
  stripListener_ = touch_.addListener(scrollContainer_, [weak = weakSelf(*this)](const eng::TouchEvent& e) {
    const auto self = weak.lock();
    return self && self->scrollerTouch(e);
  });

  const double pagerY = kPagerY + 2 * oy_;
  for (int page = 1; page <= numTutorialPanels; ++page) {
    ButtonOptions options;
    options.img = "art/ui/radio_off.png";
    options.down_img = "art/ui/radio_on.png";
    // Matches the initial state, where page 1 is current and already counted as viewed.
    options.isDefault = page == 1;
    options.onSelect = [weak = weakSelf(*this), page](RadioButton&, const eng::TouchEvent&) {
      if (const auto self = weak.lock()) self->radioButtonSelect(page);
    };
    eng::Ref<RadioButton>& button = buttons_[static_cast<std::size_t>(page - 1)];
    button = RadioButton::create(display, touch_, options);
    // Subtracting 2 centres the row of three dots: they sit at -48, 0 and 48 from cx.
    button->setPosition(cx + (page - 2) * kDotSpacing, pagerY);
    insert(button);
  }

  tutorialArrow_ = display.newImageRect("art/ui/tut_arrow.png", kArrowW, kArrowH, 0, 0, this);
  if (tutorialArrow_) {
    tutorialArrow_->setPosition(eng::kContentWidth - kArrowInset - kArrowW / 2 + 2 * ox_, pagerY - kArrowH / 4);
    tutorialArrow_->setVisible(false);
  }

  frameListener_ = app_.frameListeners().add([weak = weakSelf(*this)](double) {
    if (const auto self = weak.lock()) self->onFrame();
  });
}

void TutorialPanel::onFrame() {
  // Repeated each frame, so that objects added to the stage later do not stay above the tutorial.
  toFront();
  // Nothing here hides the arrow again, so it stays after the player goes back a page.
  if (curTutorialPanel_ == numTutorialPanels && tutorialArrow_) tutorialArrow_->setVisible(true);
}

void TutorialPanel::radioButtonSelect(int page) {
  // Must come before selectDot, which lights the dot of curTutorialPanel_.
  showPage(page);
  selectDot();
  slideTo(restingX(page));
}

void TutorialPanel::showPage(int page) {
  curTutorialPanel_ = page;
  // Pages count from 1 and the array from 0, so page must lie between 1 and numTutorialPanels.
  viewedPanels_[static_cast<std::size_t>(page - 1)] = 1;
}

void TutorialPanel::selectDot() {
  for (int page = 1; page <= numTutorialPanels; ++page) {
    const eng::Ref<RadioButton>& button = buttons_[static_cast<std::size_t>(page - 1)];
    // Sets the whole row, because after a swipe no dot was pressed and the old one is still lit.
    if (button) button->setState(page == curTutorialPanel_ ? RadioState::selected : RadioState::deselected);
  }
}

void TutorialPanel::slideTo(double x) {
  eng::TweenParams params;
  params.x = x;
  params.time = kSlideMs;
  // The slide stops by itself once the strip is released with the panel.
  app_.tweens().to(scrollContainer_, params);
  // Holds the target from the moment the slide starts, not the strip's current position. A touch
  // that begins during the slide is therefore measured from the page's resting place.
  beginX_ = x;
}

bool TutorialPanel::allSeen() const {
  return std::all_of(viewedPanels_.begin(), viewedPanels_.end(), [](int seen) { return seen == 1; });
}

bool TutorialPanel::scrollerTouch(const eng::TouchEvent& event) {
  const TouchKey touch = TouchKey::of(event);
  // A new touch takes over the strip and starts out as a tap; movement can then turn it into
  // something else.
  if (event.phase == eng::TouchPhase::began) {
    stripTouch_ = touch;
    isDrag_ = false;
    isTap_ = true;
    startx_ = beginX_;
    return false;
  }
  // Only a touch that began on the pages moves them or closes the panel.
  if (stripTouch_ != touch) return false;
  if (event.phase == eng::TouchPhase::moved) {
    // The straight-line distance from the start, so vertical movement counts too. Both flags keep
    // their value if the finger comes back: past 10 it is no longer a tap, past 150 it is a swipe.
    const double d = std::hypot(event.x - event.xStart, event.y - event.yStart);
    if (d > kSwipe) isDrag_ = true;
    if (d > kTapSlop) isTap_ = false;
    // Uses the whole distance since the touch began, not the last step: from a rest at -700, a
    // finger 100 to the left puts the strip at -800. The clamp stops it at the first and last
    // pages.
    scrollContainer_->setX(std::clamp(beginX_ - (event.xStart - event.x), minX_, maxX_));
    return false;
  }
  // Phases other than began and moved end the touch, a cancelled one included.
  stripTouch_.reset();
  if (endTouch(event)) selectDot();
  return false;
}

// Sorts the finished touch by its flags: a swipe changes the page by one, a tap may close the
// panel, and a movement in between puts the strip back. With a step of 700, a swipe to the right
// from page 2 slides from -700 to 0.
bool TutorialPanel::endTouch(const eng::TouchEvent& event) {
  if (isDrag_) {
    if (event.x > event.xStart && curTutorialPanel_ > 1) {
      showPage(curTutorialPanel_ - 1);
      slideTo(startx_ + pageStep_);
    } else if (event.x < event.xStart && curTutorialPanel_ < numTutorialPanels) {
      showPage(curTutorialPanel_ + 1);
      slideTo(startx_ - pageStep_);
    } else {
      // Already resting at its page, held there by the clamp.
      return false;
    }
  } else if (isTap_) {
    // A tap before the last unseen page has been shown changes nothing.
    if (allSeen()) {
      close();
      return false;
    }
  } else {
    // A movement of more than 10 but at most 150, say 60, is too short to turn the page, so the
    // strip returns to where it rested.
    slideTo(startx_);
  }
  return true;
}

void TutorialPanel::close() {
  // HELP is served here in full. On a first run the panel stays up until the callback's owner
  // releases it.
  if (appState_.helpMe) {
    cleanUp();
    appState_.helpMe = false;
  } else if (tutorialComplete_) {
    tutorialComplete_();
  }
}

void TutorialPanel::cleanUp() {
  if (isReleased()) return;
  // Removed before the strip's handle is dropped, because scrollerTouch uses scrollContainer_
  // without a null check.
  touch_.removeListener(stripListener_);
  for (eng::Ref<RadioButton>& button : buttons_) {
    if (button) button->cleanUp();
    button.reset();
  }
  scrollContainer_.reset();
  tutorialArrow_.reset();
  app_.frameListeners().remove(frameListener_);
  removeSelf();
}

}  // namespace rw
