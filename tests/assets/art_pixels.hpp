#pragma once

// Loads a generated PNG as 32-bit RGBA for pixel checks.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace art_test {

struct Pixel {
  int r, g, b, a;
};

class Picture {
 public:
  static std::optional<Picture> load(const std::string& relativePath) {
    return loadFile(std::string(RAINWAY_RESOURCE_DIR) + "/" + relativePath);
  }

  static std::optional<Picture> loadFile(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return std::nullopt;
    return Picture(rgba);
  }

  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

  Pixel at(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  explicit Picture(SDL_Surface* s) : surface_(s, SDL_FreeSurface) {}
  std::shared_ptr<SDL_Surface> surface_;
};

inline bool near(Pixel a, Pixel b, int tolerance) {
  auto close = [&](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

inline constexpr Pixel kSand{245, 221, 188, 255};
// The road's sandy shoulder, its painted lines and the red strip of its rails.
inline constexpr Pixel kShoulder{198, 182, 160, 255};
inline constexpr Pixel kLineWhite{242, 240, 232, 255};
inline constexpr Pixel kRailRed{220, 52, 44, 255};

}  // namespace art_test
