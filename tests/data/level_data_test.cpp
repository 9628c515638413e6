#include "data/level_data/flood_drive_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "art/catalogue.hpp"
#include "data/constants/constants.hpp"
#include "data/game_data/vehicles.hpp"
#include "game/object_support.hpp"
#include "scenes/game_app_support.hpp"
#include "src/game/behavior/animation_sheet.hpp"
#include "src/game/behavior/fd_roadway.hpp"

namespace rw::test {
namespace {

const ObjectRecord* named(const LevelRecord& level, const std::string& name) {
  const auto found =
      std::find_if(level.objects.begin(), level.objects.end(), [&](const ObjectRecord& r) { return r.name == name; });
  return found == level.objects.end() ? nullptr : &*found;
}

// The run finds these by name, and the player must come first so that every
// object built after it is handed the `player` reference.
TEST(FloodDriveData, ThePlayerComesFirstAndEachObjectTheRunLooksUpIsThereOnce) {
  const LevelRecord level = floodDriveData();
  ASSERT_FALSE(level.objects.empty());
  EXPECT_EQ(level.objects.front().name, "player");
  for (const char* name : {"player", "tires_1", "smoke", "roadway"}) {
    EXPECT_EQ(std::count_if(level.objects.begin(), level.objects.end(),
                            [&](const ObjectRecord& r) { return r.name == name; }),
              1)
        << name;
  }
  EXPECT_FALSE(level.id.empty());
  // Their pictures come from their behaviours, never from the record.
  for (const ObjectRecord& r : level.objects) EXPECT_FALSE(r.img || r.shape) << r.name.value_or("?");
}

// (That every name resolves is names_resolve_test's.) Each sheet the level's
// objects wear has its picture built, and every vehicle's sheet has each set
// the run asks the vehicle for.
TEST(FloodDriveData, EverySheetWornIsBuiltAndEachVehiclesHasTheCarsSets) {
  const LevelRecord level = floodDriveData();
  const auto built = [](const eng::SheetDef& sheet) {
    return std::filesystem::is_regular_file(std::filesystem::path(RAINWAY_RESOURCE_DIR) / sheet.imagePath());
  };
  for (const char* name : {"player", "tires_1", "smoke"}) {
    const ObjectRecord* r = named(level, name);
    ASSERT_TRUE(r && r->sprite) << name;
    const eng::SheetDef* sheet = art::sheetCatalogue().find(*r->sprite);
    ASSERT_NE(sheet, nullptr) << *r->sprite;
    EXPECT_TRUE(built(*sheet)) << sheet->imagePath();
  }
  const std::string worn = *named(level, "player")->sprite;
  for (const Vehicle& v : vehicles) {
    const eng::SheetDef* sheet = art::sheetCatalogue().find(vehicleSheet(v.id, worn));
    ASSERT_NE(sheet, nullptr) << v.id;
    EXPECT_TRUE(built(*sheet)) << sheet->imagePath();
    for (const char* set : {"Car_Static", "Car_Stop", "Car_Crash", "Car_Fishtail", "Car_FishTail_Crash"}) {
      EXPECT_NE(sheet->findSet(set), nullptr) << v.id << ": " << set;
    }
  }
}

TEST(FloodDriveData, ThePlayerStartsInTheRangesTheRunKeeps) {
  const LevelRecord level = floodDriveData();
  const ObjectRecord* player = named(level, "player");
  ASSERT_NE(player, nullptr);
  // Where the run holds the car every frame, on the screen.
  EXPECT_GE(player->start_x.value_or(-1), 200);
  EXPECT_LE(player->start_x.value_or(-1), 440);
  EXPECT_GT(player->start_y.value_or(-1), 0);
  EXPECT_LT(player->start_y.value_or(-1), eng::kContentHeight);
  // At the base speed, straight ahead, with nothing collected yet.
  EXPECT_EQ(player->move_vel_y, kConstants.PLAYER_MIN_SPEED);
  EXPECT_EQ(player->move_vel_x, 0);
  EXPECT_EQ(player->num_coins, 0);
  EXPECT_EQ(player->bonus_distance, 0);
  ASSERT_TRUE(player->ride_name);
  EXPECT_TRUE(findVehicle(*player->ride_name)) << *player->ride_name;

  // The needle turns from its rest to its stop, and 180 degrees per
  // speedometer_maxSpeed miles an hour: even the top speed keeps it on the dial.
  const double rest = player->speedometer_minRotation.value_or(0);
  const double stop = player->speedometer_maxRotation.value_or(0);
  const double minSpeed = player->speedometer_minSpeed.value_or(-1);
  const double maxSpeed = player->speedometer_maxSpeed.value_or(0);
  EXPECT_LT(rest, stop);
  EXPECT_LE(stop - rest, 360);
  EXPECT_GE(minSpeed, 0);
  ASSERT_GT(maxSpeed, minSpeed);
  const double topMph = -kConstants.PLAYER_MAX_SPEED / kConstants.PIXELS_PER_FOOT;
  EXPECT_LE(rest + topMph / maxSpeed * 180, stop);
}

// A record's start position, mirroring and visibility reach the object built from it.
TEST_F(ObjectTest, TheLevelsObjectsStartAsTheirRecordsSay) {
  for (const ObjectRecord& record : floodDriveData().objects) {
    SCOPED_TRACE(*record.name);
    const auto object = make(record);
    EXPECT_EQ(object->x(), record.start_x.value_or(0));
    EXPECT_EQ(object->y(), record.start_y.value_or(0));
    EXPECT_EQ(object->xScale(), record.xScale.value_or(1));
    EXPECT_EQ(object->isVisible(), record.isVisible.value_or(true));
    EXPECT_EQ(object->numChildren(), 0u);
  }
}

// The level in a run: the layers give the update order the collisions need,
// the smoke waits hidden for a crash, and the road's tiles, placed by the
// roadway's tile size, meet edge to edge up the middle of the screen.
class FloodDriveRun : public GameApp {};

TEST_F(FloodDriveRun, TheLevelsObjectsUpdateInTheOrderAndStandWhereTheRunNeedsThem) {
  launch();
  playToRun();
  runFor(100);
  const std::vector<eng::Ref<GameObject>>& objects = game().objects;
  ASSERT_GT(objects.size(), 4u);
  const auto indexOf = [&](const eng::Ref<GameObject>& object) {
    return std::find(objects.begin(), objects.end(), object) - objects.begin();
  };
  const double playerLayer = game().player->layer.value_or(0);
  // Every obstacle and sensor tests the car where the previous frame left it.
  EXPECT_EQ(objects.back(), game().player);
  for (const eng::Ref<GameObject>& o : objects) {
    if (o != game().player) {
      EXPECT_LT(o->layer.value_or(0), playerLayer) << o->name.value_or("?");
    }
  }
  EXPECT_LT(indexOf(game().tires_1), indexOf(game().player));
  // The roadway and the smoke come first, before the tiles.
  const auto& tiles = game().roadway->state.fd_roadway.objects;
  ASSERT_EQ(tiles.size(), 3u);
  for (const auto& first : {game().roadway, game().smoke}) {
    EXPECT_EQ(first->layer.value_or(-1), 0);
    for (const auto& tile : tiles) EXPECT_LT(indexOf(first), indexOf(tile));
  }

  EXPECT_FALSE(game().smoke->isVisible());
  EXPECT_NEAR(tiles[0]->contentBounds().centerX(), eng::kContentWidth / 2, 1e-6);
  for (std::size_t i = 0; i + 1 < tiles.size(); ++i) {
    EXPECT_NEAR(tiles[i]->contentBounds().yMin, tiles[i + 1]->contentBounds().yMax, 1e-6) << i;
    EXPECT_NEAR(tiles[i]->contentBounds().centerX(), tiles[i + 1]->contentBounds().centerX(), 1e-6) << i;
  }
}

}  // namespace
}  // namespace rw::test
