/*
 * Lays the shop out from top to bottom, with each section's lower edge giving the next one its
 * start, and handles the power-up purchases. Both power-ups share buildPowerUpRow and buy, told
 * apart by a PowerUp that points at its own count and price table. A purchase changes the player
 * record first, then the pips and price, then the buttons through updateMoney, and is saved last.
 */
#include "src/ui/upgrades_screen.hpp"

#include <algorithm>
#include <string>

#include "src/app/app_context.hpp"
#include "src/common/player_data_file.hpp"

namespace rw {
namespace {

constexpr double kInset = 24;
constexpr double kGap = 12;
constexpr double kIconFallback = 132;
constexpr double kPipW = 48;
constexpr double kPipH = 32;
constexpr double kPipGap = 4;
constexpr double kBuyW = 170;
constexpr double kBuyH = 56;
constexpr double kButtonTextSize = 28;

// The number already owned is the index of the next price: with the listed prices, 2 owned gives
// 1000, 3 gives 2000, and 5 gives none. A negative count gives none as well.
std::optional<std::int64_t> priceAt(const UpgradesScreen::Prices& prices, std::int64_t count) {
  if (count < 0 || count >= kMaxPowerUpCount) return std::nullopt;
  return prices[static_cast<std::size_t>(count)];
}

// Counts 0 and 1 share the level 1 picture.
std::string busPassIcon(std::int64_t count) {
  return "art/ui/busPassIndicators/busPassLevel" + std::to_string(std::max<std::int64_t>(count, 1)) + ".png";
}

}  // namespace

eng::Ref<UpgradesScreen> UpgradesScreen::create(AppContext& context) { return build<UpgradesScreen>(context); }

UpgradesScreen::UpgradesScreen(Pass p, AppContext& context)
    : SubScreen(p, context),
      busPass_{&PlayerData::busPassCount, &busPassPrices, std::nullopt, nullptr, {}},
      towTruck_{&PlayerData::towTruckCount, &towTruckPrices, std::nullopt, nullptr, {}} {}

// The player data must be present for as long as the shop is open; there is no check here.
PlayerData& UpgradesScreen::record() const { return *context_.appState.player_data; }

void UpgradesScreen::init() {
  eng::Display& display = context_.app.display();
  buildBackground();
  edgeBand(display, *this, edges_, "art/ui/ui_upgrades/caution_top.png", 768, 364, ScreenSide::top);
  edgeBand(display, *this, edges_, "art/ui/ui_score/score_bottom.png", 768, 145, ScreenSide::bottom);
  moneyTxt_ = moneyCounter(display, *this, edges_, record().money);

  const double left = edges_.left + kInset;
  const eng::Ref<eng::Text> heading = textAt(display, *this, "VEHICLES", kFontBlack, 48, left, edges_.top + kInset);
  // The text's y is its centre, so half the height leads to its lower edge.
  const double carouselTop = heading->y() + heading->height() / 2 + kGap;
  const double stripBottom = buildCarousel(carouselTop);

  const eng::Ref<eng::Text> powerUps = textAt(display, *this, "POWERUPS", kFontBlack, 50, left, stripBottom + kGap);
  const double rowsTop = powerUps->y() + powerUps->height() / 2 + kGap;
  const double busBottom =
      buildPowerUpRow(busPass_, busPassImage_, busPassIcon(record().busPassCount).c_str(), "Bus Pass",
                      "One-use free pass to skip ahead", true, &UpgradesScreen::onBuyBusPass, left, rowsTop);
  buildPowerUpRow(towTruck_, towTruckImage_, "art/ui/ui_upgrades/tow_truck.png", "Tow Truck",
                  "Second chance pass to continue", false, &UpgradesScreen::onBuyTowTruck, left, busBottom + kGap);

  buildBackAndPlay();
  // Comes last because it uses the money text, both buy buttons and the carousel's entries, which
  // must exist by now.
  updateMoney();
}

double UpgradesScreen::buildPowerUpRow(PowerUp& row, eng::Ref<eng::Image>& icon, const char* iconPath,
                                       const char* title, const char* desc, bool distLabels,
                                       void (UpgradesScreen::*onBuy)(), double left, double top) {
  eng::Display& display = context_.app.display();
  icon = display.newImage(iconPath, left, top, this);
  // A missing icon still takes up its fallback width, so the text keeps its place.
  const double textLeft = left + widthOr(icon, kIconFallback) + kGap;
  const eng::Ref<eng::Text> titleText = textAt(display, *this, title, kFontBlack, 40, textLeft, top);
  const double descTop = top + titleText->height();
  const eng::Ref<eng::Text> descText = textAt(display, *this, desc, kFontBold, 22, textLeft, descTop);

  const std::int64_t count = record().*row.count;
  const double pipY = descTop + descText->height() + kGap + kPipH / 2;
  double pipX = textLeft + kPipW / 2;
  for (std::size_t i = 0; i < row.pips.size(); ++i, pipX += kPipW + kPipGap) {
    // The empty pip lies under the filled one at the same spot, so hiding the filled one shows it.
    if (const auto empty = display.newImage("art/ui/ui_upgrades/powerup_empty.png", 0, 0, this)) {
      empty->setPosition(pipX, pipY);
    }
    row.pips[i] = display.newImage("art/ui/ui_upgrades/powerup_filled.png", 0, 0, this);
    if (row.pips[i]) row.pips[i]->setPosition(pipX, pipY);
    // Made after both pips, so the distance is drawn over them.
    const eng::Ref<eng::Text> label = textAt(display, *this, distLabels ? busPassDist[i] : "", kFontBold, 15, 0, 0);
    label->setPosition(pipX, pipY);
  }
  updatePowerUps(row.pips, count);

  row.price = priceAt(*row.prices, count);
  BtnOptions options;
  options.btnType = BtnType::imgtext;
  options.img = "art/ui/ui_upgrades/blank_btn.png";
  options.text = row.price ? moneyText(*row.price) : "FULL";
  options.textSize = kButtonTextSize;
  options.width = kBuyW;
  options.height = kBuyH;
  options.onEnd = menuCall(*this, onBuy);
  row.buyBtn = Button::create(display, context_.input.touch(), options);
  // The loop leaves pipX one step past the last pip. Taking off half a pip and the pip gap gives
  // the last pip's right edge, textLeft + 256; the gap and half the button then put the button's
  // centre at textLeft + 353.
  row.buyBtn->setPosition(pipX - kPipW / 2 - kPipGap + kGap + kBuyW / 2, pipY);
  insert(row.buyBtn);
  if (!row.price) row.buyBtn->disable();
  // The lower of the icon's bottom and the button's bottom, which is 28 below the pips' centre.
  return std::max(top + heightOr(icon, kIconFallback), pipY + std::max(kPipH, kBuyH) / 2);
}

void UpgradesScreen::updatePowerUps(const std::array<eng::Ref<eng::Image>, kMaxPowerUpCount>& pips,
                                    std::int64_t count) {
  // With a count of 3, the pips at 0, 1 and 2 show.
  for (std::size_t i = 0; i < pips.size(); ++i) {
    if (pips[i]) pips[i]->setVisible(static_cast<std::int64_t>(i) < count);
  }
}

void UpgradesScreen::updateMoney() {
  const std::int64_t money = record().money;
  moneyTxt_->setText(moneyText(money));
  for (const PowerUp* row : {&busPass_, &towTruck_}) {
    // A price equal to the money stays open to buy.
    if (row->price && *row->price > money) row->buyBtn->disable();
  }
  for (const VehicleEntry& entry : vehicGrp_.entries) {
    if (entry.unlockBtn && entry.vehic.cost > money) entry.unlockBtn->disable();
  }
}

void UpgradesScreen::savePlayerData() { context_.playerDataFile.save(record()); }

bool UpgradesScreen::buy(PowerUp& row) {
  PlayerData& player = record();
  // Leaves before anything changes, both for a full row and for too little money.
  if (!row.price || player.money < *row.price) return false;
  player.money -= *row.price;
  const std::int64_t count = ++(player.*row.count);
  updatePowerUps(row.pips, count);
  // Looked up with the raised count and before updateMoney, which must judge the next price. With
  // 1500 and a price of 1000, 500 is left; if the next level costs 1000 too, the button is
  // disabled.
  row.price = priceAt(*row.prices, count);
  if (row.price) {
    row.buyBtn->changeImgTxt(moneyText(*row.price));
  } else {
    row.buyBtn->changeImgTxt("FULL");
    row.buyBtn->disable();
  }
  updateMoney();
  savePlayerData();
  return true;
}

void UpgradesScreen::onBuyBusPass() {
  if (!buy(busPass_) || !busPassImage_) return;
  // The icon for the new level, where the old one was.
  const double left = busPassImage_->x() - busPassImage_->width() / 2;
  const double top = busPassImage_->y() - busPassImage_->height() / 2;
  // Read before the removal, so the new icon goes back into the same place in the drawing order.
  const std::size_t at = indexOf(*busPassImage_);
  busPassImage_->removeSelf();
  // If this picture is missing the handle becomes null, and later purchases skip the icon.
  busPassImage_ = context_.app.display().newImage(busPassIcon(record().busPassCount), left, top, nullptr);
  if (busPassImage_) insert(at, busPassImage_);
}

void UpgradesScreen::onBuyTowTruck() { buy(towTruck_); }

void UpgradesScreen::releaseButtons() {
  releaseButton(busPass_.buyBtn);
  releaseButton(towTruck_.buyBtn);
  // Vehicles that were already owned when the carousel was built have no button here.
  for (VehicleEntry& entry : vehicGrp_.entries) releaseButton(entry.unlockBtn);
}

}  // namespace rw
