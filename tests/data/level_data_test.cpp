#include "data/level_data/flood_drive_data.hpp"

#include <gtest/gtest.h>

#include "game/object_support.hpp"

namespace rw::test {
namespace {

std::vector<std::string> namesOf(const LevelRecord& level) {
  std::vector<std::string> names;
  for (const ObjectRecord& r : level.objects) names.push_back(r.name.value_or(""));
  return names;
}

TEST(FloodDriveData, HoldsTheFourRecordsPlayerFirst) {
  const LevelRecord level = floodDriveData();
  EXPECT_EQ(level.id, "Floody, floody Sunday");
  ASSERT_EQ(namesOf(level), (std::vector<std::string>{"player", "tires_1", "smoke", "roadway"}));

  const ObjectRecord& player = level.objects[0];
  EXPECT_EQ(player.sprite, "art.player.Van_Sprite_Sheet_Small");
  EXPECT_EQ(player.ride_name, "minivan");
  EXPECT_EQ(player.move_vel_y, -600);
  EXPECT_EQ(player.move_vel_x, 0);
  EXPECT_EQ(player.num_coins, 0);
  EXPECT_EQ(player.bonus_distance, 0);
  EXPECT_EQ(player.layer, 10);
  EXPECT_EQ(player.speedometer_minRotation, -145);
  EXPECT_EQ(player.speedometer_maxRotation, 145);
  EXPECT_EQ(player.speedometer_minSpeed, 0);
  EXPECT_EQ(player.speedometer_maxSpeed, 50);
  EXPECT_EQ(player.bhvrs, (std::vector<BhvrEntry>{{"basic", "simple_move"},
                                                  {"controls", "flood_drive"},
                                                  {"player", "statsTracker"},
                                                  {"player", "speedometer"},
                                                  {"player", "waveIndicator"},
                                                  {"player", "failMessage"},
                                                  {"player", "busPassIndicator"},
                                                  {"animation", "sprite"}}));

  const ObjectRecord& tires = level.objects[1];
  EXPECT_EQ(tires.sprite, "art.player.Tire_Sprite_Sheet_Small");
  EXPECT_EQ(tires.anim_set, "Tire_Static");
  EXPECT_EQ(tires.layer, 9);
  EXPECT_EQ(tires.move_vel_y, -450);
  EXPECT_EQ(tires.bhvrs, (std::vector<BhvrEntry>{
                             {"basic", "simple_move"}, {"animation", "sprite"}, {"controls", "flood_drive"}}));

  const ObjectRecord& smoke = level.objects[2];
  EXPECT_EQ(smoke.sprite, "art.player.Smoke_Sprite_Sheet");
  EXPECT_FALSE(smoke.layer.has_value());
  EXPECT_EQ(smoke.bhvrs, (std::vector<BhvrEntry>{{"animation", "sprite"}}));

  const ObjectRecord& roadway = level.objects[3];
  EXPECT_EQ(roadway.tile_img_w, 1024);
  EXPECT_EQ(roadway.tile_img_h, 1024);
  EXPECT_FALSE(roadway.layer.has_value());
  EXPECT_EQ(roadway.bhvrs, (std::vector<BhvrEntry>{{"fd_roadway", "tile_roadway"}}));

  for (const ObjectRecord& r : level.objects) {
    EXPECT_FALSE(r.img || r.shape) << *r.name;
  }
}

TEST_F(ObjectTest, TheLevelsObjectsStartWhereTheRecordsPutThem) {
  struct Expected {
    double x, y, xScale;
    bool visible;
  };
  const Expected expected[] = {{320, 760, 1, true}, {255, 730, 1, true}, {388, 730, -1, false}, {0, 0, 1, true}};
  const LevelRecord level = floodDriveData();
  for (std::size_t i = 0; i < level.objects.size(); ++i) {
    SCOPED_TRACE(*level.objects[i].name);
    const auto object = make(level.objects[i]);
    EXPECT_EQ(object->x(), expected[i].x);
    EXPECT_EQ(object->y(), expected[i].y);
    EXPECT_EQ(object->xScale(), expected[i].xScale);
    EXPECT_EQ(object->isVisible(), expected[i].visible);
    EXPECT_EQ(object->numChildren(), 0u);
  }
}

}  // namespace
}  // namespace rw::test
