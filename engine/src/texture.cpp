#include "engine/texture.hpp"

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

}  // namespace eng
