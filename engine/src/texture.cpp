#include "engine/texture.hpp"

#include <algorithm>
#include <cstring>
#include <system_error>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace eng {

Ref<Texture> Texture::fromSurface(const Ref<TextureOwner>& owner, SDL_Surface* surface) {
  if (!surface || !owner->renderer) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(owner->renderer, surface);
  if (!tex) return nullptr;
  return std::make_shared<Texture>(tex, surface->w, surface->h, owner);
}

Ref<Texture> Texture::writable(const Ref<TextureOwner>& owner, int w, int h) {
  if (!owner->renderer) return nullptr;
  SDL_Texture* tex =
      SDL_CreateTexture(owner->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!tex) return nullptr;
  auto texture = std::make_shared<Texture>(tex, w, h, owner);
  return texture->redraw(nullptr, 0) ? texture : nullptr;
}

bool Texture::redraw(const SDL_Surface* surface, int rows) {
  const int w = surface ? surface->w : 0;
  const int h = surface ? std::min(surface->h, rows) : 0;
  if (w > w_ || h > h_) return false;
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(tex_, nullptr, &pixels, &pitch) != 0) return false;
  auto* row = static_cast<Uint8*>(pixels);
  const auto* from = surface ? static_cast<const Uint8*>(surface->pixels) : nullptr;
  const std::size_t used = std::size_t(w) * 4;
  for (int y = 0; y < h_; ++y, row += pitch) {
    const std::size_t copied = y < h ? used : 0;
    if (copied) std::memcpy(row, from + std::ptrdiff_t(y) * surface->pitch, copied);
    std::memset(row + copied, 0, std::size_t(w_) * 4 - copied);
  }
  SDL_UnlockTexture(tex_);
  return true;
}

Texture::Texture(SDL_Texture* tex, int w, int h, const Ref<TextureOwner>& owner)
    : tex_(tex), w_(w), h_(h), owner_(owner) {
  owner->bytesInUse += bytes();
}

Texture::~Texture() {
  if (auto owner = owner_.lock()) {
    owner->bytesInUse -= bytes();
    if (owner->renderer) SDL_DestroyTexture(tex_);
  }
}

Ref<Texture> TextureCache::load(const std::filesystem::path& file) {
  const std::string key = file.lexically_normal().string();
  auto& entry = entries_[key];
  if (auto live = entry.lock()) return live;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    entries_.erase(key);
    return nullptr;
  }
  SDL_Surface* surface = IMG_Load(key.c_str());
  Ref<Texture> tex = Texture::fromSurface(owner_, surface);
  SDL_FreeSurface(surface);
  if (!tex) {
    entries_.erase(key);
    return nullptr;
  }
  entry = tex;
  return tex;
}

std::vector<Ref<Texture>> TextureCache::live() const {
  std::vector<Ref<Texture>> textures;
  for (const auto& [file, entry] : entries_) {
    if (Ref<Texture> texture = entry.lock()) textures.push_back(std::move(texture));
  }
  return textures;
}

}  // namespace eng
