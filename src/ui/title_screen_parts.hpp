#pragma once

// Pieces the title screen and its sub-screens share. Every coordinate here is
// relative to the content centre, where the title scene puts the title
// screen's origin and where the sub-screens sit inside it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/touch.hpp"
#include "src/ui_lib/button.hpp"

namespace rw {

// The visible screen, letterbox margins included, measured from the content's centre
// (the game's ScreenEdges measures the same edges from the content's origin).
struct CentredEdges {
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;

  static CentredEdges of(const eng::Screen& screen);
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

// A weak handle to a display object of type T, for listeners and callbacks
// that may outlive it.
template <class T>
std::weak_ptr<T> weakSelf(T& owner) {
  return std::static_pointer_cast<T>(owner.shared_from_this());
}

// A button callback that runs fn on the owner while it lives and is not
// inert (a screen goes inert while the scene changes, so that a second press
// cannot start a second run). fn is a member of T or anything taking T&.
template <class T, class Fn>
ButtonCallback menuCall(T& owner, Fn fn) {
  return [weak = weakSelf(owner), fn](const eng::TouchEvent&) {
    const std::shared_ptr<T> self = weak.lock();
    if (self && !self->isInert()) std::invoke(fn, *self);
  };
}

// An image-and-text push button with no label: its word is in its image.
// Without a height the image keeps its own.
eng::Ref<Button> imageButton(eng::Display& display, eng::Touch& touch, const std::string& img, double width,
                             std::optional<double> height, ButtonCallback onEnd);

// A backdrop drawn at w x h about the centre, scaled up as one to cover a
// screen larger than that.
eng::Ref<eng::Image> coverImage(eng::Display& display, eng::Group& parent, const CentredEdges& edges,
                                const std::string& path, double w, double h);

enum class ScreenSide { top, bottom };
// A band of art along the top or bottom edge of the screen, centred across
// it and widened to a screen wider than the art.
eng::Ref<eng::Image> edgeBand(eng::Display& display, eng::Group& parent, const CentredEdges& edges,
                              const std::string& path, double w, double h, ScreenSide side);

// The money counter of the top right corner: a pill with a coin at its right
// end and the amount ending just left of the coin. Gives the amount's text.
eng::Ref<eng::Text> moneyCounter(eng::Display& display, eng::Group& parent, const CentredEdges& edges,
                                 std::int64_t money);
// Its pictures, as it asks for them.
std::vector<eng::ImageUse> moneyCounterArt();
std::string moneyText(std::int64_t money);

// Releases a button the screen owns and forgets it.
void releaseButton(eng::Ref<Button>& button);

// Centre height of the row of big buttons along the bottom (PLAY and BACK).
double bottomRowY(const CentredEdges& edges);

// Leaves get their size from their images, which may be missing: layout then
// uses the size the art is made at.
double widthOr(const eng::Ref<eng::Image>& image, double fallback);
double heightOr(const eng::Ref<eng::Image>& image, double fallback);

// Names one touch: its id and where it began. A drag remembers the touch that
// began on its own area and ignores every other, so a touch that ended
// elsewhere cannot leave a drag under way for the next one to jump from.
struct TouchKey {
  eng::TouchId id = 0;
  double xStart = 0;
  double yStart = 0;
  static TouchKey of(const eng::TouchEvent& event) { return {event.id, event.xStart, event.yStart}; }
  friend bool operator==(const TouchKey&, const TouchKey&) = default;
};

// An invisible rectangle that still takes touches (alpha 1 of 255).
eng::Ref<eng::Rect> touchArea(eng::Display& display, eng::Group& parent, double left, double top, double w, double h);

inline constexpr const char* kFontBlack = "HelveticaNeueLTCom-BlkCn";
inline constexpr const char* kFontBold = "HelveticaNeueLTCom-Bd";
inline constexpr const char* kFontRoman = "HelveticaNeueLTCom-Roman";

// A single line of text with its top-left corner at (left, top).
eng::Ref<eng::Text> textAt(eng::Display& display, eng::Group& parent, const std::string& text, const char* font,
                           double size, double left, double top);

}  // namespace rw
