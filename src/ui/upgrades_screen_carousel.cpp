// The vehicle carousel: pictures side by side on a strip dragged sideways,
// unlocking and equipping.

#include <algorithm>
#include <cmath>
#include <string>

#include "src/app/app_context.hpp"
#include "src/ui/upgrades_screen.hpp"

namespace rw {
namespace {

constexpr double kPictureGap = 20;
constexpr double kPictureW = 400;
constexpr double kPictureH = 260;
constexpr double kMarkInset = 12;
constexpr double kMarkFallback = 56;
constexpr double kUnlockH = 50;
constexpr double kUnlockTextSize = 28;
constexpr int kLockedTint = 100;

}  // namespace

// Walks through the vehicles table from left to right, placing each picture with its mark and, if
// locked, its price button. Positions are in the strip's own coordinates, where x = 0 is the first
// picture's centre. With pictures 400 wide, the centres lie at 0, 420, 840 and so on.
double UpgradesScreen::buildCarousel(double top) {
  eng::Display& display = context_.app.display();
  eng::Touch& touch = context_.input.touch();
  const PlayerData& player = record();
  vehicGrp_.group = display.newGroup(this);

  double x = 0;
  std::optional<double> centreY;
  double stripLeft = 0;
  double stripRight = 0;
  double stripH = 0;
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    VehicleEntry entry{vehicles[i], nullptr, nullptr, nullptr};
    const std::string path(entry.vehic.img);
    entry.img = display.newImage(path, 0, 0, vehicGrp_.group.get());
    // A missing picture keeps a slot of the fallback size, so its mark and price button still have
    // a place.
    const double w = widthOr(entry.img, kPictureW);
    const double h = heightOr(entry.img, kPictureH);
    // The first picture fixes the centre line and the left end for the whole strip.
    if (!centreY) {
      centreY = top + h / 2;
      stripLeft = -w / 2;
    }
    stripRight = x + w / 2;
    stripH = std::max(stripH, h);
    if (entry.img) {
      entry.img->setPosition(x, *centreY);
      // Captures the index, not the entry, which is moved into the vector below. The index stays
      // valid because entries follow the table's order.
      touch.addListener(entry.img, [weak = weakSelf(*this), i](const eng::TouchEvent& e) {
        const auto self = weak.lock();
        return self && self->pictureTouch(i, e);
      });
    }
    // The name is kept for the picture but not shown: the picture says it.
    textAt(display, *vehicGrp_.group, std::string(entry.vehic.name), kFontBlack, 32, 0, 0)->setVisible(false);

    entry.checkImg = display.newImage("art/ui/ui_upgrades/equip_check.png", 0, 0, vehicGrp_.group.get());
    if (entry.checkImg) {
      const double mark = widthOr(entry.checkImg, kMarkFallback);
      // Puts the mark 12 in from the picture's lower left corner: for a 400 by 260 picture and a
      // mark of 56, that is 160 left of the centre and 90 below it.
      entry.checkImg->setPosition(x - w / 2 + kMarkInset + mark / 2, *centreY + h / 2 - kMarkInset - mark / 2);
      entry.checkImg->setVisible(entry.vehic.id == player.equipedVehic);
    }

    // Locked vehicles are darkened and get a price button; onUnlockVehicle undoes both.
    if (!holds(player.vehicles, entry.vehic.id)) {
      if (entry.img) entry.img->setFillColor(eng::Color::grey(kLockedTint));
      BtnOptions options;
      options.btnType = BtnType::imgtext;
      options.img = "art/ui/ui_upgrades/blank_btn.png";
      options.text = "  " + moneyText(entry.vehic.cost) + "  ";
      options.textSize = kUnlockTextSize;
      options.height = kUnlockH;
      options.onEnd = menuCall(*this, [i](UpgradesScreen& shop) { shop.onUnlockVehicle(i); });
      entry.unlockBtn = Button::create(display, touch, options);
      entry.unlockBtn->setPosition(x - w / 4, *centreY + h / 2 - kMarkInset - kUnlockH / 2);
      vehicGrp_.group->insert(entry.unlockBtn);
    }
    vehicGrp_.entries.push_back(std::move(entry));
    x += w + kPictureGap;
  }

  // Needs at least one vehicle in the table, since front() on an empty vector is undefined.
  const double firstW = widthOr(vehicGrp_.entries.front().img, kPictureW);
  vehicGrp_.beginX = 0;
  // The furthest left the strip may go, which brings the last picture to where the first one
  // began. Three pictures of 400 make a strip of 1240, so endX is 400 - 1240 = -840. A single
  // picture gives 0 and cannot be dragged.
  vehicGrp_.endX = std::min(0.0, firstW - (stripRight - stripLeft));
  buildDragArea(*centreY, stripH);
  return *centreY + stripH / 2;
}

void UpgradesScreen::buildDragArea(double y, double height) {
  vehicGrp_.dragArea = touchArea(context_.app.display(), *this, edges_.left, y, edges_.width(), height);
  // Behind everything, so that every picture and button lies above it.
  insert(0, vehicGrp_.dragArea);
  context_.input.touch().addListener(vehicGrp_.dragArea, [weak = weakSelf(*this)](const eng::TouchEvent& e) {
    const auto self = weak.lock();
    return self && self->dragStrip(e);
  });
}

// Follows one touch at a time. It returns false throughout, so the drag consumes nothing.
bool UpgradesScreen::dragStrip(const eng::TouchEvent& event) {
  VehicGrp& strip = vehicGrp_;
  const TouchKey touch = TouchKey::of(event);
  if (event.phase == eng::TouchPhase::began) {
    strip.isDrag = false;
    strip.beginScroll = touch;
    strip.startx = event.x;
  } else if (strip.beginScroll == touch) {
    if (event.phase == eng::TouchPhase::moved) {
      // The flag stays set even if the finger returns to its start, and is cleared when a new
      // touch begins. The strip itself moves from the first step, before the slop is passed.
      if (std::hypot(event.x - event.xStart, event.y - event.yStart) > kDragSlop) strip.isDrag = true;
      // Moves by the step since the last event, as startx is renewed each time. A finger that has
      // gone 50 past the end and turns back by 10 moves the strip by 10 at once.
      strip.group->setX(std::clamp(strip.group->x() + event.x - strip.startx, strip.endX, strip.beginX));
      strip.startx = event.x;
    } else {
      strip.beginScroll.reset();
    }
  }
  return false;
}

bool UpgradesScreen::pictureTouch(std::size_t index, const eng::TouchEvent& event) {
  // A touch that begins here is a new one: an earlier drag must not stop it
  // from equipping, even when it begins above the drag area.
  if (event.phase == eng::TouchPhase::began) vehicGrp_.isDrag = false;
  // Equipping waits for the finger to lift, when it is known whether the touch became a drag.
  if (event.phase != eng::TouchPhase::ended || vehicGrp_.isDrag || isInert()) return false;
  PlayerData& player = record();
  const VehicleEntry& entry = vehicGrp_.entries[index];
  // Touching a locked vehicle's picture does nothing; it must be unlocked with its button first.
  if (!holds(player.vehicles, entry.vehic.id)) return false;
  // Runs before equipedVehic changes, since it finds the old mark by that id. Choosing the
  // equipped vehicle again hides its mark here and shows it again below.
  for (const VehicleEntry& other : vehicGrp_.entries) {
    if (other.checkImg && other.vehic.id == player.equipedVehic) other.checkImg->setVisible(false);
  }
  player.equipedVehic = std::string(entry.vehic.id);
  if (entry.checkImg) entry.checkImg->setVisible(true);
  savePlayerData();
  return false;
}

void UpgradesScreen::onUnlockVehicle(std::size_t index) {
  PlayerData& player = record();
  VehicleEntry& entry = vehicGrp_.entries[index];
  // Checked again at the press, so the money cannot fall below zero here.
  if (player.money < entry.vehic.cost) return;
  player.money -= entry.vehic.cost;
  releaseButton(entry.unlockBtn);
  if (entry.img) entry.img->setFillColor(eng::Color::grey(255));
  player.vehicles[std::string(entry.vehic.id)] = true;
  // The lower money may put other vehicles and the power-ups out of reach, so their buttons are
  // updated too. The new vehicle is not equipped; that takes a touch on its picture.
  updateMoney();
  savePlayerData();
  context_.analytics.logEvent("Unlocked: " + std::string(entry.vehic.id));
}

}  // namespace rw
