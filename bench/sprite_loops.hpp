/*
 * Both classes draw the same sprites(n) list from the same picture on disk, so timing frame() on
 * each compares equal scenes. The constructors do the one-off work: the first one writes the
 * picture, then each sets up its renderer and images. After that, frame() only draws and can be
 * called repeatedly. The picture outlives both objects, so removeSpriteFile belongs after the last
 * construction.
 */
#pragma once

// Rotated, translucent image sprites drawn headless two ways, one frame a
// call: through the display list, and by a hand-written SDL_RenderGeometry
// loop on the same kind of renderer.

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.hpp"

namespace bench {

inline constexpr int kSpriteSide = 48;

struct Sprite {
  double x, y, rotation, alpha;
};

inline std::vector<Sprite> sprites(int n) {
  std::vector<Sprite> out;
  for (int i = 0; i < n; ++i) {
    // The moduli keep centres inside the 640x960 target, with x in 40..599 and y in 40..919, and
    // alpha cycles from 0.3 to 1.0. For i = 20, x and y are both 220, rotation is 140 and alpha
    // 0.7.
    out.push_back({40.0 + (i * 37) % 560, 40.0 + (i * 53) % 880, i * 7.0, 0.3 + (i % 8) * 0.1});
  }
  return out;
}

// A gradient picture, written once per process; removed by removeSpriteFile.
inline std::filesystem::path spriteFile() {
  // The static initialiser runs once, and the process id in the directory name keeps parallel runs
  // apart.
  static const std::filesystem::path file = [] {
    const auto dir = std::filesystem::temp_directory_path() / ("rainway_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSpriteSide, kSpriteSide, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kSpriteSide; ++y) {
      for (int x = 0; x < kSpriteSide; ++x) {
        // The pitch is in bytes, hence the division by 4 to index 32-bit pixels. The largest
        // channel value is 47 * 5 = 235, so no gradient spills into its neighbour.
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
            0xff000000u | Uint32(x * 5) << 16 | Uint32(y * 5) << 8 | 0x80u;
      }
    }
    IMG_SavePNG(s, (dir / "sprite.png").string().c_str());
    SDL_FreeSurface(s);
    return dir / "sprite.png";
  }();
  return file;
}

inline void removeSpriteFile() {
  std::error_code ec;
  // The path stays cached after removal, so the picture is not written again in this process.
  // Errors go to ec and are dropped.
  std::filesystem::remove_all(spriteFile().parent_path(), ec);
}

class DisplayListSprites {
 public:
  explicit DisplayListSprites(int n)
      : renderer_(eng::Renderer::createHeadless(640, 960)), display_(std::make_unique<eng::Display>(*renderer_)) {
    display_->setResourceRoot(spriteFile().parent_path());
    for (const Sprite& s : sprites(n)) {
      auto img = display_->newImage("sprite.png");
      img->setPosition(s.x, s.y);
      img->setRotation(s.rotation);
      img->setAlpha(s.alpha);
    }
  }
  void frame() { display_->render(); }

 private:
  // Declared before display_, which is built from it, so it is created first and destroyed last.
  std::unique_ptr<eng::Renderer> renderer_;
  std::unique_ptr<eng::Display> display_;
};

class RawGeometrySprites {
 public:
  explicit RawGeometrySprites(int n)
      : target_(SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(target_)),
        all_(sprites(n)) {
    SDL_Surface* img = IMG_Load(spriteFile().string().c_str());
    texture_ = SDL_CreateTextureFromSurface(renderer_, img);
    SDL_FreeSurface(img);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  }
  ~RawGeometrySprites() {
    // The texture belongs to the renderer and the renderer draws into target_, so they are
    // released in reverse order of creation.
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  RawGeometrySprites(const RawGeometrySprites&) = delete;
  RawGeometrySprites& operator=(const RawGeometrySprites&) = delete;

  void frame() {
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    static constexpr float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Sprite& s : all_) {
      const double rad = s.rotation * M_PI / 180;
      // Cosine and sine are scaled to half the side, 24. At 0 degrees corner (-1, -1) lands at (x
      // - 24, y - 24); at 90 degrees it lands at (x + 24, y - 24), a clockwise turn with y
      // pointing down.
      const double c = std::cos(rad) * kSpriteSide / 2;
      const double sn = std::sin(rad) * kSpriteSide / 2;
      const SDL_Color col{255, 255, 255, Uint8(std::lround(255 * s.alpha))};
      SDL_Vertex v[4];
      for (int k = 0; k < 4; ++k) {
        const double cx = kCorners[k][0];
        const double cy = kCorners[k][1];
        v[k] = {{float(s.x + c * cx - sn * cy), float(s.y + sn * cx + c * cy)},
                col,
                {(float(cx) + 1) / 2, (float(cy) + 1) / 2}};
      }
      SDL_RenderGeometry(renderer_, texture_, v, 4, kIndices, 6);
    }
    // SDL may queue draws, so the flush makes their cost fall inside this call.
    SDL_RenderFlush(renderer_);
  }

 private:
  SDL_Surface* target_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  std::vector<Sprite> all_;
};

}  // namespace bench
