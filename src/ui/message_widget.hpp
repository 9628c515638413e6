#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app.hpp"

namespace rw {

// The mascot in the corner of the heads-up display and its speech balloon.
// Hints are spaced out, each stays up for a while, and a text is not shown
// again until several others have been (see showMessage).
//
// The widget is its own display group; the owner places and inserts it. Its
// origin is the mascot's top-left corner. After cleanUp() the widget is
// released (isReleased()) and does nothing more.
class MessageWidget : public eng::Group {
 public:
  static constexpr double displayDuration = 2500;  // ms
  static constexpr double messageDelay = 6000;     // ms
  static constexpr std::size_t numMessagesBeforeReset = 5;

  // gamePaused reads the run controller's pause; the hide waits while it is set.
  static eng::Ref<MessageWidget> create(eng::App& app, std::function<bool()> gamePaused);
  MessageWidget(Pass p, eng::App& app, std::function<bool()> gamePaused);

  // Shows the text unless a hint is up, the last restart of the clock is less
  // than messageDelay ago, or the text was shown since the list was last
  // emptied. Dropped requests are not queued.
  void showMessage(std::string_view text);
  // Restarts the clock the spacing counts from.
  void resetTimer();
  // Starts the balloon's hide and restarts the clock.
  void hideMessage();
  // Stops the per-frame work, forgets the shown texts and releases the widget.
  void cleanUp();

  bool messageDisplayed() const { return messageDisplayed_; }
  std::vector<std::string> messagesDisplayed() const {
    return {shown_.begin(), shown_.begin() + std::ptrdiff_t(shownCount_)};
  }
  double startTime() const { return startTime_; }
  // Empty when the picture is missing.
  const eng::Ref<eng::Image>& mascotImg() const { return mascotImg_; }
  const eng::Ref<eng::Group>& messageGroup() const { return messageGroup_; }
  const eng::Ref<eng::Text>& messageText() const { return messageText_; }

 private:
  void build();
  void onFrame();

  eng::App& app_;
  std::function<bool()> gamePaused_;
  // The texts shown since the list was last emptied: the first shownCount_,
  // kept in strings that keep their room from one hint to the next.
  std::vector<std::string> shown_;
  std::size_t shownCount_ = 0;
  bool messageDisplayed_ = false;
  // The hide's tween starts on the next frame, and the clock restarts then.
  bool restartOnNextFrame_ = false;
  double startTime_;
  eng::Ref<eng::Image> mascotImg_;
  eng::Ref<eng::Group> messageGroup_;
  eng::Ref<eng::Text> messageText_;
  eng::FrameListenerHandle frameHandler_;
};

}  // namespace rw
