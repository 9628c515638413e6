#include "src/ui/message_widget.hpp"

#include <algorithm>
#include <utility>

namespace rw {

namespace {

constexpr double kMascotSize = 128;
constexpr double kBalloonWidth = 400;
constexpr double kBalloonHeight = 100;
constexpr double kBalloonRadius = 15;
constexpr double kBalloonGap = 8;  // between the mascot and the balloon
constexpr double kTextWidth = 365;
// Two whole lines of the font at its size: every hint wraps to one or two.
constexpr double kTextHeight = 80;
constexpr double kTextSize = 26;
constexpr const char* kTextFont = "HelveticaNeueLTCom-Roman";
constexpr const char* kMascotPath = "art/ui/mascot_base.png";
constexpr double kPopTime = 500;
constexpr double kHiddenScale = 0.1;
constexpr std::size_t kListRoom = 8;
// Characters a hint may have before showing it allocates.
constexpr std::size_t kHintRoom = 96;

bool reached(double now, double since, double span) { return now - since >= span - eng::kTimeSlackMs; }

}  // namespace

eng::Ref<MessageWidget> MessageWidget::create(eng::App& app, std::function<bool()> gamePaused) {
  auto widget = std::make_shared<MessageWidget>(Pass{}, app, std::move(gamePaused));
  widget->build();
  return widget;
}

MessageWidget::MessageWidget(Pass p, eng::App& app, std::function<bool()> gamePaused)
    : Group(p), app_(app), gamePaused_(std::move(gamePaused)), startTime_(app.clock().now()) {
  // The list outgrows five while no repeat comes; room for every hint the
  // road world gives keeps showing one from growing it.
  shown_.resize(kListRoom);
  for (std::string& text : shown_) text.reserve(kHintRoom);
}

void MessageWidget::build() {
  eng::Display& display = app_.display();
  mascotImg_ = display.newImageRect(kMascotPath, kMascotSize, kMascotSize, 0, 0, this);

  // The balloon's origin is its centre, so that it pops out of and back into
  // its middle.
  messageGroup_ = display.newGroup(this);
  messageGroup_->setPosition(kMascotSize + kBalloonGap + kBalloonWidth / 2, kMascotSize / 2);
  messageGroup_->setVisible(false);
  const auto balloon = display.newRoundedRect(-kBalloonWidth / 2, -kBalloonHeight / 2, kBalloonWidth, kBalloonHeight,
                                              kBalloonRadius, messageGroup_.get());
  balloon->setFillColor(eng::Color::rgba(255, 255, 255, 215));
  balloon->setStrokeColor(eng::Color::rgba(40, 60, 90));
  balloon->setStrokeWidth(3);

  eng::TextOptions text;
  text.left = -kTextWidth / 2;
  text.top = -kTextHeight / 2;
  text.width = kTextWidth;
  text.height = kTextHeight;
  text.font = kTextFont;
  text.fontSize = kTextSize;
  text.align = eng::TextAlign::Center;
  text.middle = true;
  text.room = std::string(kHintRoom, ' ');
  messageText_ = display.newText(text, messageGroup_.get());
  messageText_->setFillColor(eng::Color::rgba(30, 30, 30));

  eng::FrameListeners& frames = app_.frameListeners();
  const eng::WeakRef<MessageWidget> self = std::static_pointer_cast<MessageWidget>(shared_from_this());
  frameHandler_ = frames.add([self](double) {
    if (const auto widget = self.lock()) widget->onFrame();
  });
  // However the widget goes (cleanUp or its parent removed), its frame work ends with it.
  addReleaseObserver([&frames, key = frameHandler_] { frames.remove(key); });
}

void MessageWidget::showMessage(std::string_view text) {
  if (isReleased() || messageDisplayed_) return;
  const double now = app_.clock().now();
  if (!reached(now, startTime_, messageDelay)) return;

  const auto shownEnd = shown_.begin() + std::ptrdiff_t(shownCount_);
  if (std::find(shown_.begin(), shownEnd, text) != shownEnd) {
    if (shownCount_ >= numMessagesBeforeReset) shownCount_ = 0;
    return;
  }
  if (shownCount_ == shown_.size()) shown_.emplace_back();
  shown_[shownCount_++].assign(text);
  messageText_->setText(text);
  messageDisplayed_ = true;
  messageGroup_->setScale(kHiddenScale, kHiddenScale);
  messageGroup_->setAlpha(0);
  messageGroup_->setVisible(true);
  app_.tweens().to(messageGroup_,
                   {.xScale = 1, .yScale = 1, .alpha = 1, .time = kPopTime, .easing = eng::Easing::outBounce});
  startTime_ = now;
}

void MessageWidget::resetTimer() { startTime_ = app_.clock().now(); }

void MessageWidget::hideMessage() {
  if (isReleased()) return;
  app_.tweens().to(
      messageGroup_,
      {.xScale = kHiddenScale, .yScale = kHiddenScale, .alpha = 0, .time = kPopTime, .easing = eng::Easing::inExpo});
  resetTimer();
  restartOnNextFrame_ = true;
}

void MessageWidget::onFrame() {
  // Tweens step before the frame listeners, so this is the clock of the frame
  // the hide started in.
  if (restartOnNextFrame_) {
    restartOnNextFrame_ = false;
    resetTimer();
  }
  if (!messageDisplayed_ || (gamePaused_ && gamePaused_())) return;
  if (!reached(app_.clock().now(), startTime_, displayDuration)) return;
  messageDisplayed_ = false;
  hideMessage();
}

void MessageWidget::cleanUp() {
  if (isReleased()) return;
  shownCount_ = 0;
  messageDisplayed_ = false;
  restartOnNextFrame_ = false;
  startTime_ = 0;
  mascotImg_.reset();
  messageText_.reset();
  messageGroup_.reset();
  removeSelf();
}

}  // namespace rw
