#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display_object.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

// What the textures of one renderer share: the renderer itself while it
// lives, and the count of bytes in use.
struct TextureOwner {
  SDL_Renderer* renderer = nullptr;
  std::size_t bytesInUse = 0;
};

// A GPU (or software) texture. Freed when the last handle goes; if its
// renderer has gone first, the renderer already freed it.
class Texture {
 public:
  // Nullptr when the surface cannot become a texture.
  static Ref<Texture> fromSurface(const Ref<TextureOwner>& owner, SDL_Surface* surface);
  // A transparent texture of 32-bit ARGB pixels, to be drawn into again and
  // again with redraw (texts). Nullptr when it cannot be made.
  static Ref<Texture> writable(const Ref<TextureOwner>& owner, int w, int h);
  Texture(SDL_Texture* tex, int w, int h, const Ref<TextureOwner>& owner);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* sdl() const { return tex_; }
  int width() const { return w_; }
  int height() const { return h_; }
  std::size_t bytes() const { return std::size_t(w_) * std::size_t(h_) * 4; }
  // A writable texture only: the first rows of the ARGB surface (none:
  // nothing) copied into the top-left corner, everything else cleared. False
  // when they do not fit.
  bool redraw(const SDL_Surface* surface, int rows);

 private:
  SDL_Texture* tex_;
  int w_;
  int h_;
  WeakRef<TextureOwner> owner_;
};

// Image files loaded once per path per renderer. The cache keeps no texture
// alive by itself: a texture goes when its last image does, unless whoever
// builds the same scene again holds on to what live() gave.
class TextureCache {
 public:
  explicit TextureCache(Ref<TextureOwner> owner) : owner_(std::move(owner)) {}

  // Nullptr when the file is missing or unreadable.
  Ref<Texture> load(const std::filesystem::path& file);
  // Every loaded texture still in use.
  std::vector<Ref<Texture>> live() const;

 private:
  Ref<TextureOwner> owner_;
  std::unordered_map<std::string, WeakRef<Texture>> entries_;
};

}  // namespace eng
