#pragma once

#include <string>
#include <vector>

#include "src/types/object_record.hpp"

namespace rw {

// A level: its id, which every object of the level takes as its groupID, and
// the records of the objects a run starts from, in building order.
struct LevelRecord {
  std::string id;
  std::vector<ObjectRecord> objects;
};

// The game's only level: player, tyres, smoke, roadway. The player comes
// first so that every object built after it can be given the player.
LevelRecord floodDriveData();

}  // namespace rw
