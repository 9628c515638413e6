#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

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
  Texture(SDL_Texture* tex, int w, int h, const Ref<TextureOwner>& owner);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* sdl() const { return tex_; }
  int width() const { return w_; }
  int height() const { return h_; }
  std::size_t bytes() const { return std::size_t(w_) * std::size_t(h_) * 4; }

 private:
  SDL_Texture* tex_;
  int w_;
  int h_;
  WeakRef<TextureOwner> owner_;
};

// Image files loaded once per path per renderer. The cache keeps no texture
// alive by itself: a texture goes when its last image does.
class TextureCache {
 public:
  explicit TextureCache(Ref<TextureOwner> owner) : owner_(std::move(owner)) {}

  // Nullptr when the file is missing or unreadable.
  Ref<Texture> load(const std::filesystem::path& file);

 private:
  Ref<TextureOwner> owner_;
  std::unordered_map<std::string, WeakRef<Texture>> entries_;
};

}  // namespace eng
