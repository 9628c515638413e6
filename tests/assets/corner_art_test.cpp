// The corner pictures against the corner's geometry, taken from the game's
// own layout code and records: every corner type, turned the way its tiles
// turn it, has asphalt under the car's whole way through, a rail drawn where
// each barrier stands and chevrons pointing the way the corner turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "art_pixels.hpp"
#include "data/constants/constants.hpp"
#include "data/game_data/vehicles.hpp"
#include "data/level_data/flood_drive_data.hpp"
#include "data/objects/road_tile_factory.hpp"
#include "src/game/behavior/animation_sheet.hpp"
#include "src/game/behavior/road_behavior_layout.hpp"
#include "src/game/game.hpp"

namespace {

using art_test::Picture;
using art_test::Pixel;
using eng::Vec2;
using rw::TileType;

constexpr double kTile = 1024;

Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator*(double k, Vec2 v) { return {k * v.x, k * v.y}; }
// A quarter turn clockwise on the screen (y grows downward).
Vec2 clockwise(Vec2 v) { return {-v.y, v.x}; }

Vec2 toward(rw::Side side) {
  switch (side) {
    case rw::Side::north: return {0, -1};
    case rw::Side::south: return {0, 1};
    case rw::Side::east: return {1, 0};
    case rw::Side::west: return {-1, 0};
  }
  return {};
}

// A corner tile's picture as the world sees it: points are offsets from the
// tile's centre, the picture turned inside the tile by the type's rotation.
class TilePicture {
 public:
  explicit TilePicture(const rw::TileTypeInfo& info)
      : picture_(*Picture::load(std::string(info.img))),
        radians_(info.imgRotation.value_or(0) * std::numbers::pi / 180) {}

  Pixel at(Vec2 world) const {
    // Undo the clockwise turn of the image.
    const double c = std::cos(radians_);
    const double s = std::sin(radians_);
    const double scale = picture_.width() / kTile;
    const double x = (world.x * c + world.y * s + kTile / 2) * scale;
    const double y = (-world.x * s + world.y * c + kTile / 2) * scale;
    const int px = std::clamp(static_cast<int>(std::floor(x)), 0, picture_.width() - 1);
    const int py = std::clamp(static_cast<int>(std::floor(y)), 0, picture_.height() - 1);
    return picture_.at(px, py);
  }

 private:
  Picture picture_;
  double radians_;
};

struct CarSize {
  double width = 0;
  double height = 0;
};

// The largest upright car of any vehicle the shop sells.
CarSize largestCar() {
  const std::string ownSheet = *rw::floodDriveData().objects.front().sprite;
  CarSize size;
  for (const rw::Vehicle& vehicle : rw::vehicles) {
    const eng::SheetDef* sheet = rw::art::sheetCatalogue().find(rw::vehicleSheet(vehicle.id, ownSheet));
    const eng::SheetSet* upright = sheet ? sheet->findSet("Car_Static") : nullptr;
    if (!upright) continue;
    size.width = std::max<double>(size.width, upright->unscaledSpriteRect.width);
    size.height = std::max<double>(size.height, upright->unscaledSpriteRect.height);
  }
  return size;
}

std::vector<TileType> cornerTypes() {
  std::vector<TileType> out;
  for (const rw::TileTypeInfo& info : rw::tileTypes()) {
    if (rw::turnLayout(info.type)) out.push_back(info.type);
  }
  return out;
}

bool offRoad(Pixel p) {
  return art_test::near(p, art_test::kSand, 10) || art_test::near(p, art_test::kShoulder, 10) ||
         art_test::near(p, art_test::kRailRed, 14);
}

// The band the car sweeps driving along `ahead` from `from` to `to` units
// past the centre, anywhere its centre may be across the road.
int offRoadSamples(const TilePicture& tile, Vec2 ahead, double from, double to, const CarSize& car,
                   std::string& first) {
  const Vec2 across = clockwise(ahead);
  const double left = rw::Game::kMinCarX - rw::Game::kCentreX - car.width / 2;
  const double right = rw::Game::kMaxCarX - rw::Game::kCentreX + car.width / 2;
  int off = 0;
  for (double s = from; s <= to; s += 4) {
    for (double u = left; u <= right; u += 4) {
      const Vec2 q = s * ahead + u * across;
      if (!offRoad(tile.at(q))) continue;
      if (off++ == 0) first = std::to_string(q.x) + "," + std::to_string(q.y);
    }
  }
  return off;
}

TEST(CornerArt, TheCarsWayThroughEveryCornerLiesOnAsphalt) {
  const CarSize car = largestCar();
  ASSERT_GT(car.width, 0);
  // The pivot fires once the car's centre is past it; the turn may start a
  // frame or two later at top speed.
  const double reach = car.height / 2 + 2 * std::abs(rw::kConstants.PLAYER_MAX_SPEED) / 60;
  for (const TileType type : cornerTypes()) {
    const rw::TileTypeInfo& info = rw::tileTypeInfo(type);
    SCOPED_TRACE(std::string(info.name));
    const TilePicture tile(info);
    std::string first;
    // In from the entry side up to the pivot on the centre, and past it.
    EXPECT_EQ(offRoadSamples(tile, -1 * toward(info.entry()), -kTile / 2 + 1, reach, car, first), 0)
        << "on the way in, first at " << first;
    // Turned, out from the centre to the exit side.
    EXPECT_EQ(offRoadSamples(tile, toward(info.exit()), -car.height / 2, kTile / 2 - 1, car, first), 0)
        << "on the way out, first at " << first;
  }
}

TEST(CornerArt, ARailIsDrawnAlongEachBarrier) {
  const rw::ShapeDesc barrier = *rw::roadTileFactory::newTurnBarrier().shape;
  for (const TileType type : cornerTypes()) {
    const rw::TileTypeInfo& info = rw::tileTypeInfo(type);
    const TilePicture tile(info);
    const rw::BarrierLayout layout = *rw::barrierLayout(type);
    const std::pair<Vec2, double> barriers[] = {{layout.barrier1, rw::kBarrier1Rotation},
                                                {layout.barrier2, rw::kBarrier2Rotation}};
    for (const auto& [centre, rotation] : barriers) {
      SCOPED_TRACE(std::string(info.name) + " barrier at " + std::to_string(centre.x) + "," + std::to_string(centre.y));
      const double radians = rotation * std::numbers::pi / 180;
      const Vec2 along{std::cos(radians), std::sin(radians)};
      int bare = 0;
      for (double t = -barrier.width / 2 + 2; t <= barrier.width / 2 - 2; t += 4) {
        bool rail = false;
        for (double d = -barrier.height; d <= barrier.height && !rail; d += 1) {
          rail = art_test::near(tile.at(centre + t * along + d * clockwise(along)), art_test::kRailRed, 14);
        }
        if (!rail) ++bare;
      }
      EXPECT_EQ(bare, 0);
    }
  }
}

TEST(CornerArt, ChevronsInTheTurnZonePointTheWayTheCornerTurns) {
  const rw::ObjectRecord area = rw::roadTileFactory::newTurnArea();
  const double halfWidth = *area.tileImgW / 2;
  for (const TileType type : cornerTypes()) {
    const rw::TileTypeInfo& info = rw::tileTypeInfo(type);
    SCOPED_TRACE(std::string(info.name));
    const TilePicture tile(info);
    const rw::TurnLayout layout = *rw::turnLayout(type);
    const Vec2 back = toward(info.entry());
    const Vec2 ahead = -1 * back;
    const Vec2 turn = layout.turn == rw::Turn::right ? clockwise(ahead) : -1 * clockwise(ahead);
    // The zone's first stripes, which every corner shows, inside its painted lines.
    const double near = std::hypot(layout.areaOffset.x, layout.areaOffset.y);
    struct Mark {
      double along;  // the turn's way
      double back;   // toward the entry
    };
    std::vector<Mark> marks;
    for (double b = near; b <= near + 3 * *area.tileImgH; b += 1) {
      for (double a = -halfWidth + 20; a <= halfWidth - 20; a += 1) {
        if (art_test::near(tile.at(b * back + a * turn), art_test::kLineWhite, 12)) marks.push_back({a, b});
      }
    }
    ASSERT_GT(marks.size(), 1000u) << "no chevrons in the zone";
    // Rows of chevrons lie apart along the road. In each, a chevron's point
    // is on its middle line and its arms open away from the turn.
    std::sort(marks.begin(), marks.end(), [](const Mark& x, const Mark& y) { return x.back < y.back; });
    int rows = 0;
    for (std::size_t begin = 0; begin < marks.size();) {
      std::size_t end = begin + 1;
      while (end < marks.size() && marks[end].back - marks[end - 1].back <= 2) ++end;
      const double middle = (marks[begin].back + marks[end - 1].back) / 2;
      const double halfHeight = (marks[end - 1].back - marks[begin].back) / 2;
      double points = 0, pointsN = 0, arms = 0, armsN = 0;
      for (std::size_t i = begin; i < end; ++i) {
        const double off = std::abs(marks[i].back - middle);
        if (off < halfHeight / 4) {
          points += marks[i].along;
          ++pointsN;
        } else if (off > halfHeight * 3 / 4) {
          arms += marks[i].along;
          ++armsN;
        }
      }
      ASSERT_GT(pointsN, 0);
      ASSERT_GT(armsN, 0);
      EXPECT_GT(points / pointsN - arms / armsN, 10) << "row at " << middle;
      ++rows;
      begin = end;
    }
    EXPECT_GE(rows, 1);
  }
}

}  // namespace
