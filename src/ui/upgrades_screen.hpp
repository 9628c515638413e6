#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/game_data/vehicles.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "src/common/player_data.hpp"
#include "src/ui/title_screen_sub_screen.hpp"

namespace rw {

// The shop: vehicles unlocked and equipped in a carousel dragged sideways, and
// bus-pass levels and tow trucks bought in the power-ups list. Every change is
// saved at once.
class UpgradesScreen : public SubScreen {
 public:
  using Prices = std::array<std::int64_t, kMaxPowerUpCount>;
  static constexpr Prices busPassPrices = {1000, 1000, 1000, 2000, 2000};
  static constexpr Prices towTruckPrices = {1000, 1000, 1000, 2000, 2000};
  static constexpr std::array<const char*, kMaxPowerUpCount> busPassDist = {"50ft", "100ft", "150ft", "200ft", "300ft"};
  // A drag further than this from where it began does not equip.
  static constexpr double kDragSlop = 30;

  // One vehicle of the carousel.
  struct VehicleEntry {
    Vehicle vehic;
    eng::Ref<eng::Image> img;
    // Only while the vehicle is locked.
    eng::Ref<Button> unlockBtn;
    // The equipped mark, shown on the equipped vehicle only.
    eng::Ref<eng::Image> checkImg;
  };

  // The carousel strip and its drag.
  struct VehicGrp {
    eng::Ref<eng::Group> group;
    std::vector<VehicleEntry> entries;  // in the vehicles table's order
    eng::Ref<eng::Rect> dragArea;
    double beginX = 0;
    double endX = 0;
    bool isDrag = false;
    // The touch dragging the strip, while one is.
    std::optional<TouchKey> beginScroll;
    double startx = 0;
  };

  // One power-up row.
  struct PowerUp {
    std::int64_t PlayerData::*count;
    const Prices* prices;
    // Absent once all five are bought.
    std::optional<std::int64_t> price;
    eng::Ref<Button> buyBtn;
    // The five filled pips, in order.
    std::array<eng::Ref<eng::Image>, kMaxPowerUpCount> pips;
  };

  static eng::Ref<UpgradesScreen> create(AppContext& context);
  UpgradesScreen(Pass p, AppContext& context);

  // The money text, and every buy or unlock button the money no longer
  // covers disabled. It never enables one: money only falls while the shop is
  // open.
  void updateMoney();
  // Pips 1 to count filled, the rest empty.
  static void updatePowerUps(const std::array<eng::Ref<eng::Image>, kMaxPowerUpCount>& pips, std::int64_t count);
  void savePlayerData();

  void onUnlockVehicle(std::size_t index);
  void onBuyBusPass();
  void onBuyTowTruck();

  const VehicGrp& vehicGrp() const { return vehicGrp_; }
  const PowerUp& busPass() const { return busPass_; }
  const PowerUp& towTruck() const { return towTruck_; }
  const eng::Ref<eng::Image>& busPassImage() const { return busPassImage_; }

 private:
  void init() override;
  PlayerData& record() const;
  // Builds the carousel below top; gives its bottom edge.
  double buildCarousel(double top);
  // As wide as the screen and as tall as the strip, from the pictures' centres down.
  void buildDragArea(double y, double height);
  bool dragStrip(const eng::TouchEvent& event);
  bool pictureTouch(std::size_t index, const eng::TouchEvent& event);
  // Builds a row with its icon's top-left corner at (left, top); gives the row's bottom edge.
  double buildPowerUpRow(PowerUp& row, eng::Ref<eng::Image>& icon, const char* iconPath, const char* title,
                         const char* desc, bool distLabels, void (UpgradesScreen::*onBuy)(), double left, double top);
  // Buys the next level when the money covers it; false when it did not.
  bool buy(PowerUp& row);
  void releaseButtons() override;

  VehicGrp vehicGrp_;
  PowerUp busPass_;
  PowerUp towTruck_;
  eng::Ref<eng::Image> busPassImage_;
  eng::Ref<eng::Image> towTruckImage_;
  eng::Ref<eng::Text> moneyTxt_;
};

}  // namespace rw
