/*
 * Works the shop as a player would: drags the strip of vehicles, unlocks and equips them, and buys
 * power-ups. ShopApp launches with a prepared record, opens the shop from the title and finds
 * points on the pictures. A change is followed through the live record, the file on disk and what
 * the buttons, marks and pips show. Drags act on the lower half of a picture, so the half a touch
 * uses decides which code it meets. Tests that loop over cases call TearDown() to begin each with
 * a new app.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "src/ui/upgrades_screen.hpp"
#include "ui/menu_fixture.hpp"

namespace rw::test {
namespace {

using Shop = UpgradesScreen;

// The rest keeps its defaults: the minivan equipped, the sedan still locked and no power-ups
// bought.
PlayerData withMoney(std::int64_t money) {
  PlayerData record;
  record.money = money;
  return record;
}

class ShopApp : public MenuApp {
 protected:
  eng::Ref<Shop> open(const PlayerData& record) {
    launchWith(record);
    tapImage("art/ui/ui_main/upgrades.png");
    return find<Shop>();
  }
  // The reference points into the shop's own list, so the shop has to outlive it. An unknown id
  // throws and fails the test with a message instead of yielding a bad reference.
  const Shop::VehicleEntry& entry(const Shop& shop, const char* id) {
    for (const auto& e : shop.vehicGrp().entries) {
      if (e.vehic.id == id) return e;
    }
    throw std::logic_error("no such vehicle");
  }
  // A point on the lower (dy > 0) or upper half of a vehicle's picture.
  eng::Vec2 onPicture(const Shop& shop, const char* id, double dy) {
    // The centre is read at the time of the call, so the point follows the strip. One worked out
    // before a drag no longer lies on the same spot of the picture afterwards.
    const eng::Vec2 c = centreOf(*entry(shop, id).img);
    return {c.x, c.y + dy};
  }
  // Drags the strip one picture and gap to the left, from the minivan's lower half.
  void showSedan(const Shop& shop) {
    const eng::Vec2 start = onPicture(shop, "minivan", 60);
    const eng::Vec2 right{start.x + 180, start.y};
    // Two moves of 210 make 420, one picture and gap. Starting 180 right of the minivan's centre
    // leaves room for that: from a centre at 320 the finger goes 500, 290, 80.
    stroke({right, {right.x - 210, right.y}, {right.x - 420, right.y}});
  }
  bool marked(const Shop& shop, const char* id) { return entry(shop, id).checkImg->isVisible(); }
};

TEST_F(ShopApp, UnlockingTheSedanWithAllTheMoneySpendsItSavesAndLogsIt) {
  const eng::Ref<Shop> shop = open(withMoney(10000));
  ASSERT_TRUE(shop);
  for (const Shop::PowerUp* row : {&shop->busPass(), &shop->towTruck()}) EXPECT_FALSE(row->buyBtn->isDisabled());
  showSedan(*shop);
  EXPECT_DOUBLE_EQ(shop->vehicGrp().group->x(), -420);
  // Held here because the entry drops its button once the vehicle is unlocked; isReleased() is
  // asked of this reference below.
  const eng::Ref<Button> unlock = entry(*shop, "sedan").unlockBtn;
  ASSERT_TRUE(unlock);
  console();
  tapOn(*unlock);

  EXPECT_EQ(console(), "SIM ANALYTICS: \tUnlocked: sedan\n");
  EXPECT_EQ(record().money, 0);
  EXPECT_TRUE(holds(record().vehicles, "sedan"));
  // Unlocking does not equip: the minivan stays in use and keeps its mark.
  EXPECT_EQ(record().equipedVehic, "minivan");
  EXPECT_EQ(savedRecord(), record());
  EXPECT_TRUE(showsText("$0"));
  EXPECT_TRUE(unlock->isReleased());
  EXPECT_FALSE(entry(*shop, "sedan").unlockBtn);
  // Owned vehicles are drawn at full brightness, locked ones darkened to grey 100.
  EXPECT_EQ(entry(*shop, "sedan").img->fillColor(), eng::Color::grey(255));
  EXPECT_EQ(entry(*shop, "sportscar").img->fillColor(), eng::Color::grey(100));
  EXPECT_TRUE(entry(*shop, "sportscar").unlockBtn->isDisabled());
  // Both could be bought before the unlock. With the money at 0 they must be disabled at once,
  // without reopening the shop.
  for (const Shop::PowerUp* row : {&shop->busPass(), &shop->towTruck()}) EXPECT_TRUE(row->buyBtn->isDisabled());
  EXPECT_TRUE(marked(*shop, "minivan"));
  EXPECT_FALSE(marked(*shop, "sedan"));
}

TEST_F(ShopApp, AReleaseOnAnOwnedPictureEquipsItUnlessTheTouchMovedFurtherThanThirty) {
  // One unit either side of the limit: 29 still counts as a tap on the picture, 31 as a drag.
  for (const double moved : {29.0, 31.0}) {
    SCOPED_TRACE(moved);
    TearDown();
    PlayerData record;
    record.vehicles = {{"minivan", true}, {"sedan", true}};
    // The sedan is equipped at the start, so that equipping the minivan is a visible change.
    record.equipedVehic = "sedan";
    const eng::Ref<Shop> shop = open(record);
    ASSERT_TRUE(shop);
    const eng::Vec2 start = onPicture(*shop, "minivan", 60);
    stroke({start, {start.x - moved / 2, start.y}, {start.x - moved, start.y}});
    EXPECT_DOUBLE_EQ(shop->vehicGrp().group->x(), -moved) << "the strip follows the finger either way";
    const bool equips = moved <= Shop::kDragSlop;
    // The local variable named record hides the fixture's method, hence this->.
    EXPECT_EQ(this->record().equipedVehic, equips ? "minivan" : "sedan");
    EXPECT_EQ(savedRecord().equipedVehic, equips ? "minivan" : "sedan");
    EXPECT_EQ(marked(*shop, "minivan"), equips);
    EXPECT_EQ(marked(*shop, "sedan"), !equips);
  }
}

TEST_F(ShopApp, TappingTheEquippedVehicleSavesAgainAndKeepsItsMark) {
  const eng::Ref<Shop> shop = open(PlayerData{});
  ASSERT_TRUE(shop);
  // With the file gone, a record that can be read back must have been written by the tap below.
  std::filesystem::remove(docs.path() / "player_data.txt");
  tapAt(onPicture(*shop, "minivan", -60));
  EXPECT_EQ(savedRecord(), PlayerData{});
  EXPECT_TRUE(marked(*shop, "minivan"));
}

TEST_F(ShopApp, ALockedPictureDoesNotEquip) {
  const eng::Ref<Shop> shop = open(PlayerData{});
  ASSERT_TRUE(shop);
  showSedan(*shop);
  // The same trick the other way round: the file has to stay missing, because a refused tap saves
  // nothing. It is removed after the drag, just before the tap.
  std::filesystem::remove(docs.path() / "player_data.txt");
  tapAt(onPicture(*shop, "sedan", -60));
  EXPECT_EQ(record().equipedVehic, "minivan");
  EXPECT_FALSE(std::filesystem::exists(docs.path() / "player_data.txt"));
}

TEST_F(ShopApp, TheStripStaysBetweenItsFirstAndLastVehicle) {
  const eng::Ref<Shop> shop = open(PlayerData{});
  ASSERT_TRUE(shop);
  const eng::Ref<eng::Group> strip = shop->vehicGrp().group;
  const eng::Vec2 start = onPicture(*shop, "minivan", 60);
  stroke({start, {start.x + 150, start.y}});
  EXPECT_DOUBLE_EQ(strip->x(), 0);
  // Four drags of 500 ask for 2000 units, far more than the strip can give, so it ends up against
  // its limit.
  for (int i = 0; i < 4; ++i) stroke({{600, start.y}, {100, start.y}});
  EXPECT_DOUBLE_EQ(strip->x(), shop->vehicGrp().endX);
  // With pictures of one width, the last one then sits where the first began.
  EXPECT_NEAR(centreOf(*entry(*shop, "sportscar").img).x, 320, 1e-9);
}

TEST_F(ShopApp, ADragThatBeginsOnAnUnlockButtonLeavesTheStripAlone) {
  const eng::Ref<Shop> shop = open(withMoney(10000));
  ASSERT_TRUE(shop);
  showSedan(*shop);
  const eng::Vec2 button = centreOf(*entry(*shop, "sedan").unlockBtn);
  // The button keeps the touch it received, so the strip does not follow, and a release 200 units
  // away does not count as a press.
  stroke({button, {button.x - 100, button.y}, {button.x - 200, button.y}});
  EXPECT_DOUBLE_EQ(shop->vehicGrp().group->x(), -420);
  EXPECT_EQ(record().money, 10000) << "the press strayed, so nothing was bought";
}

TEST_F(ShopApp, AnEarlierDragDoesNotStopATapAboveTheDragAreaFromEquipping) {
  PlayerData record;
  record.vehicles = {{"minivan", true}, {"sedan", true}};
  record.equipedVehic = "sedan";
  const eng::Ref<Shop> shop = open(record);
  ASSERT_TRUE(shop);
  const eng::Vec2 low = onPicture(*shop, "minivan", 60);
  // The finger ends where it began, yet the minivan is not equipped: how far the touch strayed on
  // the way counts, not where it was let go.
  stroke({low, {low.x - 100, low.y}, {low.x, low.y}});  // a drag that came back
  EXPECT_EQ(this->record().equipedVehic, "sedan");
  tapAt(onPicture(*shop, "minivan", -60));  // upper half: the drag area is not under it
  // The tap never met the drag area, so the 100 units of the earlier drag must not be held against
  // it.
  EXPECT_EQ(this->record().equipedVehic, "minivan");
}

TEST_F(ShopApp, ADragLiftedAboveTheDragAreaLeavesNothingForTheNextTouch) {
  const eng::Ref<Shop> shop = open(PlayerData{});
  ASSERT_TRUE(shop);
  const eng::Ref<eng::Group> strip = shop->vehicGrp().group;
  const eng::Vec2 low = onPicture(*shop, "minivan", 60);
  const eng::Vec2 high = onPicture(*shop, "minivan", -60);
  stroke({{low.x + 100, low.y}, {low.x, low.y}, {low.x, high.y}});  // let go over the upper half
  EXPECT_DOUBLE_EQ(strip->x(), -100);
  // A new touch on the upper half, further left, that comes down into the area.
  stroke({{high.x - 150, high.y}, {high.x - 150, low.y}});
  // A drag still remembered from the first stroke would have pulled the strip along as this touch
  // entered the area. A touch that began outside it moves nothing.
  EXPECT_DOUBLE_EQ(strip->x(), -100);
}

TEST_F(ShopApp, BuyingEachPowerUpRunsUpItsPricesToFull) {
  struct Case {
    const char* what;
    // Pointers to members let one loop body serve both power-ups: row picks the shop's row and
    // count the matching field of the record.
    const Shop::PowerUp& (Shop::*row)() const;
    std::int64_t PlayerData::*count;
  };
  const Case cases[] = {{"bus pass", &Shop::busPass, &PlayerData::busPassCount},
                        {"tow truck", &Shop::towTruck, &PlayerData::towTruckCount}};
  // The five prices are 1000, 1000, 1000, 2000 and 2000, which use up the 7000 exactly. The labels
  // run one step ahead, showing the price of the next purchase: $2000 already after the third.
  const std::int64_t moneyAfter[] = {6000, 5000, 4000, 2000, 0};
  const char* labelAfter[] = {"$1000", "$1000", "$2000", "$2000", "FULL"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    const eng::Ref<Shop> shop = open(withMoney(7000));
    ASSERT_TRUE(shop);
    const Shop::PowerUp& row = ((*shop).*c.row)();
    EXPECT_EQ(row.buyBtn->defaultFace().text->text(), "$1000");
    for (std::int64_t bought = 1; bought <= 5; ++bought) {
      SCOPED_TRACE(bought);
      tapOn(*row.buyBtn);
      EXPECT_EQ(record().*c.count, bought);
      EXPECT_EQ(record().money, moneyAfter[bought - 1]);
      EXPECT_EQ(savedRecord(), record());
      EXPECT_EQ(row.buyBtn->defaultFace().text->text(), labelAfter[bought - 1]);
      for (std::size_t pip = 0; pip < row.pips.size(); ++pip) {
        // Pips fill from index 0, so after two purchases 0 and 1 show and the rest stay hidden.
        EXPECT_EQ(row.pips[pip]->isVisible(), static_cast<std::int64_t>(pip) < bought);
      }
    }
    EXPECT_TRUE(row.buyBtn->isDisabled());
    EXPECT_FALSE(row.price);
    // A further tap on the full row must not push the count past 5.
    tapOn(*row.buyBtn);
    EXPECT_EQ(record().*c.count, 5);
  }
}

TEST_F(ShopApp, TheBusPassIconShowsTheLevelBoughtAndLevelOneBeforeAny) {
  const eng::Ref<Shop> shop = open(withMoney(2000));
  ASSERT_TRUE(shop);
  const eng::Bounds place = shop->busPassImage()->contentBounds();
  EXPECT_EQ(shop->busPassImage()->path(), "art/ui/busPassIndicators/busPassLevel1.png");
  tapOn(*shop->busPass().buyBtn);
  // Level one is shown both for none and for one bought, so the picture first changes with the
  // second purchase.
  EXPECT_EQ(shop->busPassImage()->path(), "art/ui/busPassIndicators/busPassLevel1.png");
  tapOn(*shop->busPass().buyBtn);
  EXPECT_EQ(shop->busPassImage()->path(), "art/ui/busPassIndicators/busPassLevel2.png");
  // The picture is swapped in place: its top left corner must not shift.
  EXPECT_DOUBLE_EQ(shop->busPassImage()->contentBounds().xMin, place.xMin);
  EXPECT_DOUBLE_EQ(shop->busPassImage()->contentBounds().yMin, place.yMin);
}

TEST_F(ShopApp, BuyButtonsFollowTheMoneyAndTheCounts) {
  struct Case {
    const char* what;
    PlayerData record;
    bool busEnabled, towEnabled;
    const char* busLabel;
  };
  // Plenty of money but five passes held, so the count alone has to disable the bus pass button
  // while the tow truck stays on sale.
  PlayerData full = withMoney(50000);
  full.busPassCount = 5;
  // With three and four held, the next of either costs 2000, exactly the money there is. Equality
  // must be enough to buy, whereas 999 against 1000 is not.
  PlayerData exact = withMoney(2000);
  exact.busPassCount = 3;
  exact.towTruckCount = 4;
  const Case cases[] = {
      {"money for either", withMoney(1000), true, true, "$1000"},
      {"not enough for any", withMoney(999), false, false, "$1000"},
      {"all five held", full, false, true, "FULL"},
      {"exactly the price", exact, true, true, "$2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    const eng::Ref<Shop> shop = open(c.record);
    ASSERT_TRUE(shop);
    EXPECT_EQ(!shop->busPass().buyBtn->isDisabled(), c.busEnabled);
    EXPECT_EQ(!shop->towTruck().buyBtn->isDisabled(), c.towEnabled);
    EXPECT_EQ(shop->busPass().buyBtn->defaultFace().text->text(), c.busLabel);
    // Here the pips come from the record loaded at launch and not from purchases made in the shop.
    for (std::size_t pip = 0; pip < shop->busPass().pips.size(); ++pip) {
      EXPECT_EQ(shop->busPass().pips[pip]->isVisible(), static_cast<std::int64_t>(pip) < c.record.busPassCount);
    }
  }

  // Spending the last of it on one power-up disables the other at once.
  TearDown();
  const eng::Ref<Shop> shop = open(withMoney(1000));
  tapOn(*shop->busPass().buyBtn);
  EXPECT_EQ(record().money, 0);
  EXPECT_TRUE(shop->busPass().buyBtn->isDisabled());
  EXPECT_TRUE(shop->towTruck().buyBtn->isDisabled());
}

}  // namespace
}  // namespace rw::test
