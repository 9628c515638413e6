// Pieces alternating between textures go out as one draw a texture while they
// are apart, and overlapping pieces still show in drawing order.

#include <vector>

#include "display_support.hpp"

namespace eng::test {
namespace {

// One 40x40 piece: a picture of a file, or a plain fill.
struct Piece {
  const char* file;  // nullptr: a fill
  double left, top;
};

constexpr Color kRed = Color::rgba(220, 30, 30, 255);
constexpr Color kBlue = Color::rgba(30, 30, 220, 255);
constexpr Color kGreen = Color::rgba(30, 200, 30, 255);

Color colourOf(const Piece& p) {
  if (!p.file) return kGreen;
  return std::string(p.file) == "red.png" ? kRed : kBlue;
}

class RenderBatch : public DisplayTest {};

TEST_F(RenderBatch, PiecesApartShareADrawAndOverlapsKeepTheirOrder) {
  writeSolidPng(dir() / "red.png", 8, 8, kRed);
  writeSolidPng(dir() / "blue.png", 8, 8, kBlue);
  struct Case {
    const char* name;
    std::vector<Piece> pieces;
    int draws;
  };
  const Case cases[] = {
      {"picture and fill, pair after pair, pairs apart",
       {{"red.png", 0, 0},
        {nullptr, 10, 10},
        {"red.png", 100, 0},
        {nullptr, 110, 10},
        {"red.png", 200, 0},
        {nullptr, 210, 10},
        {"red.png", 300, 0},
        {nullptr, 310, 10}},
       2},
      {"three textures in turn, all apart",
       {{"red.png", 0, 0},
        {"blue.png", 100, 0},
        {nullptr, 200, 0},
        {"red.png", 0, 100},
        {"blue.png", 100, 100},
        {nullptr, 200, 100}},
       3},
      {"each over the one before", {{"red.png", 0, 0}, {"blue.png", 20, 0}, {"red.png", 40, 0}}, 3},
      {"a picture over a fill over an earlier picture",
       {{"red.png", 0, 0}, {"blue.png", 300, 0}, {nullptr, 20, 0}, {"red.png", 40, 0}},
       4},
      {"touching edges count as overlapping", {{"red.png", 0, 0}, {"blue.png", 40, 0}, {"red.png", 80, 0}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(640, 960);
    for (const Piece& p : c.pieces) {
      if (p.file) {
        ASSERT_TRUE(display().newImageRect(p.file, 40, 40, p.left, p.top));
      } else {
        display().newRect(p.left, p.top, 40, 40)->setFillColor(kGreen);
      }
    }
    const auto picture = shot();
    EXPECT_EQ(renderer().draws(), c.draws);
    // Each piece's last column is its own unless a later piece covers it.
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      const Piece& p = c.pieces[i];
      const int x = int(p.left) + 38;
      const int y = int(p.top) + 20;
      bool covered = false;
      for (std::size_t j = i + 1; j < c.pieces.size(); ++j) {
        const Piece& q = c.pieces[j];
        covered = covered || (x >= q.left && x < q.left + 40 && y >= q.top && y < q.top + 40);
      }
      if (!covered) {
        EXPECT_EQ(picture->at(x, y), colourOf(p)) << "piece " << i;
      }
    }
  }
}

}  // namespace
}  // namespace eng::test
