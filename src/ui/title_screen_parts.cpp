/*
 * Builds the parts the menus share and does their layout sums about the content centre.
 * CentredEdges turns the visible screen into distances from that centre, and the backdrop, edge
 * bands, money counter and bottom row are placed from those. Pictures that fail to load are
 * skipped, with fixed sizes standing in where other parts depend on them.
 */
#include "src/ui/title_screen_parts.hpp"

#include <algorithm>

namespace rw {
namespace {

constexpr double kEdgeMargin = 16;
constexpr double kPillW = 206;
constexpr double kPillH = 48;
constexpr double kCoinSize = 40;
constexpr double kCoinInset = 6;
constexpr double kBottomMargin = 20;
constexpr double kBigButtonH = 110;

}  // namespace

// The origin is zero or negative when there are letterbox margins: an x of -40 moves left 40
// further out and right 40 further out too. The margins are taken to be equal on opposite sides.
CentredEdges CentredEdges::of(const eng::Screen& screen) {
  const double halfW = eng::kContentWidth / 2;
  const double halfH = eng::kContentHeight / 2;
  return {screen.screenOriginX() - halfW, halfW - screen.screenOriginX(), screen.screenOriginY() - halfH,
          halfH - screen.screenOriginY()};
}

eng::Ref<Button> imageButton(eng::Display& display, eng::Touch& touch, const std::string& img, double width,
                             std::optional<double> height, ButtonCallback onEnd) {
  BtnOptions options;
  options.btnType = BtnType::imgtext;
  options.img = img;
  options.width = width;
  options.height = height;
  options.onEnd = std::move(onEnd);
  return Button::create(display, touch, options);
}

eng::Ref<eng::Image> coverImage(eng::Display& display, eng::Group& parent, const CentredEdges& edges,
                                const std::string& path, double w, double h) {
  eng::Ref<eng::Image> image = display.newImageRect(path, w, h, 0, 0, &parent);
  if (!image) return image;
  // The larger ratio wins, so both directions are covered, and 1.0 keeps the art from shrinking.
  // Art of 768 x 1280 on a screen 960 x 1280 is scaled by 1.25 both ways, and the extra height
  // runs off the screen.
  const double scale = std::max({1.0, edges.width() / w, edges.height() / h});
  image->setScale(scale, scale);
  image->setPosition(0, 0);
  return image;
}

eng::Ref<eng::Image> edgeBand(eng::Display& display, eng::Group& parent, const CentredEdges& edges,
                              const std::string& path, double w, double h, ScreenSide side) {
  eng::Ref<eng::Image> image = display.newImageRect(path, w, h, 0, 0, &parent);
  if (!image) return image;
  // Only the width is stretched; the band keeps its height h.
  image->setXScale(std::max(1.0, edges.width() / w));
  const bool top = side == ScreenSide::top;
  // The reference point is the middle of the side that touches the screen's edge, so the position
  // needs no half height.
  image->setReferencePoint(top ? eng::ReferencePoint::TopCenter : eng::ReferencePoint::BottomCenter);
  image->setPosition((edges.left + edges.right) / 2, top ? edges.top : edges.bottom);
  return image;
}

std::string moneyText(std::int64_t money) {
  // Appended rather than "$" + text: GCC 12 at -O3 warns falsely about the latter.
  std::string text = "$";
  text += std::to_string(money);
  return text;
}

namespace {
constexpr const char* kMoneyPill = "art/ui/ui_score/score_bg.png";
constexpr const char* kMoneyCoin = "art/ui/ui_score/score_coin.png";
}  // namespace

// Names the same two files moneyCounter loads; keep the two in step.
std::vector<eng::ImageUse> moneyCounterArt() { return {{kMoneyPill, false}, {kMoneyCoin, false}}; }

eng::Ref<eng::Text> moneyCounter(eng::Display& display, eng::Group& parent, const CentredEdges& edges,
                                 std::int64_t money) {
  const double pillRight = edges.right - kEdgeMargin;
  const double pillTop = edges.top + kEdgeMargin;
  const eng::Ref<eng::Image> pill = display.newImage(kMoneyPill, 0, 0, &parent);
  // Everything is measured leftwards from the pill's right end. With a right edge of 384 and the
  // fallback sizes, the pill ends at 368 and is centred at 265, the coin starts at 322 and the
  // amount ends at 316.
  const double pillW = widthOr(pill, kPillW);
  const double midY = pillTop + heightOr(pill, kPillH) / 2;
  if (pill) pill->setPosition(pillRight - pillW / 2, midY);

  const eng::Ref<eng::Image> coin = display.newImage(kMoneyCoin, 0, 0, &parent);
  const double coinW = widthOr(coin, kCoinSize);
  const double coinLeft = pillRight - kCoinInset - coinW;
  if (coin) coin->setPosition(coinLeft + coinW / 2, midY);

  eng::Ref<eng::Text> amount = textAt(display, parent, moneyText(money), kFontBlack, 32, 0, 0);
  // Anchored at its right end, so a longer amount grows to the left, away from the coin.
  amount->setReferencePoint(eng::ReferencePoint::CenterRight);
  amount->setPosition(coinLeft - kCoinInset, midY);
  return amount;
}

// Takes the owner's own reference and empties it, so a second call, or one for a button that was
// never made, does nothing.
void releaseButton(eng::Ref<Button>& button) {
  if (button) button->cleanUp();
  button.reset();
}

eng::Ref<eng::Rect> touchArea(eng::Display& display, eng::Group& parent, double left, double top, double w, double h) {
  eng::Ref<eng::Rect> area = display.newRect(left, top, w, h, &parent);
  area->setAlpha(1.0 / 255);
  return area;
}

// With a bottom edge at 640 this gives 640 - 20 - 55 = 565, so a button 110 high ends 20 above the
// edge.
double bottomRowY(const CentredEdges& edges) { return edges.bottom - kBottomMargin - kBigButtonH / 2; }

double widthOr(const eng::Ref<eng::Image>& image, double fallback) { return image ? image->width() : fallback; }
double heightOr(const eng::Ref<eng::Image>& image, double fallback) { return image ? image->height() : fallback; }

eng::Ref<eng::Text> textAt(eng::Display& display, eng::Group& parent, const std::string& text, const char* font,
                           double size, double left, double top) {
  eng::TextOptions options;
  options.text = text;
  options.font = font;
  options.fontSize = size;
  options.left = left;
  options.top = top;
  return display.newText(options, &parent);
}

}  // namespace rw
