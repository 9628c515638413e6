#pragma once

#include <string>
#include <vector>

#include "src/types/object_record.hpp"

namespace rw {

// A roadside picture: its path and drawn size.
struct DecorationRow {
  std::string src;
  double width = 0;
  double height = 0;
};

// A kind of roadside picture the decoration pool keeps `num` of.
struct MiscDecorationRow {
  std::string type;
  int num = 0;
  std::string src;
  double width = 0;
  double height = 0;
};

// The records road tiles, turn sensors and obstacles are built from, and the
// tables of roadside pictures. Every call returns a new value; `name` holds a
// default that the pools replace.
namespace roadTileFactory {

// A road tile whose image, `nextStart` and behaviour key are "setMe" until
// the tile pool fills them in.
ObjectRecord newGenericRoad();
ObjectRecord newTurnArea();
ObjectRecord newTurnPivot();
ObjectRecord newTurnBarrier();
ObjectRecord newCoin();
ObjectRecord newPuddle();
ObjectRecord newTree();
ObjectRecord newStreetlamp();
ObjectRecord newTrash();
ObjectRecord newDumper();

std::vector<DecorationRow> getBillboardData();
std::vector<DecorationRow> getBuildingData();
std::vector<MiscDecorationRow> getMiscDecorationData();

}  // namespace roadTileFactory
}  // namespace rw
