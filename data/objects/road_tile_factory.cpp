/*
 * Builds object records in layers: private helpers set the fields a family shares, and the public
 * functions add or override what their own object needs. Turn objects start from sensor, while
 * coins, puddles, trees, streetlamps, trash and dumpers start from obstacle through a picture or
 * an animated variant. Nothing is shared between calls, so a caller may change its record freely.
 * The decoration tables are plain values independent of the records.
 */
#include "data/objects/road_tile_factory.hpp"

namespace rw::roadTileFactory {
namespace {

constexpr const char* kPlaceholder = "setMe";

void shownPlain(ObjectRecord& r) {
  r.blendMode = eng::BlendMode::Normal;
  r.isVisible = true;
}

// Leaves position, scale, rotation and alpha at the record's defaults; callers set the ones they
// need afterwards.
ObjectRecord sensor(const char* name, const char* key) {
  ObjectRecord r;
  r.name = name;
  r.layer = 6;
  r.bhvrs = {{"obstacles", key}};
  shownPlain(r);
  return r;
}

// The turn pivot and barriers: a thin, all but invisible line 400 long.
ObjectRecord sensorLine(const char* name, const char* key, double thickness, double strokeWidth, eng::Color fill) {
  ObjectRecord r = sensor(name, key);
  ShapeDesc line;
  line.type = ShapeType::rect;
  line.width = 400;
  line.height = thickness;
  line.stroke_width = strokeWidth;
  line.stroke_color = eng::Color::rgba(255, 255, 255, 0);
  line.fill_color = fill;
  r.shape = line;
  // shownPlain has already set isVisible, so the near-zero alpha is what keeps the line from being
  // noticed.
  r.alpha = 0.01;
  r.rotation = 0;
  return r;
}

// Writes position, scale, alpha and rotation explicitly, so both variants below start at the
// origin, unscaled, opaque and unrotated. The behaviour list is taken by value and moved into the
// record.
ObjectRecord obstacle(const char* name, int layer, std::vector<BhvrEntry> bhvrs) {
  ObjectRecord r;
  r.name = name;
  r.layer = layer;
  r.bhvrs = std::move(bhvrs);
  r.start_x = 0;
  r.start_y = 0;
  r.xScale = 1;
  r.yScale = 1;
  r.alpha = 1;
  r.rotation = 0;
  r.scroll_factor = 1;
  shownPlain(r);
  return r;
}

// The sheet goes into sprite and img stays at its default. anim_set does too, so an object that
// needs a named animation sets it on the result, as trash and dumper do.
ObjectRecord animatedObstacle(const char* name, int layer, const char* key, const char* sheet) {
  ObjectRecord r = obstacle(name, layer, {{"obstacles", key}, {"animation", "sprite"}});
  r.sprite = sheet;
  return r;
}

ObjectRecord pictureObstacle(const char* name, int layer, const char* key, const char* img) {
  ObjectRecord r = obstacle(name, layer, {{"obstacles", key}});
  r.img = img;
  return r;
}

}  // namespace

ObjectRecord newGenericRoad() {
  ObjectRecord r;
  r.name = "roadTile_";
  r.img = kPlaceholder;
  r.imgRectW = 1024;
  r.imgRectH = 1024;
  r.start_x = 2000;
  r.start_y = 2000;
  r.xScale = 1;
  r.yScale = 1;
  r.alpha = 1;
  r.rotation = 0;
  r.layer = 3;
  r.scroll_factor = 1;
  r.difficulty = 1;
  r.bhvrs = {{"roadBehavior", kPlaceholder}};
  shownPlain(r);
  return r;
}

ObjectRecord newTurnArea() {
  // Unlike the pivot and barrier, this sensor carries pictures instead of a shape and is fully
  // opaque.
  ObjectRecord r = sensor("genericTurnArea", "turnArea");
  r.img = "art/obstacles/start_end_graphic.png";
  r.alpha = 1;
  r.tileImg = "art/obstacles/turningzone_tile.png";
  r.tileImgW = 354;
  r.tileImgH = 80;
  return r;
}

ObjectRecord newTurnPivot() {
  return sensorLine("genericTurnPivot", "turnPivot", 2, 2, eng::Color::rgba(255, 255, 255, 100));
}

ObjectRecord newTurnBarrier() {
  return sensorLine("genericTurnBarrier", "turnBarrier", 10, 1, eng::Color::rgba(255, 0, 0, 100));
}

ObjectRecord newCoin() { return animatedObstacle("coin", 9, "coinPickup", "art.obstacles.Coin_Sprite_Sheet"); }

ObjectRecord newPuddle() {
  ObjectRecord r = pictureObstacle("puddle", 5, "puddleHit", "art/obstacles/water.png");
  r.speedThreshold = -800;
  return r;
}

ObjectRecord newTree() { return pictureObstacle("tree", 7, "treeHit", "art/obstacles/tree.png"); }

ObjectRecord newStreetlamp() {
  return pictureObstacle("streetlamp", 6, "streetlampHit", "art/obstacles/streetlamp.png");
}

ObjectRecord newTrash() {
  ObjectRecord r = animatedObstacle("trash", 8, "trashPickup", "art.obstacles.trash");
  r.anim_set = "Trash_loop_V1";
  return r;
}

ObjectRecord newDumper() {
  ObjectRecord r = animatedObstacle("dumper", 8, "reportDumper", "art.obstacles.dumper@0_75");
  r.anim_set = "dumper_v2";
  return r;
}

std::vector<DecorationRow> getBillboardData() {
  return {
      {"art/deco/B-flood.png", 143, 315},    {"art/deco/B-hotdog.png", 153, 339},  {"art/deco/B-crooner.png", 143, 315},
      {"art/deco/B-slots.png", 143, 425},    {"art/deco/B-welcome.png", 143, 315}, {"art/deco/B-pyramid.png", 143, 315},
      {"art/deco/B-watchout.png", 143, 315}, {"art/deco/B-vegas.png", 212, 315},
  };
}

std::vector<DecorationRow> getBuildingData() {
  const DecorationRow brick{"art/deco/Building_Brick.png", 328, 410};
  const DecorationRow cement{"art/deco/Building_Cement.png", 340, 512};
  // Each picture is repeated, giving six rows: one object made per row would mean three of each
  // building.
  return {brick, brick, brick, cement, cement, cement};
}

// Each kind asks for eight, so the five rows call for 40 pictures in all.
std::vector<MiscDecorationRow> getMiscDecorationData() {
  return {
      {"fountains", 8, "art/deco/Fountain.png", 200, 200},
      {"paloTrees", 8, "art/deco/palotree.png", 190, 210},
      {"standingTrees", 8, "art/deco/TreeStandingUp.png", 128, 121},
      {"rocks", 8, "art/deco/rocksred.png", 150, 123},
      {"lampPost", 8, "art/deco/lamp_post_upright.png", 150, 123},
  };
}

}  // namespace rw::roadTileFactory
