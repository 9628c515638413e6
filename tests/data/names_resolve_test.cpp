// Every behaviour and animation sheet that the records name resolves: a typo
// would give an object that does nothing, a car that does not steer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "data/game_data/vehicles.hpp"
#include "data/level_data/flood_drive_data.hpp"
#include "data/objects/road_tile_factory.hpp"
#include "src/game/behavior/animation_sheet.hpp"
#include "src/game/behavior/registry.hpp"
#include "src/game/obj_bhvr_map.hpp"
#include "src/types/road_tile_types.hpp"

namespace rw {
namespace {

struct Named {
  std::string where;
  ObjectRecord record;
};

// Every record a run builds its objects from, the tiles' as the tile pool
// fills them in (the road catalogue's own keys are informational only).
std::vector<Named> allRecords() {
  std::vector<Named> all;
  for (const ObjectRecord& r : floodDriveData().objects) all.push_back({"level " + r.name.value_or("?"), r});
  namespace factory = roadTileFactory;
  using Make = ObjectRecord (*)();
  const std::pair<const char*, Make> pooled[] = {{"turn area", factory::newTurnArea},
                                                 {"turn pivot", factory::newTurnPivot},
                                                 {"turn barrier", factory::newTurnBarrier},
                                                 {"coin", factory::newCoin},
                                                 {"puddle", factory::newPuddle},
                                                 {"tree", factory::newTree},
                                                 {"street lamp", factory::newStreetlamp},
                                                 {"drain", factory::newTrash},
                                                 {"dumper", factory::newDumper}};
  for (const auto& [name, make] : pooled) all.push_back({name, make()});
  for (const TileTypeInfo& info : tileTypes()) {
    ObjectRecord tile = factory::newGenericRoad();
    tile.bhvrs = {{"roadBehavior", std::string(info.behaviorKey)}};
    all.push_back({"tile " + std::string(info.name), tile});
  }
  return all;
}

TEST(NamesInTheData, EveryBehaviourTypeAndKeyResolves) {
  ObjBhvrMap map{bhvrLibraries()};
  for (const Named& n : allRecords()) {
    for (const BhvrEntry& e : n.record.bhvrs) {
      EXPECT_NE(map.resolve(e.type, e.key, n.where), nullptr) << n.where << ": " << e.type << "." << e.key;
    }
  }
}

// Sheets, for the player's record those of every vehicle, and the set a
// record asks its sheet for.
TEST(NamesInTheData, EverySheetAndSetResolves) {
  const eng::SheetRegistry& sheets = art::sheetCatalogue();
  for (const Named& n : allRecords()) {
    if (!n.record.sprite) continue;
    const eng::SheetDef* sheet = sheets.find(*n.record.sprite);
    ASSERT_NE(sheet, nullptr) << n.where << ": " << *n.record.sprite;
    if (n.record.anim_set) {
      EXPECT_NE(sheet->findSet(*n.record.anim_set), nullptr) << n.where << ": " << *n.record.anim_set;
    }
    if (!n.record.ride_name) continue;
    for (const Vehicle& v : vehicles) {
      const std::string_view worn = vehicleSheet(v.id, *n.record.sprite);
      EXPECT_NE(sheets.find(worn), nullptr) << v.id << ": " << worn;
    }
  }
}

}  // namespace
}  // namespace rw
