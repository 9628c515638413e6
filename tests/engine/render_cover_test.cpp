// A picture that hides the whole window (opaque pixels at full alpha, upright,
// drawn in the normal mode) lets the renderer pass over everything drawn
// before it, and opaque pictures at full alpha draw without blending.

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "display_support.hpp"
#include "support/file_bytes.hpp"

namespace eng::test {
namespace {

// Counts its paints.
class Probe : public Leaf {
 public:
  explicit Probe(Pass p) : Leaf(p) {}
  static Ref<Probe> create() { return std::make_shared<Probe>(Pass{}); }
  Box ownBox() const override { return {0, 0, 10, 10}; }
  mutable int paints = 0;

 protected:
  void paint(Canvas&, const Affine&, double) const override { ++paints; }
};

// A picture with no alpha channel at all.
void writeOpaquePng(const std::filesystem::path& file, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 20, 90, 200));
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

class RenderCover : public DisplayTest {};

TEST_F(RenderCover, WhatAnOpaqueWindowWidePictureHidesIsNotDrawn) {
  writeOpaquePng(dir() / "backdrop.png", 64, 64);
  writeSolidPng(dir() / "glass.png", 64, 64, Color::rgba(20, 90, 200, 255));
  // Its header reads well; its pixels are found broken as it is first drawn.
  const std::string whole = test_support::bytesOf(dir() / "backdrop.png");
  test_support::writeBytes(dir() / "cut.png", whole.substr(0, whole.size() - 16));
  struct Case {
    const char* name;
    const char* file;
    double w, h, alpha, groupAlpha, rotation;
    BlendMode mode;
    bool hides;
  };
  const Case cases[] = {
      {"opaque over the window", "backdrop.png", 640, 960, 1, 1, 0, BlendMode::Normal, true},
      {"opaque past every edge", "backdrop.png", 800, 1100, 1, 1, 0, BlendMode::Normal, true},
      {"translucent", "backdrop.png", 640, 960, 0.5, 1, 0, BlendMode::Normal, false},
      {"in a translucent group", "backdrop.png", 640, 960, 1, 0.5, 0, BlendMode::Normal, false},
      {"turned", "backdrop.png", 800, 1100, 1, 1, 5, BlendMode::Normal, false},
      {"short of an edge", "backdrop.png", 640, 950, 1, 1, 0, BlendMode::Normal, false},
      {"added", "backdrop.png", 640, 960, 1, 1, 0, BlendMode::Add, false},
      {"with an alpha channel", "glass.png", 640, 960, 1, 1, 0, BlendMode::Normal, false},
      {"broken in its pixels", "cut.png", 640, 960, 1, 1, 0, BlendMode::Normal, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(640, 960);
    auto below = Probe::create();
    display().stage()->insert(below);
    auto group = display().newGroup();
    group->setAlpha(c.groupAlpha);
    auto cover = display().newImageRect(c.file, c.w, c.h, 0, 0, group.get());
    ASSERT_TRUE(cover);
    cover->setPosition(320, 480);
    cover->setAlpha(c.alpha);
    cover->setRotation(c.rotation);
    cover->setBlendMode(c.mode);
    auto above = Probe::create();
    display().stage()->insert(above);

    const auto picture = shot();
    EXPECT_EQ(below->paints, c.hides ? 0 : 1);
    EXPECT_EQ(above->paints, 1);
    if (c.hides) {
      EXPECT_EQ(picture->at(5, 5), Color::rgba(20, 90, 200, 255));
    }
    if (cover->texture()->broken()) continue;
    // Once drawn, the picture's texture keeps the mode it was last drawn in.
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(cover->texture()->sdl(), &mode);
    const bool unblended =
        c.file == std::string("backdrop.png") && c.alpha * c.groupAlpha == 1 && c.mode == BlendMode::Normal;
    EXPECT_EQ(mode == SDL_BLENDMODE_NONE, unblended);
  }
}

}  // namespace
}  // namespace eng::test
